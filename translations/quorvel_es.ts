<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ActuatorPage</name>
    <message>
        <source>Ativado em terra (ligada = saida em terra / desligada = saida flutuante)</source>
        <translation>Activado a tierra (marcada = salida a tierra / desmarcada = salida flotante)</translation>
    </message>
    <message>
        <source>Desativado em float (ligada = saida flutuante / desligada = saida em terra)</source>
        <translation>Desactivado flotante (marcada = salida flotante / desmarcada = salida a tierra)</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Comum</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Tipo atuador %1:</source>
        <translation>Tipo de actuador %1:</translation>
    </message>
    <message>
        <source>Polaridade da sirene:</source>
        <translation>Polaridad de la sirena:</translation>
    </message>
    <message>
        <source>Sirene em terra (ligada = saida em terra / desligada = saida flutuante)</source>
        <translation>Sirena a tierra (marcada = salida a tierra / desmarcada = salida flotante)</translation>
    </message>
    <message>
        <source>Sirene em float (ligada = saida flutuante / desligada = saida em terra)</source>
        <translation>Sirena flotante (marcada = salida flotante / desmarcada = salida a tierra)</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(en segundos - de 0 a 255)</translation>
    </message>
    <message>
        <source>Tempo de retardo para ligar:</source>
        <translation>Retardo de encendido:</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tiempo de activación:</translation>
    </message>
    <message>
        <source>Tempo de repouso:</source>
        <translation>Tiempo de reposo:</translation>
    </message>
    <message>
        <source>Numero de repetições:</source>
        <translation>Número de repeticiones:</translation>
    </message>
    <message>
        <source>(valor entre 0 a 255 - sendo que 255 = sempre)</source>
        <translation>(valor de 0 a 255 - 255 = siempre)</translation>
    </message>
    <message>
        <source>Polaridade atuador 1:</source>
        <translation>Polaridad actuador 1:</translation>
    </message>
    <message>
        <source>Polaridade atuador 2:</source>
        <translation>Polaridad actuador 2:</translation>
    </message>
    <message>
        <source>Polaridade buzzer:</source>
        <translation>Polaridad zumbador:</translation>
    </message>
</context>
<context>
    <name>AlarmFunctionPage</name>
    <message>
        <source>Função alarme:</source>
        <translation>Función alarma:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Deshabilitada</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quorvel for aberto.</source>
        <translation>El idioma elegido vale a partir de la próxima vez que se abra Quorvel.</translation>
    </message>
    <message>
        <source>O painel de demonstração não pôde ser iniciado.</source>
        <translation>No se pudo iniciar la central de demostración.</translation>
    </message>
</context>
<context>
    <name>BackupCompare</name>
    <message>
        <source>%1 · %2 · zona %3 · usuário %4 · botões %5, %6, %7</source>
        <translation>%1 · %2 · zona %3 · usuario %4 · botones %5, %6, %7</translation>
    </message>
    <message>
        <source>%1 · %2 · zona %3 · usuário %4</source>
        <translation>%1 · %2 · zona %3 · usuario %4</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Bloco %1</source>
        <translation>Bloque %1</translation>
    </message>
    <message>
        <source>Sensor RF %1</source>
        <translation>Sensor RF %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>faltam os seus bytes</source>
        <translation>faltan sus bytes</translation>
    </message>
    <message>
        <source>os seus bytes não são pares hexadecimais separados por um espaço (no caractere %1)</source>
        <translation>sus bytes no son pares hexadecimales separados por un espacio (en el carácter %1)</translation>
    </message>
    <message>
        <source>os sensores RF (&quot;rf&quot;) não são uma lista</source>
        <translation>los sensores RF (&quot;rf&quot;) no son una lista</translation>
    </message>
    <message>
        <source>um sensor RF não tem posição de 1 a %1</source>
        <translation>un sensor RF no tiene posición de 1 a %1</translation>
    </message>
    <message>
        <source>sensor RF na posição %1: %2</source>
        <translation>sensor RF en la posición %1: %2</translation>
    </message>
    <message>
        <source>os seus bytes não são %1 pares hexadecimais</source>
        <translation>sus bytes no son %1 pares hexadecimales</translation>
    </message>
    <message>
        <source>o serial %1 não é um serial válido (1 a %2)</source>
        <translation>el número de serie %1 no es válido (1 a %2)</translation>
    </message>
    <message>
        <source>o seu serial não confere com os seus bytes (edite os bytes)</source>
        <translation>su número de serie no coincide con sus bytes (edite los bytes)</translation>
    </message>
    <message>
        <source>os seus campos não conferem com os seus bytes (edite os bytes, não os campos)</source>
        <translation>sus campos no coinciden con sus bytes (edite los bytes, no los campos)</translation>
    </message>
    <message>
        <source>a posição aparece duas vezes</source>
        <translation>la posición aparece dos veces</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido (%1 no byte %2): danificado ou truncado</source>
        <translation>no es un archivo JSON válido (%1 en el byte %2): dañado o truncado</translation>
    </message>
    <message>
        <source>não é um arquivo de cópia de configuração (o formato não é &quot;%1&quot;)</source>
        <translation>no es un archivo de copia de configuración (el formato no es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>a versão %1 do formato da cópia não é suportada (esta ferramenta lê as versões %2 a %3)</source>
        <translation>la versión %1 del formato de la copia no es compatible (esta herramienta lee las versiones %2 a %3)</translation>
    </message>
    <message>
        <source>o modelo, a versão ou o serial da central falta ou está fora da faixa</source>
        <translation>el modelo, la versión o el número de serie de la central falta o está fuera de rango</translation>
    </message>
    <message>
        <source>a hora em que a cópia foi feita falta ou não é uma data</source>
        <translation>la hora en que se hizo la copia falta o no es una fecha</translation>
    </message>
    <message>
        <source>falta a lista de blocos</source>
        <translation>falta la lista de bloques</translation>
    </message>
    <message>
        <source>um bloco não tem um número válido</source>
        <translation>un bloque no tiene un número válido</translation>
    </message>
    <message>
        <source>bloco %1: %2</source>
        <translation>bloque %1: %2</translation>
    </message>
    <message>
        <source>ele não tem bytes</source>
        <translation>no tiene bytes</translation>
    </message>
    <message>
        <source>os seus bytes começam com o número de outro bloco</source>
        <translation>sus bytes empiezan con el número de otro bloque</translation>
    </message>
    <message>
        <source>ele aparece duas vezes</source>
        <translation>aparece dos veces</translation>
    </message>
    <message>
        <source>faltam blocos: %1 (arquivo truncado?)</source>
        <translation>faltan bloques: %1 (¿archivo truncado?)</translation>
    </message>
    <message>
        <source>o bloco está vazio</source>
        <translation>el bloque está vacío</translation>
    </message>
    <message>
        <source>o bloco %1 não é um bloco de configuração</source>
        <translation>el bloque %1 no es un bloque de configuración</translation>
    </message>
    <message>
        <source>o bloco %1 não pode ter %2 bytes</source>
        <translation>el bloque %1 no puede tener %2 bytes</translation>
    </message>
    <message>
        <source>o bloco %1 do modelo %2 tem %3 bytes, não %4</source>
        <translation>el bloque %1 del modelo %2 tiene %3 bytes, no %4</translation>
    </message>
    <message>
        <source>os textos do bloco 6 não preenchem os seus %1 bytes</source>
        <translation>los textos del bloque 6 no llenan sus %1 bytes</translation>
    </message>
</context>
<context>
    <name>BlockFields</name>
    <message>
        <source>TERRA</source>
        <translation>TIERRA</translation>
    </message>
    <message>
        <source>FLUTUANTE</source>
        <translation>FLOTANTE</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Numero IP %1</source>
        <translation>Número IP %1</translation>
    </message>
    <message>
        <source>Numero Porta %1</source>
        <translation>Número de puerto %1</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling</source>
        <translation>Intervalo de envío msg polling</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling reduzido</source>
        <translation>Intervalo de envío msg polling reducido</translation>
    </message>
    <message>
        <source>Configuração da comunicação RF</source>
        <translation>Configuración de la comunicación RF</translation>
    </message>
    <message>
        <source>Configuração do cristal</source>
        <translation>Configuración del cristal</translation>
    </message>
    <message>
        <source>Nome da rede (SSID)</source>
        <translation>Nombre de la red (SSID)</translation>
    </message>
    <message>
        <source>Senha da rede</source>
        <translation>Contraseña de la red</translation>
    </message>
    <message>
        <source>Tempo envio dados simcard</source>
        <translation>Tiempo envío datos simcard</translation>
    </message>
    <message>
        <source>Tipo atuador %1</source>
        <translation>Tipo de actuador %1</translation>
    </message>
    <message>
        <source>Nível baixo</source>
        <translation>Nivel bajo</translation>
    </message>
    <message>
        <source>Flutuante</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Nível alto</source>
        <translation>Nivel alto</translation>
    </message>
    <message>
        <source>Tipo sensor %1</source>
        <translation>Tipo de sensor %1</translation>
    </message>
    <message>
        <source>Polaridade sensor %1</source>
        <translation>Polaridad sensor %1</translation>
    </message>
    <message>
        <source>Regra sensor %1 (violação e restaure)</source>
        <translation>Regla sensor %1 (violación y restauración)</translation>
    </message>
    <message>
        <source>Regra sensor %1 (central armada)</source>
        <translation>Regla sensor %1 (central armada)</translation>
    </message>
    <message>
        <source>Debounce sensor %1</source>
        <translation>Debounce sensor %1</translation>
    </message>
    <message>
        <source>Polaridade da sirene</source>
        <translation>Polaridad de la sirena</translation>
    </message>
    <message>
        <source>Tempo de retardo para ligar</source>
        <translation>Retardo de encendido</translation>
    </message>
    <message>
        <source>Tempo de ativação</source>
        <translation>Tiempo de activación</translation>
    </message>
    <message>
        <source>Tempo de repouso</source>
        <translation>Tiempo de reposo</translation>
    </message>
    <message>
        <source>Numero de repetições</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>Polaridade atuador %1</source>
        <translation>Polaridad actuador %1</translation>
    </message>
    <message>
        <source>Polaridade buzzer</source>
        <translation>Polaridad zumbador</translation>
    </message>
    <message>
        <source>Contar tempo inicial para armar a central</source>
        <translation>Contar tiempo inicial para armar la central</translation>
    </message>
    <message>
        <source>Executar dois bips na sirene ao armar</source>
        <translation>Dos bips en la sirena al armar</translation>
    </message>
    <message>
        <source>Executar dois bips no buzzer ao armar</source>
        <translation>Dos bips en el zumbador al armar</translation>
    </message>
    <message>
        <source>Executar um bip na sirene ao desarmar</source>
        <translation>Un bip en la sirena al desarmar</translation>
    </message>
    <message>
        <source>Executar um bip no buzzer ao desarmar</source>
        <translation>Un bip en el zumbador al desarmar</translation>
    </message>
    <message>
        <source>Tempo inicial armar</source>
        <translation>Tiempo inicial para armar</translation>
    </message>
    <message>
        <source>Endereço teclado</source>
        <translation>Dirección teclado</translation>
    </message>
    <message>
        <source>Teclado %1</source>
        <translation>Teclado %1</translation>
    </message>
    <message>
        <source>Partição teclado %1</source>
        <translation>Partición teclado %1</translation>
    </message>
    <message>
        <source>Função cofre</source>
        <translation>Función caja fuerte</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Deshabilitada</translation>
    </message>
    <message>
        <source>Polaridade atuador</source>
        <translation>Polaridad actuador</translation>
    </message>
    <message>
        <source>Ligado em FLUTUANTE</source>
        <translation>Conectado FLOTANTE</translation>
    </message>
    <message>
        <source>Ligado em TERRA</source>
        <translation>Conectado a TIERRA</translation>
    </message>
    <message>
        <source>Temperatura máxima</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Temperatura mínima</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. max.</source>
        <translation>Debounce temp. máx.</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. min.</source>
        <translation>Debounce temp. mín.</translation>
    </message>
    <message>
        <source>Tempo máximo cofre aberto</source>
        <translation>Tiempo máx. caja fuerte abierta</translation>
    </message>
    <message>
        <source>Função alarme</source>
        <translation>Función alarma</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Serial do sensor</source>
        <translation>Serie del sensor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Função botão 1</source>
        <translation>Función botón 1</translation>
    </message>
    <message>
        <source>Função botão 2</source>
        <translation>Función botón 2</translation>
    </message>
    <message>
        <source>Função botão 3</source>
        <translation>Función botón 3</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>BlockTitles</name>
    <message>
        <source>CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS</source>
        <translation>CONFIGURACIÓN DE DIRECCIONES IP Y PUERTOS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO INTERVALO DE POLLING</source>
        <translation>CONFIGURACIÓN INTERVALO DE POLLING</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO COMUNICAÇÃO RF</source>
        <translation>CONFIGURACIÓN COMUNICACIÓN RF</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO REDE E SENHA WIFI</source>
        <translation>CONFIGURACIÓN RED Y CONTRASEÑA WIFI</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ENVIO DADOS DO SIMCARD</source>
        <translation>CONFIGURACIÓN ENVÍO DATOS DEL SIMCARD</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADORES</source>
        <translation>CONFIGURACIÓN ACTUADORES</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO DOS SENSORES</source>
        <translation>CONFIGURACIÓN DE LOS SENSORES</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO SIRENE</source>
        <translation>CONFIGURACIÓN SIRENA</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADOR COMUM</source>
        <translation>CONFIGURACIÓN ACTUADOR COMÚN</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADOR BUZZER</source>
        <translation>CONFIGURACIÓN ACTUADOR ZUMBADOR</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO REGRAS CENTRAL</source>
        <translation>CONFIGURACIÓN REGLAS CENTRAL</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ENDEREÇO TECLADO</source>
        <translation>CONFIGURACIÓN DIRECCIÓN TECLADO</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO PARTIÇÃO TECLADO</source>
        <translation>CONFIGURACIÓN PARTICIÓN TECLADO</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO FUNÇÃO COFRE</source>
        <translation>CONFIGURACIÓN FUNCIÓN CAJA FUERTE</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO FUNÇÃO ALARME</source>
        <translation>CONFIGURACIÓN FUNCIÓN ALARMA</translation>
    </message>
</context>
<context>
    <name>CliBackup</name>
    <message>
        <source>não foi possível ler %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 recusado: %2; nada foi gravado</source>
        <translation>%1 rechazado: %2; no se escribió nada</translation>
    </message>
    <message>
        <source>%1; nada foi gravado</source>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; escolha um caminho gravável para um arquivo de backup novo ou existente</source>
        <translation>no se puede escribir %1: %2; elija una ruta con permiso de escritura para una copia de seguridad nueva o existente</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; o arquivo ficou como estava, nada foi salvo</source>
        <translation>no se puede escribir %1: %2; el archivo quedó como estaba, no se guardó nada</translation>
    </message>
    <message>
        <source>Salvos %1 blocos e %2 sensores RF da central %3 em %4</source>
        <translation>Se guardaron %1 bloques y %2 sensores RF de la central %3 en %4</translation>
    </message>
    <message>
        <source>Salvos %1 blocos da central %2 em %3</source>
        <translation>Se guardaron %1 bloques de la central %2 en %3</translation>
    </message>
    <message>
        <source>%1 foi tirado de uma central do modelo %2 (%3); a central em %4 é do modelo %5 (%6); nada foi gravado</source>
        <translation>%1 se tomó de una central del modelo %2 (%3); la central en %4 es del modelo %5 (%6); no se escribió nada</translation>
    </message>
    <message>
        <source>%1 tem o %2 com %3 bytes; o da central tem %4 bytes; nada foi gravado</source>
        <translation>%1 tiene el %2 con %3 bytes; el de la central tiene %4 bytes; no se escribió nada</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) antes de gravar %1</source>
        <translation>cancelado (Ctrl-C) antes de escribir %1</translation>
    </message>
    <message>
        <source>a central recusou a gravação de %1</source>
        <translation>la central rechazó la escritura de %1</translation>
    </message>
    <message>
        <source>a central não respondeu à gravação de %1</source>
        <translation>la central no respondió a la escritura de %1</translation>
    </message>
    <message>
        <source>%1 não foi lido de volta como gravado</source>
        <translation>%1 no se leyó de vuelta como se escribió</translation>
    </message>
    <message>
        <source>A central já tem todos os blocos de %1</source>
        <translation>La central ya tiene todos los bloques de %1</translation>
    </message>
    <message>
        <source>%1 tem %2 sensores RF; o restore não os grava: cadastre os sensores deste local na própria central</source>
        <translation>%1 tiene %2 sensores RF; restore no los escribe: registre los sensores de este sitio en la propia central</translation>
    </message>
    <message>
        <source>Gravaria %1</source>
        <translation>Escribiría %1</translation>
    </message>
    <message>
        <source>nada foi gravado</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>Gravado %1</source>
        <translation>Escrito %1</translation>
    </message>
    <message>
        <source>Não gravado %1</source>
        <translation>No escrito %1</translation>
    </message>
    <message>
        <source>%1; rode o restore de novo para gravar o resto: ele grava só os blocos que ainda diferem</source>
        <translation>%1; ejecute restore de nuevo para escribir el resto: solo escribe los bloques que aún difieren</translation>
    </message>
    <message>
        <source>%1; confira o cabo e rode o restore de novo: ele grava só os blocos que ainda diferem</source>
        <translation>%1; revise el cable y ejecute restore de nuevo: solo escribe los bloques que aún difieren</translation>
    </message>
    <message>
        <source>compare um arquivo com --port PORTA ou com um segundo arquivo, não com os dois</source>
        <translation>compare un archivo con --port PUERTO o con un segundo archivo, no con ambos</translation>
    </message>
    <message>
        <source>Sensor RF da posição %1</source>
        <translation>Sensor RF de la posición %1</translation>
    </message>
    <message>
        <source>Nenhuma diferença entre %1 e %2</source>
        <translation>Ninguna diferencia entre %1 y %2</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) com a central já lida: %1 foi gravado inteiro antes de parar</source>
        <translation>cancelado (Ctrl-C) con la central ya leída: %1 se grabó entero antes de parar</translation>
    </message>
    <message>
        <source>diff: falta com o que comparar %1: dê --port PORTA ou um segundo arquivo</source>
        <translation>diff: no hay con qué comparar %1: indique --port PUERTO o un segundo archivo</translation>
    </message>
