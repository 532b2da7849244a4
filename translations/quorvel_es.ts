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
    <name>NetworkPages</name>
    <message>
        <source>Campo vazio.</source>
        <translation>Campo vacío.</translation>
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
