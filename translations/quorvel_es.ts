<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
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
    <message>
        <source>a porta de rede %1 das configurações foi ignorada: não é COMn = rfc2217:// ou socket://</source>
        <translation>se ignoró el puerto de red %1 de la configuración: no es COMn = rfc2217:// o socket://</translation>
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
    <name>TFormPortasRede</name>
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
</context>
</TS>