</context>
<context>
    <name>CliConnection</name>
    <message>
        <source>Ctrl-C: parando após a troca em curso; tecle Ctrl-C de novo para sair na hora</source>
        <translation>Ctrl-C: se detiene después del intercambio en curso; pulse Ctrl-C otra vez para salir de inmediato</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de rastreio %1: %2; escolha um caminho gravável</source>
        <translation>no se puede abrir el archivo de rastreo %1: %2; elija una ruta con permiso de escritura</translation>
    </message>
    <message>
        <source>rastreio interrompido: não foi possível gravar %1: %2</source>
        <translation>rastreo detenido: no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>informe a porta da central com --port (COM3, 3, o caminho de um dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA)</source>
        <translation>indique el puerto de la central con --port (COM3, 3, la ruta de un dispositivo, rfc2217://HOST:PUERTO o socket://HOST:PUERTO)</translation>
    </message>
    <message>
        <source>%1 não é um número de porta; use de COM1 a COM255</source>
        <translation>%1 no es un número de puerto; use de COM1 a COM255</translation>
    </message>
    <message>
        <source>o esquema não é rfc2217 nem socket</source>
        <translation>el esquema no es rfc2217 ni socket</translation>
    </message>
    <message>
        <source>ele contém um espaço</source>
        <translation>contiene un espacio</translation>
    </message>
    <message>
        <source>ele contém um caractere de controle</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>falta o host</source>
        <translation>falta el host</translation>
    </message>
    <message>
        <source>o host não é um endereço IPv4, um endereço [IPv6] nem um nome de host</source>
        <translation>el host no es una dirección IPv4, una dirección [IPv6] ni un nombre de host</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>falta el puerto</translation>
    </message>
    <message>
        <source>a porta não é um número de 1 a 65535</source>
        <translation>el puerto no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>há algo depois da porta</source>
        <translation>hay algo después del puerto</translation>
    </message>
    <message>
        <source>um arquivo comum</source>
        <translation>un archivo común</translation>
    </message>
    <message>
        <source>uma pasta</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>um FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>um socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>um dispositivo que não é um terminal</source>
        <translation>un dispositivo que no es una terminal</translation>
    </message>
    <message>
        <source>algo que não é um dispositivo de caracteres</source>
        <translation>algo que no es un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>porta %1 não encontrada; ligue o cabo da central, ou liste as portas com &quot;quorvel-cli ports&quot;</source>
        <translation>no se encontró el puerto %1; conecte el cable de la central, o liste los puertos con &quot;quorvel-cli ports&quot;</translation>
    </message>
    <message>
        <source>%1 não é uma porta serial (é %2); informe a porta da central</source>
        <translation>%1 no es un puerto serie (es %2); indique el puerto de la central</translation>
    </message>
    <message>
        <source>não foi possível abrir %1; feche qualquer outro programa que a use e tente de novo</source>
        <translation>no se puede abrir %1; cierre cualquier otro programa que lo use e intente de nuevo</translation>
    </message>
    <message>
        <source>a COM-PORT-OPTION (RFC 2217)</source>
        <translation>la COM-PORT-OPTION (RFC 2217)</translation>
    </message>
    <message>
        <source>a velocidade de %1 bit/s</source>
        <translation>la velocidad de %1 bit/s</translation>
    </message>
    <message>
        <source>o tamanho de dados %1</source>
        <translation>el tamaño de datos %1</translation>
    </message>
    <message>
        <source>sem paridade</source>
        <translation>sin paridad</translation>
    </message>
    <message>
        <source>%1 bit de parada</source>
        <translation>%1 bit de parada</translation>
    </message>
    <message>
        <source>não foi possível abrir %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>o host de %1 não foi encontrado (%2); confira o endereço</source>
        <translation>no se encuentra el host de %1 (%2); revise la dirección</translation>
    </message>
    <message>
        <source>nada atende em %1 (conexão recusada); confira o endereço e se o servidor serial está rodando</source>
        <translation>nada escucha en %1 (conexión rechazada); revise la dirección y que el servidor serie esté funcionando</translation>
    </message>
    <message>
        <source>sem resposta de %1 em %2 s; confira o endereço, a rede e se o servidor serial está rodando</source>
        <translation>sin respuesta de %1 en %2 s; revise la dirección, la red y que el servidor serie esté funcionando</translation>
    </message>
    <message>
        <source>não foi possível conectar a %1: %2</source>
        <translation>no se puede conectar a %1: %2</translation>
    </message>
    <message>
        <source>o servidor em %1 fechou a conexão enquanto a linha era configurada; outro cliente pode estar usando a porta</source>
        <translation>el servidor en %1 cerró la conexión mientras se configuraba la línea; otro cliente puede estar usando el puerto</translation>
    </message>
    <message>
        <source>o servidor em %1 não respondeu %2 em %3 s</source>
        <translation>el servidor en %1 no respondió a %2 en %3 s</translation>
    </message>
    <message>
        <source>o servidor em %1 recusou %2 (ele configurou %3)</source>
        <translation>el servidor en %1 rechazó %2 (configuró %3)</translation>
    </message>
    <message>
        <source>o servidor em %1 recusou %2</source>
        <translation>el servidor en %1 rechazó %2</translation>
    </message>
    <message>
        <source>%1; escolha outra --speed</source>
        <translation>%1; elija otra --speed</translation>
    </message>
    <message>
        <source>%1; se for um conversor em modo TCP puro, use socket://</source>
        <translation>%1; si es un conversor en modo TCP puro, use socket://</translation>
    </message>
    <message>
        <source>a velocidade %1 não é uma de 9600, 19200, 38400, 57600, 115200</source>
        <translation>la velocidad %1 no es una de 9600, 19200, 38400, 57600, 115200</translation>
    </message>
    <message>
        <source>nenhuma central respondeu em %1 a %2 bit/s; confira o cabo, a alimentação da central e a --speed</source>
        <translation>ninguna central respondió en %1 a %2 bit/s; revise el cable, la alimentación de la central y --speed</translation>
    </message>
    <message>
        <source>a central em %1 é do modelo %2, que esta ferramenta não configura</source>
        <translation>la central en %1 es del modelo %2, que esta herramienta no configura</translation>
    </message>
    <message>
        <source>%1 não pode ser usada enquanto sua entrada %2 é ignorada; aponte-a para o dispositivo serial da central, ou apague-a</source>
        <translation>%1 no se puede usar mientras su entrada %2 se ignora; apúntela al dispositivo serie de la central, o bórrela</translation>
    </message>
    <message>
        <source>sem permissão para abrir %1 (pertence ao grupo &quot;%2&quot;); entre nesse grupo com &quot;sudo usermod -aG %2 $USER&quot; e faça login de novo</source>
        <translation>sin permiso para abrir %1 (pertenece al grupo &quot;%2&quot;); únase a ese grupo con &quot;sudo usermod -aG %2 $USER&quot; y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>depois de rfc2217 ou socket vem ://</source>
        <translation>rfc2217 o socket va seguido de ://</translation>
    </message>
    <message>
        <source>a porta &quot;%1&quot; contém um caractere de controle; informe a porta da central</source>
        <translation>el puerto &quot;%1&quot; contiene un carácter de control; indique el puerto de la central</translation>
    </message>
    <message>
        <source>ele traz um usuário ou uma senha (…@): a ligação não leva credenciais</source>
        <translation>contiene un usuario o una contraseña (…@): la conexión no lleva credenciales</translation>
    </message>
    <message>
        <source>escreva rfc2217://HOST:PORTA ou socket://HOST:PORTA (um host IPv6 entre colchetes)</source>
        <translation>escriba rfc2217://HOST:PUERTO o socket://HOST:PUERTO (un host IPv6 entre corchetes)</translation>
    </message>
    <message>
        <source>o endereço de --port não é uma porta de rede: %1; %2</source>
        <translation>la dirección de --port no es un puerto de red: %1; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma porta de rede: %2; %3</source>
        <translation>&quot;%1&quot; no es un puerto de red: %2; %3</translation>
    </message>
    <message>
        <source>o servidor em %1 mandou mais de %2 KiB sem concluir a configuração da linha; confira se o endereço é o de um servidor serial</source>
        <translation>el servidor en %1 envió más de %2 KiB sin terminar la configuración de la línea; compruebe que la dirección sea la de un servidor serie</translation>
    </message>
    <message>
        <source>o servidor em %1 fechou a conexão antes que a central respondesse; outro cliente pode estar usando a porta</source>
        <translation>el servidor en %1 cerró la conexión antes de que la central respondiera; otro cliente puede estar usando el puerto</translation>
    </message>
</context>
<context>
    <name>CliEnrol</name>
    <message>
        <source>a central não começou a escutar; confira o cabo e a central, depois rode o enrol de novo</source>
        <translation>la central no empezó a escuchar; revise el cable y la central, luego ejecute enrol de nuevo</translation>
    </message>
    <message>
        <source>nenhum sensor transmitiu em 60 segundos; rode o enrol de novo e acione o sensor duas vezes quando a central estiver escutando</source>
        <translation>ningún sensor transmitió en 60 segundos; ejecute enrol de nuevo y active el sensor dos veces cuando la central esté escuchando</translation>
    </message>
    <message>
        <source>dois sensores diferentes transmitiram; rode o enrol de novo e acione o mesmo sensor duas vezes</source>
        <translation>transmitieron dos sensores distintos; ejecute enrol de nuevo y active el mismo sensor dos veces</translation>
    </message>
    <message>
        <source>a central não aceitou o registro do sensor; confira se a tabela dela tem uma posição livre e rode o enrol de novo</source>
        <translation>la central no aceptó el registro del sensor; revise que su tabla tenga una posición libre y ejecute enrol de nuevo</translation>
    </message>
    <message>
        <source>informe o tipo do sensor com --kind pir, door ou fob</source>
        <translation>indique el tipo de sensor con --kind pir, door o fob</translation>
    </message>
    <message>
        <source>informe a zona do sensor com --zone (de 5 a 65535)</source>
        <translation>indique la zona del sensor con --zone (de 5 a 65535)</translation>
    </message>
    <message>
        <source>a zona %1 não é um número de 5 a 65535</source>
        <translation>la zona %1 no es un número de 5 a 65535</translation>
    </message>
    <message>
        <source>o usuário %1 não é um número de 1 a 65535</source>
        <translation>el usuario %1 no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>só um controle remoto (--kind fob) tem botões</source>
        <translation>solo un control remoto (--kind fob) tiene botones</translation>
    </message>
    <message>
        <source>um controle remoto tem três botões</source>
        <translation>un control remoto tiene tres botones</translation>
    </message>
    <message>
        <source>botão %1: &quot;%2&quot; não é um de %3</source>
        <translation>botón %1: &quot;%2&quot; no es uno de %3</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante o cadastro; reconecte o cabo e rode o enrol de novo</source>
        <translation>el puerto %1 falló durante el registro; vuelva a conectar el cable y ejecute enrol de nuevo</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C); a central parou de escutar e nenhum sensor foi cadastrado</source>
        <translation>cancelado (Ctrl-C); la central dejó de escuchar y no se registró ningún sensor</translation>
    </message>
</context>
<context>
    <name>CliFlash</name>
    <message>
        <source>antes de qualquer pacote ser pedido</source>
        <translation>antes de que se pidiera algún paquete</translation>
    </message>
    <message>
        <source>no pacote %1 de %2</source>
        <translation>en el paquete %1 de %2</translation>
    </message>
    <message>
        <source>A central pode ter ficado no bootloader sem um firmware que funcione: mantenha-a alimentada, confira o cabo e rode o flash de novo.</source>
        <translation>La central puede haber quedado en su bootloader sin un firmware que funcione: manténgala alimentada, revise el cable y ejecute flash de nuevo.</translation>
    </message>
    <message>
        <source>Você cancelou a atualização (Ctrl-C) %1. %2</source>
        <translation>Usted canceló la actualización (Ctrl-C) %1. %2</translation>
    </message>
    <message>
        <source>A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi cancelada. %3</source>
        <translation>La central no pidió ningún paquete nuevo durante %1 s %2, así que la actualización se canceló. %3</translation>
    </message>
    <message>
        <source>A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi cancelada e a central não respondeu ao cancelamento. %3</source>
        <translation>La central no pidió ningún paquete nuevo durante %1 s %2, así que la actualización se canceló y la central no respondió a la cancelación. %3</translation>
    </message>
    <message>
        <source>Nada da imagem foi enviado. A central pode estar esperando no bootloader: confira o cabo, a alimentação da central e a --speed, depois rode o flash de novo.</source>
        <translation>No se envió nada de la imagen. La central puede estar esperando en su bootloader: revise el cable, la alimentación de la central y --speed, luego ejecute flash de nuevo.</translation>
    </message>
    <message>
        <source>O bootloader da central encerrou a atualização %1. %2</source>
        <translation>El bootloader de la central terminó la actualización %1. %2</translation>
    </message>
    <message>
        <source>%1 recusado: não tem pacotes, então não há firmware nele. Nada foi enviado à central; escolha um arquivo de imagem inteiro.</source>
        <translation>%1 rechazado: no tiene paquetes, así que no hay firmware en él. No se envió nada a la central; elija un archivo de imagen completo.</translation>
    </message>
    <message>
        <source>Arquivo: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Modelo: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message>
        <source>Versão: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Ctrl-C: cancelando a atualização com a central; tecle Ctrl-C de novo para sair na hora.</source>
        <translation>Ctrl-C: cancelando la actualización con la central; pulse Ctrl-C otra vez para salir de inmediato.</translation>
    </message>
    <message>
        <source>%1 recusado: %2 Nada foi enviado à central; escolha um arquivo de imagem inteiro, feito para o modelo da central.</source>
        <translation>%1 rechazado: %2 No se envió nada a la central; elija un archivo de imagen completo, hecho para el modelo de la central.</translation>
    </message>
    <message>
        <source>%1 %2 é uma imagem para o modelo %3 (%4); a central em %5 é do modelo %6 (%7). Nada foi enviado; escolha a imagem feita para o modelo desta central.</source>
        <translation>%1 %2 es una imagen para el modelo %3 (%4); la central en %5 es del modelo %6 (%7). No se envió nada; elija la imagen hecha para el modelo de esta central.</translation>
    </message>
    <message>
        <source>Atualizaria a central em %1, %2, para a versão %3 com %4 pacotes; nada que altere a central foi enviado.</source>
        <translation>Actualizaría la central en %1, %2, a la versión %3 con %4 paquetes; no se envió nada que cambie la central.</translation>
    </message>
    <message>
        <source>Lendo</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>cancelado enquanto a central era lida; nada foi enviado</source>
        <translation>cancelado mientras se leía la central; no se envió nada</translation>
    </message>
    <message>
        <source>a central não respondeu à identificação; confira o cabo e rode o comando de novo</source>
        <translation>la central no respondió a su identificación; revise el cable y ejecute el comando de nuevo</translation>
    </message>
    <message>
        <source>não foi possível ler a configuração da central; nada foi enviado</source>
        <translation>no se pudo leer la configuración de la central; no se envió nada</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante a atualização, %2. A central pode ter ficado no bootloader: reconecte o cabo e rode o flash de novo.</source>
        <translation>el puerto %1 falló durante la actualización, %2. La central puede haber quedado en su bootloader: vuelva a conectar el cable y ejecute flash de nuevo.</translation>
    </message>
    <message>
        <source>A central em %1 agora informa %2.</source>
        <translation>La central en %1 ahora informa %2.</translation>
    </message>
    <message>
        <source>A central em %1 não respondeu desde então; confira a versão dela com &quot;quorvel-cli identify&quot;.</source>
        <translation>La central en %1 no respondió desde entonces; revise su versión con &quot;quorvel-cli identify&quot;.</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>nenhuma porta serial encontrada</source>
        <translation>no se encontró ningún puerto serie</translation>
    </message>
    <message>
        <source>Modelo: %1 (%2)
Versão: %3
Serial: %4
</source>
        <translation>Modelo:  %1 (%2)
Versión: %3
Serial:  %4
</translation>
    </message>
    <message>
        <source>não foi possível ler %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; o(s) %3 registro(s) antes dele estão impressos acima</source>
        <translation>%1: %2; los %3 registro(s) anteriores están impresos arriba</translation>
    </message>
</context>
<context>
    <name>CliJob</name>
    <message>
        <source>Lendo</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>Sensores RF</translation>
    </message>
    <message>
        <source>Gravando</source>
        <translation>Escribiendo</translation>
    </message>
    <message>
        <source>sensor RF da posição %1</source>
        <translation>sensor RF de la posición %1</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C)</source>
        <translation>cancelado (Ctrl-C)</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) antes de ler %1</source>
        <translation>cancelado (Ctrl-C) antes de leer %1</translation>
    </message>
    <message>
        <source>a porta %1 está fechada</source>
        <translation>el puerto %1 está cerrado</translation>
    </message>
    <message>
        <source>a central recusou a leitura de %1; confira o cabo e rode o comando de novo</source>
        <translation>la central rechazó la lectura de %1; revise el cable y ejecute el comando de nuevo</translation>
    </message>
    <message>
        <source>a central não respondeu à leitura de %1; confira o cabo e rode o comando de novo</source>
        <translation>la central no respondió a la lectura de %1; revise el cable y ejecute el comando de nuevo</translation>
    </message>
    <message>
        <source>a central em %1 está ocupada com outro trabalho; espere ele terminar e rode o comando de novo</source>
        <translation>la central en %1 está ocupada con otra tarea; espere a que termine y vuelva a ejecutar el comando</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>não foi possível gravar %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; o arquivo ficou como estava</source>
        <translation>no se puede escribir %1: %2; el archivo quedó como estaba</translation>
    </message>
    <message>
        <source>nenhuma central com o serial %1 na biblioteca %2</source>
        <translation>ninguna central con el serial %1 en la biblioteca %2</translation>
    </message>
    <message>
        <source>nenhuma central na biblioteca %1</source>
        <translation>ninguna central en la biblioteca %1</translation>
    </message>
    <message>
        <source>informe só o serial da central, sem @N</source>
        <translation>indique solo el serial de la central, sin @N</translation>
    </message>
    <message>
        <source>a central %1 não está na biblioteca %2</source>
        <translation>la central %1 no está en la biblioteca %2</translation>
    </message>
    <message>
        <source>Serial:      %1
Modelo:      %2 (%3)
Versão:      %4
Vista:       %5 a %6
Cliente:     %7
Endereço:    %8
Observações: %9
</source>
        <translation>Serial:    %1
Modelo:    %2 (%3)
Versión:   %4
Vista:     %5 a %6
Cliente:   %7
Dirección: %8
Notas:     %9
</translation>
    </message>
    <message>
        <source>Exportado %1 para %2</source>
        <translation>Exportado %1 a %2</translation>
    </message>
    <message>
        <source>Importado %1 como %2@%3</source>
        <translation>Importado %1 como %2@%3</translation>
    </message>
    <message>
        <source>library edit aceita --customer, --address ou --notes</source>
        <translation>library edit acepta --customer, --address o --notes</translation>
    </message>
    <message>
        <source>%1; nada foi alterado</source>
        <translation>%1; no se cambió nada</translation>
    </message>
    <message>
        <source>Dados do cliente da central %1 salvos</source>
        <translation>Datos del cliente de la central %1 guardados</translation>
    </message>
    <message>
        <source>library aceita: list [--search TEXTO], show SERIAL, export SERIAL[@N] ARQUIVO, import ARQUIVO, edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]</source>
        <translation>library acepta: list [--search TEXTO], show SERIAL, export SERIAL[@N] ARCHIVO, import ARCHIVO, edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]</translation>
    </message>
    <message>
        <source>informe o arquivo do relatório com -o ARQUIVO</source>
        <translation>indique el archivo del informe con -o ARCHIVO</translation>
    </message>
    <message>
        <source>um relatório em PDF precisa das bibliotecas gráficas; use --html</source>
        <translation>un informe en PDF necesita las bibliotecas gráficas; use --html</translation>
    </message>
    <message>
        <source>a central %1 não tem instantâneo na biblioteca %2; tire um com backup</source>
        <translation>la central %1 no tiene instantáneas en la biblioteca %2; tome una con backup</translation>
    </message>
    <message>
        <source>a biblioteca %1 não tem o instantâneo %2</source>
        <translation>la biblioteca %1 no tiene la instantánea %2</translation>
    </message>
    <message>
        <source>Relatório de %1 gravado em %2 (%3 páginas)</source>
        <translation>Informe de %1 escrito en %2 (%3 páginas)</translation>
    </message>
    <message>
        <source>Relatório de %1 gravado em %2</source>
        <translation>Informe de %1 escrito en %2</translation>
    </message>
    <message>
        <source>%1 é o instantâneo mais recente da central, tirado em %2 (%3)</source>
        <translation>%1 es la instantánea más reciente de la central, tomada el %2 (%3)</translation>
    </message>
    <message>
        <source>Ele não tem sensores RF; %1, tirado em %2, tem (o relatório diz isso)</source>
        <translation>No tiene sensores RF; %1, tomada el %2, sí los tiene (el informe lo indica)</translation>
    </message>
    <message>
        <source>%1 instantâneo(s)</source>
        <translation>%1 instantánea(s)</translation>
    </message>
</context>
<context>
    <name>CliLibraryAccess</name>
    <message>
        <source>a biblioteca de centrais está desligada (--no-library)</source>
        <translation>la biblioteca de centrales está desactivada (--no-library)</translation>
    </message>
    <message>
        <source>%1; a central não foi lida, nada foi gravado; use --no-library para seguir sem guardar a configuração da central na biblioteca</source>
        <translation>%1; la central no fue leída, no se escribió nada; use --no-library para seguir sin guardar la configuración de la central en la biblioteca</translation>
    </message>
    <message>
        <source>%1 foi salvo, mas a biblioteca não guardou nenhum instantâneo dele: %2</source>
        <translation>%1 se guardó, pero la biblioteca no guardó ninguna instantánea de él: %2</translation>
    </message>
    <message>
        <source>%1; use --no-library para seguir sem guardar a configuração da central na biblioteca</source>
        <translation>%1; use --no-library para seguir sin guardar la configuración de la central en la biblioteca</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>bloco %1</source>
        <translation>bloque %1</translation>
    </message>
    <message>
        <source>bloco %1 (%2)</source>
        <translation>bloque %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (bloque %2)</translation>
    </message>
    <message>
        <source>modelo %1 (%2), versão %3, serial %4</source>
        <translation>modelo %1 (%2), versión %3, serial %4</translation>
    </message>
    <message>
        <source>a conexão com a porta %1 caiu: %2</source>
        <translation>se perdió la conexión con el puerto %1: %2</translation>
    </message>
</context>
<context>
    <name>CliStatus</name>
    <message>
        <source>nenhuma aba de status &quot;%1&quot; com valores ao vivo; escolha uma de %2</source>
        <translation>ninguna pestaña de estado &quot;%1&quot; con valores en vivo; elija una de %2</translation>
    </message>
    <message>
        <source>a central não respondeu à página de status %1 (%2); confira o cabo e rode o comando de novo</source>
        <translation>la central no respondió a la página de estado %1 (%2); revise el cable y ejecute el comando de nuevo</translation>
    </message>
    <message>
        <source>Acompanhando &quot;%1&quot; da central %2 em %3; Ctrl-C para</source>
        <translation>Siguiendo &quot;%1&quot; de la central %2 en %3; Ctrl-C detiene</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante o acompanhamento; reconecte o cabo e rode o comando de novo</source>
        <translation>el puerto %1 falló durante el seguimiento; vuelva a conectar el cable y ejecute el comando de nuevo</translation>
    </message>
</context>
<context>
    <name>CliTool</name>
    <message>
        <source>Comandos:
  ports                                 os números COM e o dispositivo de cada um
  identify --port PORTA                 modelo, versão e número de série da central
  backup --port PORTA ARQUIVO [--rf]    salva todos os blocos de configuração em ARQUIVO
                                        (--rf: também os sensores RF cadastrados)
  restore --port PORTA ARQUIVO [--dry-run]
                                        grava os blocos de ARQUIVO que diferem da central
  diff ARQUIVO (--port PORTA | ARQUIVO2) [--show-secrets]
                                        os campos que diferem, bloco a bloco
  flash --port PORTA IMAGEM.bin [--dry-run]
                                        atualiza o firmware da central com um arquivo de imagem
                                        (--dry-run: confere a imagem e a central, não envia nada)
  status --port PORTA [--page NOME] [--watch]
                                        as abas da janela de diagnóstico, campo a campo
                                        (--watch: consulta a central como a janela e mostra cada
                                        mudança, até Ctrl-C)
  enrol --port PORTA --kind pir|door|fob --zone Z [--user U] [--buttons F1,F2,F3]
                                        cadastra um sensor RF como a janela de cadastro
  log ARQUIVO                           um arquivo de log de diagnóstico como CSV
  library list [--search TEXTO]         as centrais da biblioteca
  library show SERIAL                   os campos de uma central e seus instantâneos
  library export SERIAL[@N] ARQUIVO     um instantâneo (o mais recente, ou o de número N) como
                                        arquivo de backup
  library import ARQUIVO                um arquivo de backup como instantâneo
  library edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]
                                        altera os dados do cliente de uma central (os outros
                                        ficam como estão)
  report SERIAL[@N] -o ARQUIVO [--html] [--show-secrets]
                                        o relatório de instalação de um instantâneo (PDF, ou
                                        HTML); sem @N, do mais recente, que ele indica
backup, restore e flash guardam na biblioteca o que a central tem (--no-library: não guardam);
restore também aceita SERIAL[@N], um instantâneo da biblioteca.
PORTA é um número COM (COM3 ou 3), o caminho de um dispositivo (/dev/ttyUSB0) ou uma linha serial
pela rede: rfc2217://HOST:PORTA (um servidor serial que aceita a configuração da linha, como o
ser2net) ou socket://HOST:PORTA (um conversor em modo TCP puro, com a velocidade configurada no
conversor); um HOST IPv6 vai entre colchetes: rfc2217://[::1]:2217.
</source>
        <translation>Comandos:
  ports                                 los números COM y el dispositivo de cada uno
  identify --port PUERTO                modelo, versión y número de serie de la central
  backup --port PUERTO ARCHIVO [--rf]   guarda todos los bloques de configuración en ARCHIVO
                                        (--rf: también los sensores RF registrados)
  restore --port PUERTO ARCHIVO [--dry-run]
                                        escribe los bloques de ARCHIVO que difieren de la central
  diff ARCHIVO (--port PUERTO | ARCHIVO2) [--show-secrets]
                                        los campos que difieren, bloque por bloque
  flash --port PUERTO IMAGEN.bin [--dry-run]
                                        actualiza el firmware de la central con un archivo de imagen
                                        (--dry-run: revisa la imagen y la central, no envía nada)
  status --port PUERTO [--page NOMBRE] [--watch]
                                        las pestañas de la ventana de diagnóstico, campo por campo
                                        (--watch: consulta la central como la ventana y muestra cada
                                        cambio, hasta Ctrl-C)
  enrol --port PUERTO --kind pir|door|fob --zone Z [--user U] [--buttons F1,F2,F3]
                                        registra un sensor RF como la ventana de registro
  log ARCHIVO                           un archivo de registro de diagnóstico como CSV
  library list [--search TEXTO]         las centrales de la biblioteca
  library show SERIAL                   los campos de una central y sus instantáneas
  library export SERIAL[@N] ARCHIVO     una instantánea (la más reciente, o la número N) como
                                        copia de seguridad
  library import ARCHIVO                una copia de seguridad como instantánea
  library edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]
                                        cambia los datos del cliente de una central (los demás
                                        quedan como están)
  report SERIAL[@N] -o ARCHIVO [--html] [--show-secrets]
                                        el informe de instalación de una instantánea (PDF, o
                                        HTML); sin @N, de la más reciente, que el informe indica
backup, restore y flash guardan en la biblioteca lo que tiene la central (--no-library: no guardan);
restore también acepta SERIAL[@N], una instantánea de la biblioteca.
PUERTO es un número COM (COM3 o 3), la ruta de un dispositivo (/dev/ttyUSB0) o una línea serie
por la red: rfc2217://HOST:PUERTO (un servidor serie que acepta la configuración de la línea,
como ser2net) o socket://HOST:PUERTO (un conversor en modo TCP puro, con la velocidad configurada
en el conversor); un HOST IPv6 va entre corchetes: rfc2217://[::1]:2217.
</translation>
    </message>
    <message>
        <source>%1 não aceita --%2
%3</source>
        <translation>%1 no acepta --%2
%3</translation>
    </message>
    <message>
        <source>nenhum comando dado
%1</source>
        <translation>no se indicó ningún comando
%1</translation>
    </message>
    <message>
        <source>Faz backup, restaura e compara a configuração de uma central de alarme; atualiza seu firmware; acompanha seu estado; cadastra seus sensores RF.</source>
        <translation>Respalda, restaura y compara la configuración de una central de alarma; actualiza su firmware; sigue su estado; registra sus sensores RF.</translation>
    </message>
    <message>
        <source>A porta da central: um número COM (COM3, 3), o caminho de um dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA.</source>
        <translation>El puerto de la central: un número COM (COM3, 3), la ruta de un dispositivo, rfc2217://HOST:PUERTO o socket://HOST:PUERTO.</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>PUERTO</translation>
    </message>
    <message>
        <source>A velocidade da linha: 9600, 19200, 38400, 57600 ou 115200 (padrão).</source>
        <translation>La velocidad de la línea: 9600, 19200, 38400, 57600 o 115200 (predeterminada).</translation>
    </message>
    <message>
        <source>BIT/S</source>
        <translation>BIT/S</translation>
    </message>
    <message>
        <source>Mostra os resultados em JSON, para scripts.</source>
        <translation>Muestra los resultados en JSON, para scripts.</translation>
    </message>
    <message>
        <source>restore: lista os blocos que gravaria, não grava nada; flash: confere a imagem e a central, não envia nada.</source>
        <translation>restore: lista los bloques que escribiría, no escribe nada; flash: revisa la imagen y la central, no envía nada.</translation>
    </message>
    <message>
        <source>backup: lê também os sensores RF cadastrados.</source>
        <translation>backup: lee también los sensores RF registrados.</translation>
    </message>
    <message>
        <source>Acrescenta cada quadro, nos dois sentidos, a ARQUIVO.</source>
        <translation>Agrega cada trama, en ambos sentidos, a ARCHIVO.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>status: continua consultando como a janela e mostra cada mudança, até Ctrl-C.</source>
        <translation>status: sigue consultando como la ventana y muestra cada cambio, hasta Ctrl-C.</translation>
    </message>
    <message>
        <source>enrol: o tipo do sensor: pir, door ou fob.</source>
        <translation>enrol: el tipo de sensor: pir, door o fob.</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>enrol: a zona do sensor, de 5 a 65535.</source>
        <translation>enrol: la zona del sensor, de 5 a 65535.</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>enrol: o usuário do sensor, de 1 a 65535 (padrão 1).</source>
        <translation>enrol: el usuario del sensor, de 1 a 65535 (predeterminado 1).</translation>
    </message>
    <message>
        <source>USUÁRIO</source>
        <translation>USUARIO</translation>
    </message>
    <message>
        <source>enrol: as funções dos botões F1,F2,F3 de um controle remoto, pelo nome como a janela as lista ou pela posição a partir de 1.</source>
        <translation>enrol: las funciones de los botones F1,F2,F3 de un control remoto, por el nombre como los lista la ventana o por la posición desde 1.</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@host/banco (padrão: $QUORVEL_LIBRARY, senão a do próprio usuário).</source>
        <translation>La biblioteca de centrales: un archivo SQLite o postgresql://usuario@host/base (predeterminada: $QUORVEL_LIBRARY, si no, la del propio usuario).</translation>
    </message>
    <message>
        <source>BIBLIOTECA</source>
        <translation>BIBLIOTECA</translation>
    </message>
    <message>
        <source>backup, restore, flash: não guarda nada na biblioteca de centrais.</source>
        <translation>backup, restore, flash: no guarda nada en la biblioteca de centrales.</translation>
    </message>
    <message>
        <source>library list: só as centrais cujo serial, cliente ou endereço contém TEXTO.</source>
        <translation>library list: solo las centrales cuyo serial, cliente o dirección contiene TEXTO.</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>library edit: o nome do cliente (no máximo %1 caracteres).</source>
        <translation>library edit: el nombre del cliente (como máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>library edit: o endereço do local (no máximo %1 caracteres).</source>
        <translation>library edit: la dirección del sitio (como máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>library edit: as observações do instalador (no máximo %1 caracteres).</source>
        <translation>library edit: las notas del instalador (como máximo %1 caracteres).</translation>
    </message>
    <message>
        <source>report: o arquivo a gravar.</source>
        <translation>report: el archivo a escribir.</translation>
    </message>
    <message>
        <source>report: um arquivo HTML em vez de um PDF.</source>
        <translation>report: un archivo HTML en lugar de un PDF.</translation>
    </message>
    <message>
        <source>report, diff: mostra a senha do Wi-Fi (e os bytes do seu bloco) em vez de mascará-la.</source>
        <translation>report, diff: muestra la contraseña del Wi-Fi (y los bytes de su bloque) en lugar de ocultarla.</translation>
    </message>
    <message>
        <source>O idioma das mensagens: pt_BR, es ou en (padrão: o do ambiente, senão português).</source>
        <translation>El idioma de los mensajes: pt_BR, es o en (predeterminado: el del entorno, si no, portugués).</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>comando</source>
        <translation>comando</translation>
    </message>
    <message>
        <source>ports, identify, backup, restore, diff, flash, status, enrol, log, library ou report (abaixo).</source>
        <translation>ports, identify, backup, restore, diff, flash, status, enrol, log, library o report (abajo).</translation>
    </message>
    <message>
        <source>uso: quorvel-cli %1</source>
        <translation>uso: quorvel-cli %1</translation>
    </message>
    <message>
        <source>o ARQUIVO onde salvar o backup</source>
        <translation>el ARCHIVO donde guardar la copia</translation>
    </message>
    <message>
        <source>o ARQUIVO (ou SERIAL[@N]) a restaurar</source>
        <translation>el ARCHIVO (o SERIAL[@N]) a restaurar</translation>
    </message>
    <message>
        <source>o ARQUIVO a comparar</source>
        <translation>el ARCHIVO a comparar</translation>
    </message>
    <message>
        <source>o arquivo de IMAGEM</source>
        <translation>el archivo de IMAGEN</translation>
    </message>
    <message>
        <source>o ARQUIVO de log</source>
        <translation>el ARCHIVO de registro</translation>
    </message>
    <message>
        <source>o SERIAL[@N] do relatório</source>
        <translation>el SERIAL[@N] del informe</translation>
    </message>
    <message>
        <source>o que fazer: list, show, export, import ou edit</source>
        <translation>qué hacer: list, show, export, import o edit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um comando; os comandos são %2 (veja quorvel-cli --help)</source>
        <translation>&quot;%1&quot; no es un comando; los comandos son %2 (vea quorvel-cli --help)</translation>
    </message>
    <message>
        <source>%1: falta %2</source>
        <translation>%1: falta %2</translation>
    </message>
    <message>
        <source>%1: sobra o operando &quot;%2&quot;</source>
        <translation>%1: sobra el operando &quot;%2&quot;</translation>
    </message>
    <message>
        <source>status: uma aba da janela de diagnóstico, pelo nome da aba em qualquer idioma da ferramenta (%1, ...).</source>
        <translation>status: una pestaña de la ventana de diagnóstico, por el nombre de la pestaña en cualquier idioma de la herramienta (%1, ...).</translation>
    </message>
</context>
<context>
    <name>ConfigChoices</name>
    <message>
        <source>DESABILITADO</source>
        <translation>DESHABILITADO</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIRENA</translation>
    </message>
    <message>
        <source>COMUM</source>
        <translation>COMÚN</translation>
    </message>
    <message>
        <source>TEMPERATURA</source>
        <translation>TEMPERATURA</translation>
    </message>
    <message>
        <source>BUZZER</source>
        <translation>ZUMBADOR</translation>
    </message>
    <message>
        <source>COFRE</source>
        <translation>CAJA FUERTE</translation>
    </message>
    <message>
        <source>Não Instalado</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Partição 1</source>
        <translation>Partición 1</translation>
    </message>
    <message>
        <source>Partição 2</source>
        <translation>Partición 2</translation>
    </message>
    <message>
        <source>Partição 3</source>
        <translation>Partición 3</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>HABILITADO</translation>
    </message>
    <message>
        <source>BOTAO PANICO</source>
        <translation>BOTÓN DE PÁNICO</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>PUERTA</translation>
    </message>
    <message>
        <source>HORIMETRO</source>
        <translation>HORÓMETRO</translation>
    </message>
    <message>
        <source>TAMPER</source>
        <translation>TAMPER</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 1</source>
        <translation>CONFIGURABLE 1</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 2</source>
        <translation>CONFIGURABLE 2</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 3</source>
        <translation>CONFIGURABLE 3</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 4</source>
        <translation>CONFIGURABLE 4</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 5</source>
        <translation>CONFIGURABLE 5</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 6</source>
        <translation>CONFIGURABLE 6</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 7</source>
        <translation>CONFIGURABLE 7</translation>
    </message>
    <message>
        <source>CONFIGURAVEL 8</source>
        <translation>CONFIGURABLE 8</translation>
    </message>
    <message>
        <source>VIBRACAO</source>
        <translation>VIBRACIÓN</translation>
    </message>
</context>
<context>
    <name>ConfigNotebook</name>
    <message>
        <source>Outra central conectada (serial %1): os campos foram limpos.</source>
        <translation>Otra central conectada (serial %1): los campos se limpiaron.</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Ler Config</source>
        <translation>Leer Config</translation>
    </message>
    <message>
        <source>Editar Config</source>
        <translation>Editar Config</translation>
    </message>
    <message>
        <source>Gravar Config</source>
        <translation>Grabar Config</translation>
    </message>
    <message>
        <source>Limpar Campos</source>
        <translation>Limpiar Campos</translation>
    </message>
</context>
<context>
    <name>ConfigTabs</name>
    <message>
        <source>Número IP e Porta</source>
        <translation>Número IP y Puerto</translation>
    </message>
    <message>
        <source>Intervalo de polling</source>
        <translation>Intervalo de polling</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>Módem GPRS</translation>
    </message>
    <message>
        <source>Enviar dados do simcard</source>
        <translation>Enviar datos del simcard</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Comum</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>Sensores RF</translation>
    </message>
    <message>
        <source>Configuração RF</source>
        <translation>Configuración RF</translation>
    </message>
    <message>
        <source>Regras central</source>
        <translation>Reglas central</translation>
    </message>
    <message>
        <source>Endereço teclado</source>
        <translation>Dirección teclado</translation>
    </message>
    <message>
        <source>Partição teclado</source>
        <translation>Partición teclado</translation>
    </message>
    <message>
        <source>Cofre</source>
        <translation>Caja fuerte</translation>
    </message>
    <message>
        <source>Função alarme</source>
        <translation>Función alarma</translation>
    </message>
    <message>
        <source>Ibutton</source>
        <translation>Ibutton</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Sensor temperatura</source>
        <translation>Sensor temperatura</translation>
    </message>
</context>
<context>
    <name>CustomerFields</name>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Salvar dados do cliente</source>
        <translation>Guardar datos del cliente</translation>
    </message>
    <message>
        <source>As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não foram salvos.</source>
        <translation>Las observaciones tienen %1 caracteres; el máximo es %2. Los datos del cliente no se guardaron.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>Domingo</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>Fevereio</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1 %2 de %3 de %4  -  %5</source>
        <translation>%1 %2 de %3 de %4  -  %5</translation>
    </message>
</context>
<context>
    <name>DebugFields</name>
    <message>
        <source>Temperatura S%1:</source>
        <translation>Temperatura S%1:</translation>
    </message>
    <message>
        <source>Numero serial:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Status Teclado %1:</source>
        <translation>Estado teclado %1:</translation>
    </message>
    <message>
        <source>Config Teclado %1:</source>
        <translation>Config. teclado %1:</translation>
    </message>
    <message>
        <source>Versão de hardware:</source>
        <translation>Versión de hardware:</translation>
    </message>
    <message>
        <source>Versão de firmware:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Número serial:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Quant. msg em log:</source>
        <translation>Mensajes en registro:</translation>
    </message>
    <message>
        <source>Status da central:</source>
        <translation>Estado de la central:</translation>
    </message>
    <message>
        <source>Status da violação:</source>
        <translation>Estado de sabotaje:</translation>
    </message>
    <message>
        <source>Tempo armar central:</source>
        <translation>Tiempo de armado:</translation>
    </message>
    <message>
        <source>Origem arme alarme:</source>
        <translation>Origen del armado:</translation>
    </message>
    <message>
        <source>Número da zona:</source>
        <translation>Número de zona:</translation>
    </message>
    <message>
        <source>Número do usuário:</source>
        <translation>Número de usuario:</translation>
    </message>
    <message>
        <source>Timestamp CPU:</source>
        <translation>Marca de tiempo CPU:</translation>
    </message>
    <message>
        <source>Estado modem:</source>
        <translation>Estado del módem:</translation>
    </message>
    <message>
        <source>Estado GPRS:</source>
        <translation>Estado GPRS:</translation>
    </message>
    <message>
        <source>Status do GPRS:</source>
        <translation>Estado del GPRS:</translation>
    </message>
    <message>
        <source>Status do servidor:</source>
        <translation>Estado del servidor:</translation>
    </message>
    <message>
        <source>Status registro rede:</source>
        <translation>Registro en la red:</translation>
    </message>
    <message>
        <source>Nível de sinal (rssi):</source>
        <translation>Nivel de señal (RSSI):</translation>
    </message>
    <message>
        <source>Nível de sinal (bar):</source>
        <translation>Nivel de señal (barras):</translation>
    </message>
    <message>
        <source>Tentativas modem:</source>
        <translation>Intentos del módem:</translation>
    </message>
    <message>
        <source>Falha discagem:</source>
        <translation>Fallas de marcado:</translation>
    </message>
    <message>
        <source>Led status modem:</source>
        <translation>LED de estado del módem:</translation>
    </message>
    <message>
        <source>Operadora utilizada:</source>
        <translation>Operadora en uso:</translation>
    </message>
    <message>
        <source>Operadora simcard:</source>
        <translation>Operadora de la SIM:</translation>
    </message>
    <message>
        <source>Quantidade de APN:</source>
        <translation>Cantidad de APN:</translation>
    </message>
    <message>
        <source>Tentativa conexão:</source>
        <translation>Intentos de conexión:</translation>
    </message>
    <message>
        <source>Número IP GPRS:</source>
        <translation>Dirección IP GPRS:</translation>
    </message>
    <message>
        <source>Número do IMEI:</source>
        <translation>Número de IMEI:</translation>
    </message>
    <message>
        <source>Numero simcard:</source>
        <translation>Número de la SIM:</translation>
    </message>
    <message>
        <source>Estado modulo wifi:</source>
        <translation>Estado del módulo Wi-Fi:</translation>
    </message>
    <message>
        <source>Conexão wifi ok:</source>
        <translation>Conexión Wi-Fi OK:</translation>
    </message>
    <message>
        <source>Configuração wifi:</source>
        <translation>Configuración Wi-Fi:</translation>
    </message>
    <message>
        <source>Numero local wifi:</source>
        <translation>Dirección local Wi-Fi:</translation>
    </message>
    <message>
        <source>Msg TX pendente:</source>
        <translation>Mensaje TX pendiente:</translation>
    </message>
    <message>
        <source>Timer modulo wifi:</source>
        <translation>Temporizador módulo Wi-Fi:</translation>
    </message>
    <message>
        <source>Timer ping wifi:</source>
        <translation>Temporizador ping Wi-Fi:</translation>
    </message>
    <message>
        <source>Num seq mensagem:</source>
        <translation>Nº secuencia mensaje:</translation>
    </message>
    <message>
        <source>Num seq enviado:</source>
        <translation>Nº secuencia enviado:</translation>
    </message>
    <message>
        <source>Num seq recebido:</source>
        <translation>Nº secuencia recibido:</translation>
    </message>
    <message>
        <source>Quant msg fila TX:</source>
        <translation>Mensajes en cola TX:</translation>
    </message>
    <message>
        <source>Quant msg fila RX:</source>
        <translation>Mensajes en cola RX:</translation>
    </message>
    <message>
        <source>Ptr fila TX poe:</source>
        <translation>Puntero cola TX (pone):</translation>
    </message>
    <message>
        <source>Ptr fila TX tira:</source>
        <translation>Puntero cola TX (saca):</translation>
    </message>
    <message>
        <source>Ptr fila RX poe:</source>
        <translation>Puntero cola RX (pone):</translation>
    </message>
    <message>
        <source>Ptr fila RX tira:</source>
        <translation>Puntero cola RX (saca):</translation>
    </message>
    <message>
        <source>Retrys envio nack:</source>
        <translation>Reintentos tras NACK:</translation>
    </message>
    <message>
        <source>Tempo polling:</source>
        <translation>Tiempo de sondeo:</translation>
    </message>
    <message>
        <source>Tempo polling red.:</source>
        <translation>Tiempo de sondeo red.:</translation>
    </message>
    <message>
        <source>Módulo RF Ok:</source>
        <translation>Módulo RF OK:</translation>
    </message>
    <message>
        <source>Versão do RF:</source>
        <translation>Versión de RF:</translation>
    </message>
    <message>
        <source>Total msg TX:</source>
        <translation>Total mensajes TX:</translation>
    </message>
    <message>
        <source>Total msg RX:</source>
        <translation>Total mensajes RX:</translation>
    </message>
    <message>
        <source>Status Ademco:</source>
        <translation>Estado Ademco:</translation>
    </message>
    <message>
        <source>Status P1 Ademco:</source>
        <translation>Estado P1 Ademco:</translation>
    </message>
    <message>
        <source>Display Ademco L1:</source>
        <translation>Pantalla Ademco L1:</translation>
    </message>
    <message>
        <source>Display Ademco L2:</source>
        <translation>Pantalla Ademco L2:</translation>
    </message>
    <message>
        <source>Status DSC 1:</source>
        <translation>Estado DSC 1:</translation>
    </message>
    <message>
        <source>Status DSC 2:</source>
        <translation>Estado DSC 2:</translation>
    </message>
    <message>
        <source>Memória cliente:</source>
        <translation>Cuenta de cliente:</translation>
    </message>
    <message>
        <source>Número telefone:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Contact ID:</source>
        <translation>Contact ID:</translation>
    </message>
</context>
<context>
    <name>DebugTabs</name>
    <message>
        <source>Central alarme</source>
        <translation>Central de alarma</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Sensores e atuadores</source>
        <translation>Sensores y actuadores</translation>
    </message>
    <message>
        <source>Ibutton</source>
        <translation>iButton</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Dados erbs</source>
        <translation>Datos de antenas</translation>
    </message>
    <message>
        <source>Consumo de dados</source>
        <translation>Consumo de datos</translation>
    </message>
    <message>
        <source>Jammer</source>
        <translation>Inhibidor</translation>
    </message>
    <message>
        <source>Atualização remota</source>
        <translation>Actualización remota</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Backup celular</source>
        <translation>Respaldo celular</translation>
    </message>
    <message>
        <source>Partições teclado</source>
        <translation>Particiones de teclado</translation>
    </message>
</context>
<context>
    <name>DebugValues</name>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Não conectado</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Não registrado</source>
        <translation>No registrado</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Procurando</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <source>Em roaming</source>
        <translation>En roaming</translation>
    </message>
    <message>
        <source>Desconhecido</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Servidor Ok</source>
        <translation>Servidor OK</translation>
    </message>
    <message>
        <source>GPRS Ok (sem ack)</source>
        <translation>GPRS OK (sin ack)</translation>
    </message>
    <message>
        <source>Operadora Ok (sem gprs)</source>
        <translation>Operadora OK (sin GPRS)</translation>
    </message>
    <message>
        <source>Sinal Baixo</source>
        <translation>Señal baja</translation>
    </message>
    <message>
        <source>Sem Simcard</source>
        <translation>Sin SIM</translation>
    </message>
    <message>
        <source>Modem Init</source>
        <translation>Módem iniciando</translation>
    </message>
    <message>
        <source>Modem erro HW</source>
        <translation>Error de hardware del módem</translation>
    </message>
    <message>
        <source>Simcard não registrado</source>
        <translation>SIM no registrada</translation>
    </message>
    <message>
        <source>Senha PIN</source>
        <translation>Requiere PIN</translation>
    </message>
    <message>
        <source>Senha PUK</source>
        <translation>Requiere PUK</translation>
    </message>
    <message>
        <source>Sem informação</source>
        <translation>Sin información</translation>
    </message>
    <message>
        <source>Armada</source>
        <translation>Armada</translation>
    </message>
    <message>
        <source>Desarmada</source>
        <translation>Desarmada</translation>
    </message>
    <message>
        <source>Violada</source>
        <translation>Violada</translation>
    </message>
    <message>
        <source>Não violada</source>
        <translation>No violada</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Configuração Rede</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Conexão Ativa</source>
        <translation>Conexión activa</translation>
    </message>
    <message>
        <source>Teste Ping</source>
        <translation>Prueba de ping</translation>
    </message>
    <message>
        <source>Enviar Mensagem</source>
        <translation>Enviando mensaje</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Erro Geral</source>
        <translation>Error general</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Desconectada</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Armada parcial</source>
        <translation>Armada parcial</translation>
    </message>
    <message>
        <source>Armando</source>
        <translation>Armando</translation>
    </message>
    <message>
        <source>Não instalado</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Partição 1</source>
        <translation>Partición 1</translation>
    </message>
    <message>
        <source>Partição 2</source>
        <translation>Partición 2</translation>
    </message>
    <message>
        <source>Partição 3</source>
        <translation>Partición 3</translation>
    </message>
    <message>
        <source>Armada parc.</source>
        <translation>Armada parc.</translation>
    </message>
    <message>
        <source>Defeito no sensor</source>
        <translation>Falla del sensor</translation>
    </message>
    <message>
        <source>Não habilitado</source>
        <translation>No habilitado</translation>
    </message>
    <message>
        <source>Desconhecida</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>%1.%2 ºC</source>
        <translation>%1,%2 ºC</translation>
    </message>
</context>
<context>
    <name>DiagnosticLog</name>
    <message>
        <source>não é um log de diagnóstico (cabeçalho do arquivo ausente ou errado)</source>
        <translation>no es un registro de diagnóstico (encabezado del archivo ausente o erróneo)</translation>
    </message>
    <message>
        <source>a versão %1 do formato de log não é conhecida (esperada: %2)</source>
        <translation>la versión %1 del formato de registro no es conocida (se esperaba %2)</translation>
    </message>
    <message>
        <source>o registro %1 está incompleto (o arquivo termina dentro do seu cabeçalho)</source>
        <translation>el registro %1 está incompleto (el archivo termina dentro de su encabezado)</translation>
    </message>
    <message>
        <source>o registro %1 está danificado (o tamanho dos dados, %2, passa de %3)</source>
        <translation>el registro %1 está dañado (la longitud de los datos, %2, supera %3)</translation>
    </message>
    <message>
        <source>o registro %1 está incompleto (o arquivo termina dentro dos seus dados)</source>
        <translation>el registro %1 está incompleto (el archivo termina dentro de sus datos)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DnsPage</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Numero do DNS:</source>
        <translation>Número de DNS:</translation>
    </message>
    <message>
        <source>DNS 1</source>
        <translation>DNS 1</translation>
    </message>
    <message>
        <source>DNS 2</source>
        <translation>DNS 2</translation>
    </message>
    <message>
        <source>DNS 3</source>
        <translation>DNS 3</translation>
    </message>
    <message>
        <source>DNS 4</source>
        <translation>DNS 4</translation>
    </message>
    <message>
        <source>(selecione qual é o DNS para configurar)</source>
        <translation>(elija el DNS que desea configurar)</translation>
    </message>
    <message>
        <source>Nome do DNS:</source>
        <translation>Nombre del DNS:</translation>
    </message>
    <message>
        <source>(até 50 caracteres)</source>
        <translation>(hasta 50 caracteres)</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Habilita atualização dos numeros IP via DNS:</source>
        <translation>Habilita actualizar las direcciones IP por DNS:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Desabilitado</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Tempo de verificação do DNS:</source>
        <translation>Tiempo de verificación del DNS:</translation>
    </message>
    <message>
        <source>(de 3600 até 2592000 segundos)</source>
        <translation>(de 3600 a 2592000 segundos)</translation>
    </message>
</context>
<context>
    <name>Enrolment</name>
    <message>
        <source>Nenhum tipo de sensor selecionado</source>
        <translation>Ningún tipo de sensor seleccionado</translation>
    </message>
    <message>
        <source>Nenhuma zona configurada</source>
        <translation>Ninguna zona configurada</translation>
    </message>
    <message>
        <source>Iniciando o processo de cadastro</source>
        <translation>Iniciando el proceso de registro</translation>
    </message>
    <message>
        <source>Acione o sensor que deseja cadastrar</source>
        <translation>Active el sensor que desea registrar</translation>
    </message>
    <message>
        <source>Sem resposta do rastreador</source>
        <translation>Sin respuesta del equipo</translation>
    </message>
    <message>
        <source>Sensor lido, acione novamente o mesmo sensor que deseja cadastrar</source>
        <translation>Sensor leído, active de nuevo el mismo sensor que desea registrar</translation>
    </message>
    <message>
        <source>Não leu nenhum sensor RF</source>
        <translation>No se leyó ningún sensor RF</translation>
    </message>
    <message>
        <source>Serial lido: %1</source>
        <translation>Serie leída: %1</translation>
    </message>
    <message>
        <source>Erro no numero serial lido</source>
        <translation>Error en el número de serie leído</translation>
    </message>
    <message>
        <source>Cadastro efetuado com sucesso</source>
        <translation>Registro realizado con éxito</translation>
    </message>
    <message>
        <source>Erro ao cadastrar o sensor</source>
        <translation>Error al registrar el sensor</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Erro ao tentar abrir o arquivo.</source>
        <translation>Error al intentar abrir el archivo.</translation>
    </message>
    <message>
        <source>Erro ao ler os dados do arquivo.</source>
        <translation>Error al leer los datos del archivo.</translation>
    </message>
    <message>
        <source>Modelo de equipamento não suportado.</source>
        <translation>Modelo de equipo no soportado.</translation>
    </message>
    <message>
        <source>Erro na assinatura do arquivo.</source>
        <translation>Error en la firma del archivo.</translation>
    </message>
    <message>
        <source>Erro ao ler os pacotes de dados.</source>
        <translation>Error al leer los paquetes de datos.</translation>
    </message>
    <message>
        <source>Modelo de Hardware não suportado.</source>
        <translation>Modelo de hardware no soportado.</translation>
    </message>
    <message>
        <source>Data inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>Pacotes: %1</source>
        <translation>Paquetes: %1</translation>
    </message>
</context>
<context>
    <name>FrameTraceFile</name>
    <message>
        <source>a nota acima veio %1 vezes seguidas</source>
        <translation>la nota de arriba llegó %1 veces seguidas</translation>
    </message>
</context>
<context>
    <name>IbuttonPage</name>
    <message>
        <source>Numero ID Motorista:</source>
        <translation>Número ID conductor:</translation>
    </message>
    <message>
        <source>(valor de 1 até 128)</source>
        <translation>(valor de 1 a 128)</translation>
    </message>
    <message>
        <source>Codigo único do ID:</source>
        <translation>Código único del ID:</translation>
    </message>
</context>
<context>
    <name>InfoPages</name>
    <message>
        <source>(A-F, a-f ou 0-9)</source>
        <translation>(A-F, a-f o 0-9)</translation>
    </message>
    <message>
        <source>(de 0 até 255 segundos)</source>
        <translation>(de 0 a 255 segundos)</translation>
    </message>
    <message>
        <source>Temperatura minima:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Temperatura maxima:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Tempo de deb. de restaure da temp. minima:</source>
        <translation>Debounce de restauración de temp. mínima:</translation>
    </message>
    <message>
        <source>Tempo de deb. de restaure da temp. maxima:</source>
        <translation>Debounce de restauración de temp. máxima:</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>pt-BR</source>
        <comment>the report&apos;s language, as HTML&apos;s lang names it</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 (modelo %2) · Serial %3 · Firmware %4</source>
        <translation>%1 (modelo %2) · N.º de serie %3 · Firmware %4</translation>
    </message>
    <message>
        <source>Quorvel %1 — %2 · Configuração de %3</source>
        <translation>Quorvel %1 — %2 · Configuración del %3</translation>
    </message>
    <message>
        <source>Esta configuração (%1), a mais recente, foi guardada automaticamente antes de uma restauração, sem os sensores RF. A configuração %2, lida em %3, tem os sensores RF.</source>
        <translation>Esta configuración (%1), la más reciente, se guardó automáticamente antes de una restauración, sin los sensores RF. La configuración %2, leída el %3, tiene los sensores RF.</translation>
    </message>
    <message>
        <source>Esta configuração (%1), a mais recente, foi guardada automaticamente antes de uma atualização de firmware, sem os sensores RF. A configuração %2, lida em %3, tem os sensores RF.</source>
        <translation>Esta configuración (%1), la más reciente, se guardó automáticamente antes de una actualización de firmware, sin los sensores RF. La configuración %2, leída el %3, tiene los sensores RF.</translation>
    </message>
    <message>
        <source>Relatório de instalação</source>
        <translation>Informe de instalación</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Configuração lida em</source>
        <translation>Configuración leída el</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>Sensores RF</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Botão 1</source>
        <translation>Botón 1</translation>
    </message>
    <message>
        <source>Botão 2</source>
        <translation>Botón 2</translation>
    </message>
    <message>
        <source>Botão 3</source>
        <translation>Botón 3</translation>
    </message>
    <message>
        <source>Nenhum sensor cadastrado.</source>
        <translation>Ningún sensor registrado.</translation>
    </message>
    <message>
        <source>Alterações desde a configuração anterior</source>
        <translation>Cambios desde la configuración anterior</translation>
    </message>
    <message>
        <source>Comparada com a configuração lida em %1.</source>
        <translation>Comparada con la configuración leída el %1.</translation>
    </message>
    <message>
        <source>Onde</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Nenhuma alteração.</source>
        <translation>Ningún cambio.</translation>
    </message>
    <message>
        <source>Relatório de instalação %1</source>
        <translation>Informe de instalación %1</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Relatorio_%1_%2.%3</source>
        <comment>the file name offered for a report: serial, date, extension</comment>
        <translation>Informe_%1_%2.%3</translation>
    </message>
</context>
<context>
    <name>IpPortsPage</name>
    <message>
        <source>Numero IP %1:</source>
        <translation>Número IP %1:</translation>
    </message>
    <message>
        <source>Numero Porta %1:</source>
        <translation>Número de puerto %1:</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Endereço IP não válido para internet. Deseja gravar mesmo assim?</source>
        <translation>Dirección IP no válida para internet. ¿Desea grabarla de todos modos?</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>A configuração da central não foi guardada na biblioteca: %1</source>
        <translation>La configuración de la central no se guardó en la biblioteca: %1</translation>
    </message>
    <message>
        <source>Abra a porta serial da central antes.</source>
        <translation>Abra antes el puerto serie de la central.</translation>
    </message>
    <message>
        <source>A central não respondeu à identificação; verifique o cabo e a alimentação.</source>
        <translation>La central no respondió a la identificación; verifique el cable y la alimentación.</translation>
    </message>
    <message>
        <source>A central não respondeu à leitura do sensor RF %1; %2</source>
        <translation>La central no respondió a la lectura del sensor RF %1; %2</translation>
    </message>
    <message>
        <source>A central não respondeu à leitura do bloco %1 (%2); %3</source>
        <translation>La central no respondió a la lectura del bloque %1 (%2); %3</translation>
    </message>
    <message>
        <source>Outro trabalho está usando a central; %1</source>
        <translation>Otra tarea está usando la central; %1</translation>
    </message>
</context>
<context>
    <name>KeypadAddressPage</name>
    <message>
        <source>Teclado %1</source>
        <translation>Teclado %1</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
</context>
<context>
    <name>KeypadPartitionPage</name>
    <message>
        <source>Teclado %1:</source>
        <translation>Teclado %1:</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang: &quot;%1&quot; não é um idioma da ferramenta (%2).</source>
        <translation>--lang: &quot;%1&quot; no es un idioma de la herramienta (%2).</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>usuário de número %1</source>
        <translation>usuario de número %1</translation>
    </message>
    <message>
        <source>não é possível chegar à pasta %1 da biblioteca: %2</source>
        <translation>no se puede acceder a la carpeta %1 de la biblioteca: %2</translation>
    </message>
    <message>
        <source>não é possível criar a pasta da biblioteca: %1 não é uma pasta</source>
        <translation>no se puede crear la carpeta de la biblioteca: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>a pasta %1 da biblioteca pode ser alterada por outros usuários (modo %2): eles poderiam tirar a biblioteca do lugar; deixe-a só sua (chmod 700)</source>
        <translation>la carpeta %1 de la biblioteca puede ser modificada por otros usuarios (modo %2): podrían mover la biblioteca; déjela solo para usted (chmod 700)</translation>
    </message>
    <message>
        <source>não é possível criar a pasta %1 para a biblioteca: %2</source>
        <translation>no se puede crear la carpeta %1 para la biblioteca: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 pode ser lida por outros usuários (modo %2) e não pôde ficar privada: %3; ela não foi usada</source>
        <translation>la biblioteca %1 puede ser leída por otros usuarios (modo %2) y no se pudo hacer privada: %3; no se usó</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 pode ser lido por outros usuários (modo %2) e não pôde ficar privado: %3; ele não foi usado</source>
        <translation>el diario de la biblioteca %1 puede ser leído por otros usuarios (modo %2) y no se pudo hacer privado: %3; no se usó</translation>
    </message>
    <message>
        <source>a biblioteca %1 podia ser lida ou gravada por outros usuários (modo %2); agora ela é só sua (modo %3)</source>
        <translation>la biblioteca %1 podía ser leída o escrita por otros usuarios (modo %2); ahora es solo suya (modo %3)</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 podia ser lido ou gravado por outros usuários (modo %2); agora ele é só seu (modo %3)</source>
        <translation>el diario de la biblioteca %1 podía ser leído o escrito por otros usuarios (modo %2); ahora es solo suyo (modo %3)</translation>
    </message>
    <message>
        <source>não é possível abrir a biblioteca %1: %2</source>
        <translation>no se puede abrir la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada ou não é uma biblioteca; ela não foi alterada: tire-a do lugar e restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>la biblioteca %1 está dañada o no es una biblioteca; no se modificó: muévala a otro lugar y restáurela desde una copia, o elija otra biblioteca</translation>
    </message>
    <message>
        <source>não é possível criar a biblioteca %1: %2</source>
        <translation>no se puede crear la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 pertence a outro usuário (%2); ela não foi usada, para que nada seu vá para um arquivo que outra pessoa controla: escolha uma biblioteca sua</source>
        <translation>la biblioteca %1 pertenece a otro usuario (%2); no se usó, para que nada suyo vaya a un archivo que controla otra persona: elija una biblioteca propia</translation>
    </message>
    <message>
        <source>não é possível verificar %1 ao lado da biblioteca: %2</source>
        <translation>no se puede comprobar %1 junto a la biblioteca: %2</translation>
    </message>
    <message>
        <source>o arquivo %1 ao lado da biblioteca não é seu (ou não é um arquivo comum), e o SQLite o leria como parte da biblioteca; a biblioteca não foi usada: descubra quem o criou antes de tirá-lo do lugar</source>
        <translation>el archivo %1 junto a la biblioteca no es suyo (o no es un archivo común), y SQLite lo leería como parte de la biblioteca; la biblioteca no se usó: averigüe quién lo creó antes de moverlo</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 é somente leitura (modo %2) e não pôde voltar a ser gravável: %3</source>
        <translation>el diario de la biblioteca %1 es de solo lectura (modo %2) y no se pudo volver a hacer escribible: %3</translation>
    </message>
    <message>
        <source>o disco da biblioteca %1 é somente leitura</source>
        <translation>el disco de la biblioteca %1 es de solo lectura</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca %1 é somente leitura (modo %2): torne-o gravável (chmod u+w) para guardar snapshots nele</source>
        <translation>el archivo de la biblioteca %1 es de solo lectura (modo %2): hágalo escribible (chmod u+w) para guardar instantáneas en él</translation>
    </message>
    <message>
        <source>a pasta %1 da biblioteca não pode ser gravada, e a biblioteca guarda o seu diário nela: torne-a gravável para guardar snapshots na biblioteca</source>
        <translation>la carpeta %1 de la biblioteca no se puede escribir, y la biblioteca guarda allí su diario: hágala escribible para guardar instantáneas en la biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>a URL da biblioteca traz uma senha; coloque-a em ~/.pgpass (ou no arquivo que PGPASSFILE indica)</source>
        <translation>la URL de la biblioteca lleva una contraseña; póngala en ~/.pgpass (o en el archivo que indica PGPASSFILE)</translation>
    </message>
    <message>
        <source>a URL da biblioteca não é uma URL PostgreSQL válida: %1</source>
        <translation>la URL de la biblioteca no es una URL PostgreSQL válida: %1</translation>
    </message>
    <message>
        <source>o seu endereço IPv6 não tem o ] de fechamento</source>
        <translation>su dirección IPv6 no tiene el ] de cierre</translation>
    </message>
    <message>
        <source>há texto depois do seu endereço IPv6</source>
        <translation>hay texto después de su dirección IPv6</translation>
    </message>
    <message>
        <source>a sua porta não é um número de 1 a 65535</source>
        <translation>su puerto no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>ela contém um espaço ou um caractere de controle</source>
        <translation>contiene un espacio o un carácter de control</translation>
    </message>
    <message>
        <source>ela contém um fragmento (#)</source>
        <translation>contiene un fragmento (#)</translation>
    </message>
    <message>
        <source>verifique o servidor, a porta e o nome do banco</source>
        <translation>verifique el servidor, el puerto y el nombre de la base de datos</translation>
    </message>
    <message>
        <source>o nome do banco contém uma /</source>
        <translation>el nombre de la base de datos contiene una /</translation>
    </message>
    <message>
        <source>ela contém uma opção que a biblioteca não repassa (ela aceita: %1)</source>
        <translation>contiene una opción que la biblioteca no transmite (acepta: %1)</translation>
    </message>
    <message>
        <source>o valor da opção &quot;%1&quot; contém um ; ou um caractere de controle</source>
        <translation>el valor de la opción &quot;%1&quot; contiene un ; o un carácter de control</translation>
    </message>
    <message>
        <source>nenhuma biblioteca indicada</source>
        <translation>no se indicó ninguna biblioteca</translation>
    </message>
    <message>
        <source>o local da biblioteca começa com um esquema desconhecido &quot;%1://&quot;; indique o caminho de um arquivo ou uma URL postgresql://</source>
        <translation>la ubicación de la biblioteca empieza con un esquema desconocido &quot;%1://&quot;; indique la ruta de un archivo o una URL postgresql://</translation>
    </message>
    <message>
        <source>%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria a biblioteca: escolha outro arquivo</source>
        <translation>%1 es el propio archivo de la biblioteca de centrales; escribir en él destruiría la biblioteca: elija otro archivo</translation>
    </message>
</context>
<context>
    <name>LibraryPanelJobs</name>
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (bloque %2)</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>a leitura de volta não confere</source>
        <translation>la lectura de verificación no coincide</translation>
    </message>
    <message>
        <source>a central recusou</source>
        <translation>la central rechazó</translation>
    </message>
    <message>
        <source>sem resposta</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Identificando a central…</source>
        <translation>Identificando la central…</translation>
    </message>
    <message>
        <source>Lendo os blocos de configuração…</source>
        <translation>Leyendo los bloques de configuración…</translation>
    </message>
    <message>
        <source>Lendo os sensores RF…</source>
        <translation>Leyendo los sensores RF…</translation>
    </message>
    <message>
        <source>Guardando na biblioteca…</source>
        <translation>Guardando en la biblioteca…</translation>
    </message>
    <message>
        <source>Gravando os blocos na central…</source>
        <translation>Grabando los bloques en la central…</translation>
    </message>
    <message>
        <source>Salvar configuração da central</source>
        <translation>Guardar configuración de la central</translation>
    </message>
    <message>
        <source>Incluir sensores RF</source>
        <translation>Incluir sensores RF</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Instalador:</source>
        <translation>Instalador:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comparar com a central</source>
        <translation>Comparar con la central</translation>
    </message>
    <message>
        <source>Restaurar na central</source>
        <translation>Restaurar en la central</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>A biblioteca não está aberta: escolha o local da biblioteca.</source>
        <translation>La biblioteca no está abierta: elija la ubicación de la biblioteca.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para compará-la com a central.</source>
        <translation>Seleccione una configuración de la lista para compararla con la central.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para restaurá-la na central.</source>
        <translation>Seleccione una configuración de la lista para restaurarla en la central.</translation>
    </message>
    <message>
        <source>Cancelado: nada foi guardado.</source>
        <translation>Cancelado: no se guardó nada.</translation>
    </message>
    <message>
        <source>Cancelado.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>nada foi guardado.</source>
        <translation>no se guardó nada.</translation>
    </message>
    <message>
        <source>Configuração da central %1 salva na biblioteca (nº %2).</source>
        <translation>Configuración de la central %1 guardada en la biblioteca (n.º %2).</translation>
    </message>
    <message>
        <source>Esta configuração é de uma central %1; a central conectada é %2. Nada foi gravado.</source>
        <translation>Esta configuración es de una central %1; la central conectada es %2. No se grabó nada.</translation>
    </message>
    <message>
        <source>O bloco %1 desta configuração tem %2 bytes; o da central tem %3. Nada foi gravado.</source>
        <translation>El bloque %1 de esta configuración tiene %2 bytes; el de la central tiene %3. No se grabó nada.</translation>
    </message>
    <message>
        <source>A central já tem esta configuração; nada a gravar.</source>
        <translation>La central ya tiene esta configuración; no hay nada que grabar.</translation>
    </message>
    <message>
        <source>Serão gravados na central %1 os blocos:
%2

A configuração atual da central será guardada antes na biblioteca.</source>
        <translation>Se grabarán en la central %1 los bloques:
%2

La configuración actual de la central se guardará antes en la biblioteca.</translation>
    </message>
    <message>
        <source> Os sensores RF não são restaurados.</source>
        <translation> Los sensores RF no se restauran.</translation>
    </message>
    <message>
        <source> Continuar?</source>
        <translation> ¿Continuar?</translation>
    </message>
    <message>
        <source>A configuração atual da central não foi guardada na biblioteca: %1. Nada foi gravado.</source>
        <translation>La configuración actual de la central no se guardó en la biblioteca: %1. No se grabó nada.</translation>
    </message>
    <message>
        <source>Blocos gravados: %1. Não gravados: %2.</source>
        <translation>Bloques grabados: %1. No grabados: %2.</translation>
    </message>
    <message>
        <source>Configuração restaurada na central. %1</source>
        <translation>Configuración restaurada en la central. %1</translation>
    </message>
    <message>
        <source>A restauração parou no bloco %1 (%2). %3 Restaure de novo: só os blocos que ainda diferem são gravados.</source>
        <translation>La restauración se detuvo en el bloque %1 (%2). %3 Restaure de nuevo: solo se graban los bloques que todavía difieren.</translation>
    </message>
    <message>
        <source>Outro trabalho está usando a central; nada foi gravado.</source>
        <translation>Otra tarea está usando la central; no se grabó nada.</translation>
    </message>
</context>
<context>
    <name>LibrarySchema</name>
    <message>
        <source>não é possível ler a biblioteca %1: %2; %3</source>
        <translation>no se puede leer la biblioteca %1: %2; %3</translation>
    </message>
    <message>
        <source>%1 tem outras tabelas e não é uma biblioteca de centrais; não foi alterado</source>
        <translation>%1 tiene otras tablas y no es una biblioteca de centrales; no se modificó</translation>
    </message>
    <message>
        <source>não é possível ler a versão do esquema da biblioteca %1: %2; %3</source>
        <translation>no se puede leer la versión del esquema de la biblioteca %1: %2; %3</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada: a sua tabela de versões está vazia, então não se sabe qual versão desta ferramenta a criou; ela não foi alterada: restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>la biblioteca %1 está dañada: su tabla de versiones está vacía, así que no se sabe qué versión de esta herramienta la creó; no se modificó: restáurela desde una copia, o elija otra biblioteca</translation>
    </message>
    <message>
        <source>a biblioteca %1 foi criada por uma versão mais nova desta ferramenta (esquema %2; esta ferramenta conhece o %3): atualize a ferramenta; a biblioteca não foi alterada</source>
        <translation>la biblioteca %1 fue creada por una versión más nueva de esta herramienta (esquema %2; esta herramienta conoce el %3): actualice la herramienta; la biblioteca no se modificó</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada: a sua tabela de versões diz %2; ela não foi alterada: restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>la biblioteca %1 está dañada: su tabla de versiones dice %2; no se modificó: restáurela desde una copia, o elija otra biblioteca</translation>
    </message>
    <message>
        <source>a biblioteca %1 está vazia e não pode ser gravada, então não pode virar uma biblioteca: torne-a gravável, ou escolha outra biblioteca</source>
        <translation>la biblioteca %1 está vacía y no se puede escribir, así que no puede convertirse en biblioteca: hágala escribible, o elija otra biblioteca</translation>
    </message>
    <message>
        <source>a biblioteca %1 foi criada por uma versão mais antiga desta ferramenta e precisa ser atualizada (esquema %2 para %3), mas não pode ser gravada: torne-a gravável e abra-a de novo; ela não foi alterada</source>
        <translation>la biblioteca %1 fue creada por una versión más antigua de esta herramienta y debe actualizarse (esquema %2 a %3), pero no se puede escribir: hágala escribible y ábrala de nuevo; no se modificó</translation>
    </message>
    <message>
        <source>não é possível atualizar a biblioteca %1 (esquema %2 para %3): %4; %5; ela não foi alterada</source>
        <translation>no se puede actualizar la biblioteca %1 (esquema %2 a %3): %4; %5; no se modificó</translation>
    </message>
</context>
<context>
    <name>LibrarySql</name>
    <message>
        <source>o disco está cheio; libere espaço e tente de novo</source>
        <translation>el disco está lleno; libere espacio e intente de nuevo</translation>
    </message>
    <message>
        <source>o disco da biblioteca está cheio (%1 livres); libere espaço e tente de novo</source>
        <translation>el disco de la biblioteca está lleno (%1 libres); libere espacio e intente de nuevo</translation>
    </message>
    <message>
        <source>outro programa está gravando na biblioteca; tente de novo</source>
        <translation>otro programa está escribiendo en la biblioteca; intente de nuevo</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca não pode ser gravado; verifique as suas permissões</source>
        <translation>el archivo de la biblioteca no se puede escribir; verifique sus permisos</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca está danificado ou não é uma biblioteca; tire-o do lugar e restaure-o de uma cópia</source>
        <translation>el archivo de la biblioteca está dañado o no es una biblioteca; muévalo a otro lugar y restáurelo desde una copia</translation>
    </message>
    <message>
        <source>não foi possível ler ou gravar o disco; verifique o disco e tente de novo</source>
        <translation>no se pudo leer o escribir el disco; verifique el disco e intente de nuevo</translation>
    </message>
    <message>
        <source>verifique o arquivo da biblioteca e tente de novo</source>
        <translation>verifique el archivo de la biblioteca e intente de nuevo</translation>
    </message>
    <message>
        <source>não é possível chegar ao servidor da biblioteca da equipe; verifique a rede e tente de novo</source>
        <translation>no se puede acceder al servidor de la biblioteca del equipo; verifique la red e intente de nuevo</translation>
    </message>
    <message>
        <source>o seu usuário do banco não tem permissão para isto; fale com o administrador da biblioteca</source>
        <translation>su usuario de la base de datos no tiene permiso para esto; consulte al administrador de la biblioteca</translation>
    </message>
    <message>
        <source>o disco do servidor está cheio; fale com o administrador da biblioteca</source>
        <translation>el disco del servidor está lleno; consulte al administrador de la biblioteca</translation>
    </message>
    <message>
        <source>tente de novo; se continuar, fale com o administrador da biblioteca</source>
        <translation>intente de nuevo; si continúa, consulte al administrador de la biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Biblioteca de centrais</source>
        <translation>Biblioteca de centrales</translation>
    </message>
    <message>
        <source>Biblioteca:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Um arquivo SQLite, ou postgresql://usuario@servidor/banco para a equipe (a senha fica em ~/.pgpass)</source>
        <translation>Un archivo SQLite, o postgresql://usuario@servidor/base para el equipo (la contraseña va en ~/.pgpass)</translation>
    </message>
    <message>
        <source>Usar</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Buscar por serial, cliente ou endereço</source>
        <translation>Buscar por serie, cliente o dirección</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Vista em</source>
        <translation>Vista el</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>Sensores RF</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Selecione duas configurações para compará-las</source>
        <translation>Seleccione dos configuraciones para compararlas</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Relatório…</source>
        <translation>Informe…</translation>
    </message>
    <message>
        <source>Onde</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Biblioteca indisponível.</source>
        <translation>Biblioteca no disponible.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a biblioteca: %1</source>
        <translation>No se pudo abrir la biblioteca: %1</translation>
    </message>
    <message>
        <source>Biblioteca neste computador: %1</source>
        <translation>Biblioteca en esta computadora: %1</translation>
    </message>
    <message>
        <source>Biblioteca da equipe: %1</source>
        <translation>Biblioteca del equipo: %1</translation>
    </message>
    <message>
        <source>Local da biblioteca inválido: %1</source>
        <translation>Ubicación de la biblioteca no válida: %1</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Os dados do cliente não foram salvos: %1</source>
        <translation>Los datos del cliente no se guardaron: %1</translation>
    </message>
    <message>
        <source>Selecione duas configurações da lista para compará-las.</source>
        <translation>Seleccione dos configuraciones de la lista para compararlas.</translation>
    </message>
    <message>
        <source>Nº %1</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>a configuração nº %1</source>
        <translation>la configuración n.º %1</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>a central</source>
        <translation>la central</translation>
    </message>
    <message>
        <source>Os sensores RF não foram comparados: %1 não os contém.</source>
        <translation>Los sensores RF no se compararon: %1 no los contiene.</translation>
    </message>
    <message>
        <source>As configurações são iguais.</source>
        <translation>Las configuraciones son iguales.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para exportá-la.</source>
        <translation>Seleccione una configuración de la lista para exportarla.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi gravado: %2</source>
        <translation>El archivo %1 no se guardó: %2</translation>
    </message>
    <message>
        <source>Cópia de configuração (*.json)</source>
        <translation>Copia de configuración (*.json)</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi importado: %2</source>
        <translation>El archivo %1 no se importó: %2</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para o relatório.</source>
        <translation>Seleccione una configuración de la lista para el informe.</translation>
    </message>
    <message>
        <source>A configuração não está mais na biblioteca.</source>
        <translation>La configuración ya no está en la biblioteca.</translation>
    </message>
    <message>
        <source>O relatório %1 não foi gravado: %2</source>
        <translation>El informe %1 no se guardó: %2</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Relatório gravado em %1 (%2 páginas). Abrir agora?</source>
        <translation>Informe guardado en %1 (%2 páginas). ¿Abrirlo ahora?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Porta serial não está aberta.</source>
        <translation>El puerto serie no está abierto.</translation>
    </message>
    <message>
        <source>Equipamento não conectado.</source>
        <translation>Equipo no conectado.</translation>
    </message>
    <message>
        <source>Valor fora da faixa especificada.</source>
        <translation>Valor fuera del rango especificado.</translation>
    </message>
    <message>
        <source>Erro ao tentar ler da porta.</source>
        <translation>Error al intentar leer del puerto.</translation>
    </message>
    <message>
        <source>Erro ao tentar escrever na porta.</source>
        <translation>Error al intentar escribir en el puerto.</translation>
    </message>
</context>
<context>
    <name>ModemPage</name>
    <message>
        <source>Regras jamming detection</source>
        <translation>Reglas detección de jamming</translation>
    </message>
    <message>
        <source>Nível jamming detection</source>
        <translation>Nivel detección de jamming</translation>
    </message>
    <message>
        <source>Enviar dados do simcard</source>
        <translation>Enviar datos del simcard</translation>
    </message>
    <message>
        <source>Senha PIN</source>
        <translation>Clave PIN</translation>
    </message>
    <message>
        <source>Dados ERB</source>
        <translation>Datos ERB</translation>
    </message>
    <message>
        <source>Tempo envio dados simcard:</source>
        <translation>Tiempo envío datos simcard:</translation>
    </message>
    <message>
        <source>(em segundos - de 3600 até 23328000)</source>
        <translation>(en segundos - de 3600 a 23328000)</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Deshabilitada</translation>
    </message>
    <message>
        <source>(senha de 0 até 9999)</source>
        <translation>(clave de 0 a 9999)</translation>
    </message>
    <message>
        <source>Senha pin para o simcard 1:</source>
        <translation>Clave PIN del simcard 1:</translation>
    </message>
    <message>
        <source>Senha pin para o simcard 2:</source>
        <translation>Clave PIN del simcard 2:</translation>
    </message>
    <message>
        <source>Ativar o PIN automaticamente:</source>
        <translation>Activar el PIN automáticamente:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Atenção: ao configurar a senha PIN errada vai  fazer com que o simcard seja bloqueado.</source>
        <translation>Atención: una clave PIN equivocada bloqueará el simcard.</translation>
    </message>
    <message>
        <source>Uma vez bloqueado, somente com a senha PUK para o desbloqueio.</source>
        <translation>Una vez bloqueado, solo la clave PUK lo desbloquea.</translation>
    </message>
    <message>
        <source>Enviar dados das ERBs:</source>
        <translation>Enviar datos de las ERB:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Atenção: ao habilitar o envio dos dados das ERBs, terá um aumento de 70 bytes a cada mensagem</source>
        <translation>Atención: al habilitar el envío de datos de las ERB, cada mensaje aumenta 70 bytes</translation>
    </message>
    <message>
        <source>de tracking e tracking em sleep (protocolo binário).</source>
        <translation>de tracking y tracking en sleep (protocolo binario).</translation>
    </message>
</context>
<context>
    <name>NetworkLink</name>
    <message>
        <source>o servidor deixou mais de %1 KiB de respostas sem ler</source>
        <translation>el servidor dejó más de %1 KiB de respuestas sin leer</translation>
    </message>
    <message>
        <source>a conexão com %1 caiu: %2</source>
        <translation>la conexión con %1 se cayó: %2</translation>
    </message>
</context>
<context>
    <name>NetworkPages</name>
    <message>
        <source>Campo vazio.</source>
        <translation>Campo vacío.</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <source>o servidor desligou a COM-PORT-OPTION; as configurações da linha ficam como estavam</source>
        <translation>el servidor desactivó la COM-PORT-OPTION; la configuración de la línea queda como estaba</translation>
    </message>
    <message>
        <source>o servidor recusou o modo binário vindo do cliente; os dados da linha vão como estão</source>
        <translation>el servidor rechazó el modo binario desde el cliente; los datos de la línea van tal cual</translation>
    </message>
    <message>
        <source>o servidor recusou o modo binário para o cliente; os dados da linha vão como estão</source>
        <translation>el servidor rechazó el modo binario hacia el cliente; los datos de la línea van tal cual</translation>
    </message>
    <message>
        <source>o servidor respondeu à configuração de controle de fluxo com %1</source>
        <translation>el servidor respondió a la configuración de control de flujo con %1</translation>
    </message>
    <message>
        <source>o servidor configurou %1 bit/s, 8 bits de dados, sem paridade, 1 bit de parada</source>
        <translation>el servidor configuró %1 bit/s, 8 bits de datos, sin paridad, 1 bit de parada</translation>
    </message>
    <message>
        <source>o servidor não respondeu à configuração de controle de fluxo; seguindo sem ela</source>
        <translation>el servidor no respondió a la configuración de control de flujo; se sigue sin ella</translation>
    </message>
    <message>
        <source>o servidor agora informa a velocidade de %1 bit/s</source>
        <translation>el servidor ahora informa la velocidad de %1 bit/s</translation>
    </message>
    <message>
        <source>o servidor agora informa o tamanho de dados %1</source>
        <translation>el servidor ahora informa el tamaño de datos %1</translation>
    </message>
    <message>
        <source>o servidor agora informa a paridade %1</source>
        <translation>el servidor ahora informa la paridad %1</translation>
    </message>
    <message>
        <source>o servidor agora informa o tamanho de parada %1</source>
        <translation>el servidor ahora informa el tamaño de parada %1</translation>
    </message>
    <message>
        <source>o servidor respondeu à configuração de controle de fluxo com %1, depois dos dados da linha</source>
        <translation>el servidor respondió a la configuración de control de flujo con %1, después de los datos de la línea</translation>
    </message>
</context>
<context>
    <name>NetworkPortSettings</name>
    <message>
        <source>a porta de rede %1 das configurações foi ignorada: não é COMn = rfc2217:// ou socket://</source>
        <translation>se ignoró el puerto de red %1 de la configuración: no es COMn = rfc2217:// o socket://</translation>
    </message>
</context>
<context>
    <name>NetworkPortsWindow</name>
    <message>
        <source>use rfc2217:// ou socket://</source>
        <translation>use rfc2217:// o socket://</translation>
    </message>
    <message>
        <source>há um espaço no endereço</source>
        <translation>hay un espacio en la dirección</translation>
    </message>
    <message>
        <source>há um caractere de controle no endereço</source>
        <translation>hay un carácter de control en la dirección</translation>
    </message>
    <message>
        <source>o endereço não leva usuário nem senha</source>
        <translation>la dirección no lleva usuario ni contraseña</translation>
    </message>
    <message>
        <source>falta o host</source>
        <translation>falta el host</translation>
    </message>
    <message>
        <source>o host não é um endereço IPv4, [IPv6] ou nome</source>
        <translation>el host no es una dirección IPv4, [IPv6] ni un nombre</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>falta el puerto</translation>
    </message>
    <message>
        <source>a porta deve ser um número de 1 a 65535</source>
        <translation>el puerto debe ser un número de 1 a 65535</translation>
    </message>
    <message>
        <source>nada pode vir depois da porta</source>
        <translation>nada puede ir después del puerto</translation>
    </message>
    <message>
        <source>Portas de rede</source>
        <translation>Puertos de red</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>rfc2217:// é um servidor serial que recebe a configuração da linha (no ser2net: accepter: telnet(rfc2217),tcp,4001); socket:// é um conversor em TCP puro, com a linha configurada nele (accepter: tcp,4001).</source>
        <translation>rfc2217:// es un servidor serie que recibe la configuración de la línea (en ser2net: accepter: telnet(rfc2217),tcp,4001); socket:// es un conversor en TCP puro, con la línea configurada en él (accepter: tcp,4001).</translation>
    </message>
    <message>
        <source>rfc2217://host:porta ou socket://host:porta</source>
        <translation>rfc2217://host:puerto o socket://host:puerto</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Endereço de rede inválido: %1.</source>
        <translation>Dirección de red no válida: %1.</translation>
    </message>
    <message>
        <source>A porta COM%1 já é a porta de rede %2. Remova-a antes.</source>
        <translation>El puerto COM%1 ya es el puerto de red %2. Quítelo antes.</translation>
    </message>
    <message>
        <source>A porta COM%1 já é usada pelo dispositivo %2. Escolha outro número.</source>
        <translation>El puerto COM%1 ya lo usa el dispositivo %2. Elija otro número.</translation>
    </message>
</context>
<context>
    <name>PanelIdentity</name>
    <message>
        <source>Erro Modelo</source>
        <translation>Error de modelo</translation>
    </message>
    <message>
        <source>Inválida</source>
        <translation>Inválida</translation>
    </message>
    <message>
        <source>teste</source>
        <translation>prueba</translation>
    </message>
    <message>
        <source>oficial</source>
        <translation>oficial</translation>
    </message>
    <message>
        <source>Modelo: %1  -  Versão: %2  -  Serial: %3</source>
        <translation>Modelo: %1  -  Versión: %2  -  Serie: %3</translation>
    </message>
</context>
<context>
    <name>PanelLibrary</name>
    <message>
        <source>o cliente tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>el cliente tiene %1 caracteres; se guardan como máximo %2</translation>
    </message>
    <message>
        <source>o endereço tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>la dirección tiene %1 caracteres; se guardan como máximo %2</translation>
    </message>
    <message>
        <source>as observações têm %1 caracteres; no máximo %2 são guardados</source>
        <translation>las observaciones tienen %1 caracteres; se guardan como máximo %2</translation>
    </message>
    <message>
        <source>%1 (biblioteca %2): %3</source>
        <translation>%1 (biblioteca %2): %3</translation>
    </message>
    <message>
        <source>esta instalação não tem o driver de banco %1; instale o pacote %2</source>
        <translation>esta instalación no tiene el controlador de base de datos %1; instale el paquete %2</translation>
    </message>
    <message>
        <source>não é possível abrir a biblioteca %1: %2</source>
        <translation>no se puede abrir la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>não é possível chegar à biblioteca da equipe %1: %2; verifique a URL, se o servidor está no ar e a sua senha em ~/.pgpass</source>
        <translation>no se puede acceder a la biblioteca del equipo %1: %2; verifique la URL, que el servidor esté en marcha y su contraseña en ~/.pgpass</translation>
    </message>
    <message>
        <source>a sua hora (%1) é anterior a %2: verifique a hora da cópia (&quot;taken&quot;) e o relógio do computador que a fez</source>
        <translation>su hora (%1) es anterior a %2: verifique la hora de la copia (&quot;taken&quot;) y el reloj de la computadora que la hizo</translation>
    </message>
    <message>
        <source>a sua hora (%1) está mais de um dia à frente do relógio deste computador (%2): verifique a hora da cópia (&quot;taken&quot;) e os relógios dos dois computadores</source>
        <translation>su hora (%1) está más de un día por delante del reloj de esta computadora (%2): verifique la hora de la copia (&quot;taken&quot;) y los relojes de ambas computadoras</translation>
    </message>
    <message>
        <source>o nome de quem a fez tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>el nombre de quien la hizo tiene %1 caracteres; se guardan como máximo %2</translation>
    </message>
    <message>
        <source>a sua observação tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>su observación tiene %1 caracteres; se guardan como máximo %2</translation>
    </message>
    <message>
        <source>não é possível registrar a central %1</source>
        <translation>no se puede registrar la central %1</translation>
    </message>
    <message>
        <source>o snapshot da central %1 não foi guardado</source>
        <translation>la instantánea de la central %1 no se guardó</translation>
    </message>
    <message>
        <source>a conexão com a biblioteca caiu (%1); não é possível chegar ao servidor da biblioteca da equipe: verifique a rede e salve de novo</source>
        <translation>se perdió la conexión con la biblioteca (%1); no se puede acceder al servidor de la biblioteca del equipo: verifique la red y guarde de nuevo</translation>
    </message>
    <message>
        <source>não é possível listar as centrais</source>
        <translation>no se pueden listar las centrales</translation>
    </message>
    <message>
        <source>não é possível ler a central %1</source>
        <translation>no se puede leer la central %1</translation>
    </message>
    <message>
        <source>a biblioteca não pode guardar um snapshot</source>
        <translation>la biblioteca no puede guardar una instantánea</translation>
    </message>
    <message>
        <source>o seu usuário do banco não tem permissão para adicionar snapshots; fale com o administrador da biblioteca</source>
        <translation>su usuario de la base de datos no tiene permiso para agregar instantáneas; consulte al administrador de la biblioteca</translation>
    </message>
    <message>
        <source>os campos da central %1 não foram salvos: %2</source>
        <translation>los campos de la central %1 no se guardaron: %2</translation>
    </message>
    <message>
        <source>não é possível salvar os campos da central %1</source>
        <translation>no se pueden guardar los campos de la central %1</translation>
    </message>
    <message>
        <source>a central %1 não está na biblioteca %2</source>
        <translation>la central %1 no está en la biblioteca %2</translation>
    </message>
    <message>
        <source>não é possível ler o histórico da central %1</source>
        <translation>no se puede leer el historial de la central %1</translation>
    </message>
    <message>
        <source>não é possível ler o snapshot %1</source>
        <translation>no se puede leer la instantánea %1</translation>
    </message>
    <message>
        <source>a biblioteca %1 não tem o snapshot %2</source>
        <translation>la biblioteca %1 no tiene la instantánea %2</translation>
    </message>
    <message>
        <source>o snapshot %1@%2 na biblioteca %3 está danificado: %4</source>
        <translation>la instantánea %1@%2 de la biblioteca %3 está dañada: %4</translation>
    </message>
</context>
<context>
    <name>PanelRulesPage</name>
    <message>
        <source>Contar tempo inicial para armar a central</source>
        <translation>Contar tiempo inicial para armar la central</translation>
    </message>
    <message>
        <source>Executar dois bips na sirene ao armar</source>
        <translation>Dos bips en la sirena al armar</translation>
    </message>
    <message>
        <source>Executar dois bips no buzzer ao armar</source>
        <translation>Dos bips en el zumbador al armar</translation>
    </message>
    <message>
        <source>Executar um bip na sirene ao desarmar</source>
        <translation>Un bip en la sirena al desarmar</translation>
    </message>
    <message>
        <source>Executar um bip no buzzer ao desarmar</source>
        <translation>Un bip en el zumbador al desarmar</translation>
    </message>
    <message>
        <source>Tempo inicial armar:</source>
        <translation>Tiempo inicial para armar:</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(en segundos - de 0 a 255)</translation>
    </message>
    <message>
        <source>Regras:</source>
        <translation>Reglas:</translation>
    </message>
</context>
<context>
    <name>PollingPage</name>
    <message>
        <source>(em segundos - de 30 até 65535)</source>
        <translation>(en segundos - de 30 a 65535)</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling:</source>
        <translation>Intervalo de envío msg polling:</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling reduzido:</source>
        <translation>Intervalo de envío msg polling reducido:</translation>
    </message>
</context>
<context>
    <name>PortFolder</name>
    <message>
        <source>Entrada %1 da pasta de portas ignorada: %2.</source>
        <translation>Entrada %1 de la carpeta de puertos ignorada: %2.</translation>
    </message>
    <message>
        <source>não pode ser lido (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>leva a %1 (%2), não a um dispositivo</source>
        <translation>lleva a %1 (%2), no a un dispositivo</translation>
    </message>
    <message>
        <source>a pasta %1 não pode ser examinada (%2)</source>
        <translation>la carpeta %1 no se puede examinar (%2)</translation>
    </message>
    <message>
        <source>%1 não é uma pasta</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>a pasta %1 pertence a outro usuário</source>
        <translation>la carpeta %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>outros usuários podem escrever na pasta %1</source>
        <translation>otros usuarios pueden escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>Pasta de portas ignorada: %1.</source>
        <translation>Carpeta de puertos ignorada: %1.</translation>
    </message>
    <message>
        <source>um arquivo comum</source>
        <translation>un archivo común</translation>
    </message>
    <message>
        <source>uma pasta</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>um FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>um socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>um dispositivo de bloco</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>um dispositivo que não é um terminal</source>
        <translation>un dispositivo que no es una terminal</translation>
    </message>
    <message>
        <source>algo que não é um dispositivo</source>
        <translation>algo que no es un dispositivo</translation>
    </message>
</context>
<context>
    <name>PortMenu</name>
    <message>
        <source>Porta Serial</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Numero porta</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Portas de rede</source>
        <translation>Puertos de red</translation>
    </message>
    <message>
        <source>%1 (rede)</source>
        <translation>%1 (red)</translation>
    </message>
</context>
<context>
    <name>QuorvelImage</name>
    <message>
        <source>uso: quorvel-image --model 37|51|56 --firmware-id V --packets N [--image-word W] [--lang %1] ARQUIVO
  --model M        código do modelo da central a que a imagem se destina
  --firmware-id V  byte de versão da imagem, de 0 a 255 (0x22 é V2.02)
  --packets N      número de pacotes, de 1 a %2
  --image-word W   valor de 16 bits anunciado no início (padrão 256)
  --lang IDIOMA    o idioma das mensagens</source>
        <translation>uso: quorvel-image --model 37|51|56 --firmware-id V --packets N [--image-word W] [--lang %1] ARCHIVO
  --model M        código del modelo de la central a la que va la imagen
  --firmware-id V  byte de versión de la imagen, de 0 a 255 (0x22 es V2.02)
  --packets N      cantidad de paquetes, de 1 a %2
  --image-word W   valor de 16 bits anunciado al inicio (por omisión 256)
  --lang IDIOMA    el idioma de los mensajes</translation>
    </message>
    <message>
        <source>só um arquivo de saída</source>
        <translation>solo un archivo de salida</translation>
    </message>
    <message>
        <source>uma opção precisa de um valor</source>
        <translation>una opción necesita un valor</translation>
    </message>
    <message>
        <source>--model aceita 37, 51 ou 56</source>
        <translation>--model acepta 37, 51 o 56</translation>
    </message>
    <message>
        <source>--firmware-id aceita de 0 a 255</source>
        <translation>--firmware-id acepta de 0 a 255</translation>
    </message>
    <message>
        <source>--packets aceita de 1 a 2614</source>
        <translation>--packets acepta de 1 a 2614</translation>
    </message>
    <message>
        <source>--image-word aceita de 0 a 65535</source>
        <translation>--image-word acepta de 0 a 65535</translation>
    </message>
    <message>
        <source>opção desconhecida</source>
        <translation>opción desconocida</translation>
    </message>
    <message>
        <source>modelo, ID de firmware, pacotes e arquivo são obrigatórios</source>
        <translation>modelo, ID de firmware, paquetes y archivo son obligatorios</translation>
    </message>
    <message>
        <source>quorvel-image: não é possível gravar %1: %2</source>
        <translation>quorvel-image: no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>quorvel-image: %1: modelo %2, ID de firmware 0x%3, %4 pacotes, %5 bytes</source>
        <translation>quorvel-image: %1: modelo %2, ID de firmware 0x%3, %4 paquetes, %5 bytes</translation>
    </message>
</context>
<context>
    <name>QuorvelLog</name>
    <message>
        <source>uso: quorvel-log [--lang %1] ARQUIVO</source>
        <translation>uso: quorvel-log [--lang %1] ARCHIVO</translation>
    </message>
    <message>
        <source>quorvel-log: não é possível abrir %1: %2</source>
        <translation>quorvel-log: no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>quorvel-log: %1: %2; os registros anteriores (%3) estão impressos acima</source>
        <translation>quorvel-log: %1: %2; los registros anteriores (%3) están impresos arriba</translation>
    </message>
</context>
<context>
    <name>RfRadioSubPage</name>
    <message>
        <source>Configuração da comunicação RF:</source>
        <translation>Configuración de la comunicación RF:</translation>
    </message>
    <message>
        <source>Configuração do cristal:</source>
        <translation>Configuración del cristal:</translation>
    </message>
    <message>
        <source>30 MHz</source>
        <translation>30 MHz</translation>
    </message>
    <message>
        <source>32 MHz</source>
        <translation>32 MHz</translation>
    </message>
</context>
<context>
    <name>RfRecordsSubPage</name>
    <message>
        <source>Numero ID:</source>
        <translation>Número ID:</translation>
    </message>
    <message>
        <source>(de 1 até 2048)</source>
        <translation>(de 1 a 2048)</translation>
    </message>
    <message>
        <source>Serial do sensor:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>(de 1 até 4194303)</source>
        <translation>(de 1 a 4194303)</translation>
    </message>
    <message>
        <source>Função botão %1:</source>
        <translation>Función botón %1:</translation>
    </message>
    <message>
        <source>Zona:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>(de 5 até 65535)</source>
        <translation>(de 5 a 65535)</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>(de 1 até 65535)</source>
        <translation>(de 1 a 65535)</translation>
    </message>
    <message>
        <source>Nenhum tipo de sensor selecionado</source>
        <translation>Ningún tipo de sensor seleccionado</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
</context>
<context>
    <name>RfSensors</name>
    <message>
        <source>Sensor PIR (presença)</source>
        <translation>Sensor PIR (presencia)</translation>
    </message>
    <message>
        <source>Sensor de porta</source>
        <translation>Sensor de puerta</translation>
    </message>
    <message>
        <source>Chaveiro 3 botões</source>
        <translation>Llavero 3 botones</translation>
    </message>
    <message>
        <source>ARMAR</source>
        <translation>ARMAR</translation>
    </message>
    <message>
        <source>DESARMAR</source>
        <translation>DESARMAR</translation>
    </message>
    <message>
        <source>ARMAR/DESARMAR</source>
        <translation>ARMAR/DESARMAR</translation>
    </message>
    <message>
        <source>ATIVAR SIRENE</source>
        <translation>ACTIVAR SIRENA</translation>
    </message>
    <message>
        <source>DESATIVAR SIRENE</source>
        <translation>DESACTIVAR SIRENA</translation>
    </message>
    <message>
        <source>BIP SIRENE</source>
        <translation>BIP SIRENA</translation>
    </message>
    <message>
        <source>ATIVAR ATUADOR COMUM 1</source>
        <translation>ACTIVAR ACTUADOR COMÚN 1</translation>
    </message>
    <message>
        <source>DESATIVAR ATUADOR COMUM 1</source>
        <translation>DESACTIVAR ACTUADOR COMÚN 1</translation>
    </message>
    <message>
        <source>ATIVAR ATUADOR COMUM 2</source>
        <translation>ACTIVAR ACTUADOR COMÚN 2</translation>
    </message>
    <message>
        <source>DESATIVAR ATUADOR COMUM 2</source>
        <translation>DESACTIVAR ACTUADOR COMÚN 2</translation>
    </message>
    <message>
        <source>ENVIAR MSG PANICO</source>
        <translation>ENVIAR MSG PÁNICO</translation>
    </message>
    <message>
        <source>ENVIAR MSG EMER. MEDICA</source>
        <translation>ENVIAR MSG EMERG. MÉDICA</translation>
    </message>
    <message>
        <source>PANICO COFRE</source>
        <translation>PÁNICO CAJA FUERTE</translation>
    </message>
    <message>
        <source>DESABILITADO</source>
        <translation>DESHABILITADO</translation>
    </message>
</context>
<context>
    <name>RfSensorsPage</name>
    <message>
        <source>Sensores cadastrados</source>
        <translation>Sensores registrados</translation>
    </message>
    <message>
        <source>Cadastrar novo sensor</source>
        <translation>Registrar nuevo sensor</translation>
    </message>
    <message>
        <source>Apagar sensor</source>
        <translation>Borrar sensor</translation>
    </message>
    <message>
        <source>Configuração RF</source>
        <translation>Configuración RF</translation>
    </message>
    <message>
        <source>Cadastrar novo</source>
        <translation>Registrar nuevo</translation>
    </message>
    <message>
        <source>Apagar um ID</source>
        <translation>Borrar un ID</translation>
    </message>
    <message>
        <source>Apagar todos</source>
        <translation>Borrar todos</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Deseja apagar todos os sensores RF cadastrados?</source>
        <translation>¿Desea borrar todos los sensores RF registrados?</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>cresceu além dos %1 bytes que um arquivo desses pode ter</source>
        <translation>creció más allá de los %1 bytes que puede tener un archivo así</translation>
    </message>
    <message>
        <source>tem %1 bytes, mais que os %2 que um arquivo desses pode ter</source>
        <translation>tiene %1 bytes, más que los %2 que puede tener un archivo así</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo comum</source>
        <translation>es una carpeta, no un archivo común</translation>
    </message>
    <message>
        <source>é um FIFO, não um arquivo comum</source>
        <translation>es un FIFO, no un archivo común</translation>
    </message>
    <message>
        <source>é um dispositivo de caracteres, não um arquivo comum</source>
        <translation>es un dispositivo de caracteres, no un archivo común</translation>
    </message>
    <message>
        <source>é um dispositivo de blocos, não um arquivo comum</source>
        <translation>es un dispositivo de bloques, no un archivo común</translation>
    </message>
    <message>
        <source>é um socket, não um arquivo comum</source>
        <translation>es un socket, no un archivo común</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>é um FIFO ou um dispositivo, não um arquivo comum</source>
        <translation>es un FIFO o un dispositivo, no un archivo común</translation>
    </message>
    <message>
        <source>nenhum nome de arquivo foi dado</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>é um link que não leva a nada</source>
        <translation>es un enlace que no lleva a nada</translation>
    </message>
    <message>
        <source>a pasta %1 não existe</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 não é uma pasta</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>não é possível gravar na pasta %1 (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser posto no lugar (erro do sistema %1)</source>
        <translation>el archivo no pudo ponerse en su lugar (error del sistema %1)</translation>
    </message>
    <message>
        <source>é um link; um arquivo do programa nunca é gravado através de um link</source>
        <translation>es un enlace; un archivo del programa nunca se graba a través de un enlace</translation>
    </message>
    <message>
        <source>pertence a outro usuário</source>
        <translation>pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>SafePage</name>
    <message>
        <source>Função cofre:</source>
        <translation>Función caja fuerte:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Habilitada</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Deshabilitada</translation>
    </message>
    <message>
        <source>Polaridade atuador:</source>
        <translation>Polaridad actuador:</translation>
    </message>
    <message>
        <source>Ligado em TERRA</source>
        <translation>Conectado a TIERRA</translation>
    </message>
    <message>
        <source>Ligado em FLUTUANTE</source>
        <translation>Conectado FLOTANTE</translation>
    </message>
    <message>
        <source>(em graus - de -55.0 até +125.0)</source>
        <translation>(en grados - de -55.0 a +125.0)</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(en segundos - de 0 a 255)</translation>
    </message>
    <message>
        <source>Temperatura máxima:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Temperatura mínima:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. max.:</source>
        <translation>Debounce temp. máx.:</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. min.:</source>
        <translation>Debounce temp. mín.:</translation>
    </message>
    <message>
        <source>Tempo máximo cofre aberto:</source>
        <translation>Tiempo máx. caja fuerte abierta:</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 65535)</source>
        <translation>(en segundos - de 0 a 65535)</translation>
    </message>
    <message>
        <source>Erro ao tentar ler a configuração da temperatura.</source>
        <translation>Error al leer la configuración de la temperatura.</translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Tipo sensor %1:</source>
        <translation>Tipo de sensor %1:</translation>
    </message>
    <message>
        <source>Polaridade sensor %1:</source>
        <translation>Polaridad sensor %1:</translation>
    </message>
    <message>
        <source>Nível baixo</source>
        <translation>Nivel bajo</translation>
    </message>
    <message>
        <source>Flutuante</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Nível alto</source>
        <translation>Nivel alto</translation>
    </message>
    <message>
        <source>Regra sensor %1:</source>
        <translation>Regla sensor %1:</translation>
    </message>
    <message>
        <source>Enviar mensagem quando detectar violação e restaure</source>
        <translation>Enviar mensaje al detectar violación y restauración</translation>
    </message>
    <message>
        <source>Detectar violação quando central armada</source>
        <translation>Detectar violación con la central armada</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Debounce:</translation>
    </message>
    <message>
        <source>(milisegundos)</source>
        <translation>(milisegundos)</translation>
    </message>
    <message>
        <source>Tempo de debounce do sensor, sendo em milisegundos (1000 milisegundos é igual a 1 segundo).</source>
        <translation>Tiempo de debounce del sensor, en milisegundos (1000 milisegundos son 1 segundo).</translation>
    </message>
</context>
<context>
    <name>SnapshotReason</name>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>antes de restaurar</source>
        <translation>antes de restaurar</translation>
    </message>
    <message>
        <source>antes de atualizar o firmware</source>
        <translation>antes de actualizar el firmware</translation>
    </message>
    <message>
        <source>importado</source>
        <translation>importado</translation>
    </message>
    <message>
        <source>desconhecido</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>SnapshotReference</name>
    <message>
        <source>%1 não indica nenhum snapshot; dê SERIAL ou SERIAL@N</source>
        <translation>%1 no indica ninguna instantánea; indique SERIAL o SERIAL@N</translation>
    </message>
    <message>
        <source>%1 não indica nenhum snapshot: um número de serial vai de 0 a 4294967295</source>
        <translation>%1 no indica ninguna instantánea: un número de serie va de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 não indica nenhum snapshot: depois de @ vem o número de um snapshot, 1 ou mais (SERIAL sozinho é o mais recente)</source>
        <translation>%1 no indica ninguna instantánea: después de @ va el número de una instantánea, 1 o más (SERIAL solo es la más reciente)</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>menor que o cabeçalho de uma imagem</source>
        <translation>más corto que el encabezado de una imagen</translation>
    </message>
    <message>
        <source>não é uma imagem: assinatura do cabeçalho errada</source>
        <translation>no es una imagen: firma del encabezado errónea</translation>
    </message>
    <message>
        <source>menos pacotes do que o cabeçalho anuncia</source>
        <translation>menos paquetes de los que anuncia el encabezado</translation>
    </message>
    <message>
        <source>um registro de pacote está danificado</source>
        <translation>un registro de paquete está dañado</translation>
    </message>
    <message>
        <source>número COM fora da faixa: %1</source>
        <translation>número COM fuera de rango: %1</translation>
    </message>
    <message>
        <source>não é possível registrar a COM%1 em %2</source>
        <translation>no se puede registrar el COM%1 en %2</translation>
    </message>
    <message>
        <source>a central em software precisa de um pseudoterminal, que este sistema não tem</source>
        <translation>la central en software necesita una pseudoterminal, que este sistema no tiene</translation>
    </message>
    <message>
        <source>Uso: quorvel-panel (--com N | --listen ENDEREÇO:PORTA) [--model 37|51|56] [--serial N] [--image ARQUIVO]
                   [--trace] [--fast] [--lang pt_BR|es|en]
Uma central de alarme em software num pseudoterminal, registrada como COM N para a ferramenta,
e/ou em TCP puro.

Opções:
  --com N      registra a central como COM N (de 1 a 255)
  --listen E   atende em TCP puro no endereço E, IPv4:PORTA ou [IPv6]:PORTA (PORTA 0: qualquer uma
               livre), um cliente por vez, respondendo tão rápido quanto o cliente lê; a
               ferramenta chega a ela com --port socket://E
  --model M    código do modelo da central: 37, 51 (padrão) ou 56
  --serial N   número de série, de 0 a 4294967295 (padrão %1)
  --image A    as atualizações de firmware devem trazer exatamente este arquivo de imagem
  --trace      mostra cada quadro: RX vindo da ferramenta, TX indo para a ferramenta
  --fast       responde tão rápido quanto a ferramenta lê, não no ritmo da velocidade do link
               (o ritmo de uma central real: dez bits por byte na velocidade que a ferramenta definiu)
  --lang I     o idioma das mensagens
  --help       mostra esta ajuda e sai
  --version    mostra a versão e sai
</source>
        <translation>Uso: quorvel-panel (--com N | --listen DIRECCIÓN:PUERTO) [--model 37|51|56] [--serial N] [--image ARCHIVO]
                   [--trace] [--fast] [--lang pt_BR|es|en]
Una central de alarma en software sobre una pseudoterminal, registrada como COM N para la
herramienta, y/o en TCP puro.

Opciones:
  --com N      registra la central como COM N (de 1 a 255)
  --listen D   la atiende en TCP puro en D, IPv4:PUERTO o [IPv6]:PUERTO (PUERTO 0: cualquiera
               libre), un cliente a la vez, respondiendo tan rápido como el cliente lee; la
               herramienta llega a ella con --port socket://D
  --model M    código de modelo de la central: 37, 51 (por omisión) o 56
  --serial N   número de serie, de 0 a 4294967295 (por omisión %1)
  --image A    las actualizaciones de firmware deben traer exactamente este archivo de imagen
  --trace      muestra cada trama: RX desde la herramienta, TX hacia la herramienta
  --fast       responde tan rápido como lee la herramienta, no al ritmo de la velocidad del enlace
               (el ritmo de una central real: diez bits por byte a la velocidad que fijó la herramienta)
  --lang I     el idioma de los mensajes
  --help       muestra esta ayuda y sale
  --version    muestra la versión y sale
</translation>
    </message>
    <message>
        <source>não é possível abrir %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>%1 é grande demais para uma imagem</source>
        <translation>%1 es demasiado grande para una imagen</translation>
    </message>
    <message>
        <source>--listen precisa de ENDEREÇO:PORTA</source>
        <translation>--listen necesita DIRECCIÓN:PUERTO</translation>
    </message>
    <message>
        <source>--image precisa de um arquivo</source>
        <translation>--image necesita un archivo</translation>
    </message>
    <message>
        <source>argumento desconhecido: %1</source>
        <translation>argumento desconocido: %1</translation>
    </message>
    <message>
        <source>%1 precisa de um valor</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--com aceita um número de 1 a 255</source>
        <translation>--com acepta un número de 1 a 255</translation>
    </message>
    <message>
        <source>--model aceita 37, 51 ou 56</source>
        <translation>--model acepta 37, 51 o 56</translation>
    </message>
    <message>
        <source>--serial aceita um número de 0 a 4294967295</source>
        <translation>--serial acepta un número de 0 a 4294967295</translation>
    </message>
    <message>
        <source>--com ou --listen é obrigatório</source>
        <translation>--com o --listen es obligatorio</translation>
    </message>
    <message>
        <source>não é possível instalar os tratadores de sinais: %1</source>
        <translation>no se pueden instalar los manejadores de señales: %1</translation>
    </message>
    <message>
        <source>--listen aceita ENDEREÇO:PORTA, como 127.0.0.1:4001 ou [::1]:4001</source>
        <translation>--listen acepta DIRECCIÓN:PUERTO, como 127.0.0.1:4001 o [::1]:4001</translation>
    </message>
    <message>
        <source>--listen: %1 não é um endereço IPv6</source>
        <translation>--listen: %1 no es una dirección IPv6</translation>
    </message>
    <message>
        <source>--listen: %1 não é um endereço IPv4 (só numérico: nomes de host não servem)</source>
        <translation>--listen: %1 no es una dirección IPv4 (solo numérica: no valen nombres de host)</translation>
    </message>
    <message>
        <source>atenção: em %1 a central atende em todas as interfaces de rede; qualquer um que alcance este computador pela rede pode falar com ela</source>
        <translation>atención: en %1 la central atiende en todas las interfaces de red; cualquiera que alcance este equipo por la red puede hablar con ella</translation>
    </message>
    <message>
        <source>atendendo em %1</source>
        <translation>escuchando en %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lê e grava a configuração de uma central de alarme, cadastra seus sensores RF, atualiza seu firmware e acompanha seus diagnósticos, por uma porta serial.</source>
        <translation>Lee y graba la configuración de un panel de alarma, registra sus sensores RF, actualiza su firmware y sigue sus diagnósticos, por un puerto serie.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Abre uma central de software ao iniciar.</source>
        <translation>Abre un panel de software al iniciar.</translation>
    </message>
    <message>
        <source>Acrescenta cada quadro, nos dois sentidos, ao ARQUIVO.</source>
        <translation>Agrega cada trama, en ambos sentidos, al ARCHIVO.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@servidor/banco (padrão: $QUORVEL_LIBRARY, senão a última escolhida na janela, senão a do próprio usuário).</source>
        <translation>La biblioteca de paneles: un archivo SQLite o postgresql://usuario@servidor/base (por defecto: $QUORVEL_LIBRARY, si no la última elegida en la ventana, si no la del propio usuario).</translation>
    </message>
    <message>
        <source>BIBLIOTECA</source>
        <translation>BIBLIOTECA</translation>
    </message>
    <message>
        <source>O idioma: pt_BR, es ou en (padrão: o escolhido em &quot;Idioma&quot;, senão o do sistema).</source>
        <translation>El idioma: pt_BR, es o en (por defecto: el elegido en &quot;Idioma&quot;, si no el del sistema).</translation>
    </message>
    <message>
        <source>IDIOMA</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>As portas de rede não foram guardadas nas configurações (%1); elas valem até o Quorvel ser fechado.</source>
        <translation>Los puertos de red no se guardaron en la configuración (%1); valen hasta que se cierre Quorvel.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>COMANDO RECEBIDO COM SUCESSO</source>
        <translation>COMANDO RECIBIDO CON ÉXITO</translation>
    </message>
    <message>
        <source>ERRO AO GRAVAR OS DADOS</source>
        <translation>ERROR AL GRABAR LOS DATOS</translation>
    </message>
    <message>
        <source>ERRO AO LER A CONFIGURAÇÃO</source>
        <translation>ERROR AL LEER LA CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO SENSOR RF CADASTRADO</source>
        <translation>CONFIGURACIÓN DE SENSOR RF REGISTRADO</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Porta: COM%1</source>
        <translation>Puerto: COM%1</translation>
    </message>
    <message>
        <source>Abrindo COM%1...</source>
        <translation>Abriendo COM%1...</translation>
    </message>
    <message>
        <source>Rastreamento interrompido: %1</source>
        <translation>Registro de tramas detenido: %1</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>o arquivo ou a pasta não existe</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>sem permissão de acesso</source>
        <translation>sin permiso de acceso</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no queda espacio libre en el disco</translation>
    </message>
    <message>
        <source>o disco é somente leitura</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>hay demasiados enlaces simbólicos en la ruta</translation>
    </message>
</context>
<context>
    <name>TFormAtualizacao</name>
    <message>
        <source>Atualização de firmware</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Abrir Arquivo</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Versão:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Progresso:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Arquivo BIN (*.bin)</source>
        <translation>Archivo BIN (*.bin)</translation>
    </message>
    <message>
        <source>Guardando a configuração da central na biblioteca…</source>
        <translation>Guardando la configuración de la central en la biblioteca…</translation>
    </message>
    <message>
        <source>nada foi guardado.</source>
        <translation>no se guardó nada.</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>A configuração da central não foi guardada na biblioteca. Atualizar o firmware mesmo assim?</source>
        <translation>La configuración de la central no se guardó en la biblioteca. ¿Actualizar el firmware de todos modos?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Atualização em progresso, cancelar para sair.</source>
        <translation>Actualización en curso: cancélela para salir.</translation>
    </message>
</context>
<context>
    <name>TFormCadastro</name>
    <message>
        <source>Cadastro novo sensor</source>
        <translation>Registro de nuevo sensor</translation>
    </message>
    <message>
        <source>Tipo de sensor a ser cadastrado:</source>
        <translation>Tipo de sensor a registrar:</translation>
    </message>
    <message>
        <source>Funções dos botões do chaveiro:</source>
        <translation>Funciones de los botones del llavero:</translation>
    </message>
    <message>
        <source>Botão %1:</source>
        <translation>Botón %1:</translation>
    </message>
    <message>
        <source>Numero da zona / ID usuário</source>
        <translation>Número de zona / ID de usuario</translation>
    </message>
    <message>
        <source>Zona:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Comandos:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TFormDebug</name>
    <message>
        <source>Senha usuário:</source>
        <translation>Clave de usuario:</translation>
    </message>
    <message>
        <source>Partição:</source>
        <translation>Partición:</translation>
    </message>
    <message>
        <source>Um</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Dois</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Tres</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Armar</source>
        <translation>Armar</translation>
    </message>
    <message>
        <source>Desarmar</source>
        <translation>Desarmar</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe e não é um arquivo de log da central: ele não foi alterado. Escolha outro nome.</source>
        <translation>El archivo &quot;%1&quot; ya existe y no es un archivo de registro de la central: no se modificó. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de log &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear el archivo de registro &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Salvar dados em arquivo:</source>
        <translation>Guardar datos en archivo:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nome do arquivo:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Não foi possível gravar no arquivo de log &quot;%1&quot;: %2. O registro foi interrompido; os dados já gravados foram mantidos.</source>
        <translation>No se pudo escribir en el archivo de registro &quot;%1&quot;: %2. El registro se detuvo; los datos ya escritos se conservaron.</translation>
    </message>
</context>
<context>
    <name>TFormPrincipal</name>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Atualização de firmware</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Número da porta serial inválido.</source>
        <translation>Número de puerto serie no válido.</translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a porta.</source>
        <translation>Error al intentar abrir el puerto.</translation>
    </message>
    <message>
        <source>Erro ao tentar fechar a porta.</source>
        <translation>Error al intentar cerrar el puerto.</translation>
    </message>
    <message>
        <source>A conexão de rede da porta COM%1 (%2) caiu. Confira a rede e o servidor serial, e abra a porta de novo.</source>
        <translation>La conexión de red del puerto COM%1 (%2) se cayó. Compruebe la red y el servidor serie, y abra el puerto de nuevo.</translation>
    </message>
</context>
<context>
    <name>TemperatureSensorPage</name>
    <message>
        <source>Numero do alerta:</source>
        <translation>Número de alerta:</translation>
    </message>
    <message>
        <source>(valor de 1 até 10)</source>
        <translation>(valor de 1 a 10)</translation>
    </message>
    <message>
        <source>Codigo unico do sensor:</source>
        <translation>Código único del sensor:</translation>
    </message>
    <message>
        <source>Negativa</source>
        <translation>Negativa</translation>
    </message>
    <message>
        <source>Tempo debounce:</source>
        <translation>Tiempo debounce:</translation>
    </message>
</context>
<context>
    <name>UpdateMachine</name>
    <message>
        <source>Inicializando bootloader</source>
        <translation>Iniciando el bootloader</translation>
    </message>
    <message>
        <source>Solicitando informação do equipamento</source>
        <translation>Solicitando información del equipo</translation>
    </message>
    <message>
        <source>Iniciando processo de atualização</source>
        <translation>Iniciando el proceso de actualización</translation>
    </message>
    <message>
        <source>Em processo de atualização</source>
        <translation>En proceso de actualización</translation>
    </message>
    <message>
        <source>Término do envio dos pacotes</source>
        <translation>Fin del envío de los paquetes</translation>
    </message>
    <message>
        <source>Erro gravação pacote recebido</source>
        <translation>Error al grabar un paquete recibido</translation>
    </message>
    <message>
        <source>Erro gravação versão antiga</source>
        <translation>Error al grabar la versión anterior</translation>
    </message>
    <message>
        <source>Erro gravação versão nova (CRC)</source>
        <translation>Error al grabar la versión nueva (CRC)</translation>
    </message>
    <message>
        <source>Versão nova OK</source>
        <translation>Versión nueva OK</translation>
    </message>
    <message>
        <source>Erro restaure da versão anterior</source>
        <translation>Error al restaurar la versión anterior</translation>
    </message>
    <message>
        <source>Erro de timeout serial</source>
        <translation>Error de tiempo de espera serie</translation>
    </message>
    <message>
        <source>Cancelando atualização</source>
        <translation>Cancelando la actualización</translation>
    </message>
    <message>
        <source>Erro na assinatura do firmware novo</source>
        <translation>Error en la firma del firmware nuevo</translation>
    </message>
    <message>
        <source>Pacote %1 de %2</source>
        <translation>Paquete %1 de %2</translation>
    </message>
    <message>
        <source>Porta serial não está aberta.</source>
        <translation>El puerto serie no está abierto.</translation>
    </message>
    <message>
        <source>Arquivo de atualização não é valido, tente abrir novamente.</source>
        <translation>El archivo de actualización no es válido; intente abrirlo de nuevo.</translation>
    </message>
    <message>
        <source>Erro ao enviar o comando de identificação.</source>
        <translation>Error al enviar el comando de identificación.</translation>
    </message>
    <message>
        <source>Erro ao enviar o comando de iniciar atualização.</source>
        <translation>Error al enviar el comando de inicio de actualización.</translation>
    </message>
    <message>
        <source>Atualização cancelada</source>
        <translation>Actualización cancelada</translation>
    </message>
    <message>
        <source>Atualização cancelada.</source>
        <translation>Actualización cancelada.</translation>
    </message>
    <message>
        <source>Erro sem resposta do equipamento.</source>
        <translation>Error: el equipo no responde.</translation>
    </message>
    <message>
        <source>Mensagem de ack do equipamento</source>
        <translation>Confirmación (ack) del equipo</translation>
    </message>
    <message>
        <source>Mensagem de nack do equipamento</source>
        <translation>Rechazo (nack) del equipo</translation>
    </message>
    <message>
        <source>Solicita pacote atualização</source>
        <translation>El equipo solicita un paquete de actualización</translation>
    </message>
    <message>
        <source>Erro no ID de firmware.</source>
        <translation>Error en el ID de firmware.</translation>
    </message>
    <message>
        <source>Erro no numero do pacote atual.</source>
        <translation>Error en el número del paquete actual.</translation>
    </message>
    <message>
        <source>Erro no pacote de dados.</source>
        <translation>Error en el paquete de datos.</translation>
    </message>
    <message>
        <source>Mensagem de confirmação da atualização</source>
        <translation>Confirmación de la actualización del equipo</translation>
    </message>
    <message>
        <source>Modelo de equipamento diferente da versão de firmware.</source>
        <translation>El modelo del equipo no coincide con la versión de firmware.</translation>
    </message>
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>(até 39 caracteres)</source>
        <translation>(hasta 39 caracteres)</translation>
    </message>
    <message>
        <source>Nome da rede (SSID):</source>
        <translation>Nombre de la red (SSID):</translation>
    </message>
    <message>
        <source>Senha da rede:</source>
        <translation>Contraseña de la red:</translation>
    </message>
</context>
</TS>
