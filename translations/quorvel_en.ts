<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quorvel for aberto.</source>
        <translation>The language chosen applies from the next time Quorvel is started.</translation>
    </message>
    <message>
        <source>O painel de demonstração não pôde ser iniciado.</source>
        <translation>The demo panel could not be started.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang: &quot;%1&quot; não é um idioma da ferramenta (%2).</source>
        <translation>--lang: &quot;%1&quot; is not a language of the tool (%2).</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>PortMenu</name>
    <message>
        <source>Porta Serial</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Numero porta</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Portas de rede</source>
        <translation>Network ports</translation>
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
        <translation>before restore</translation>
    </message>
    <message>
        <source>antes de atualizar o firmware</source>
        <translation>before firmware update</translation>
    </message>
    <message>
        <source>importado</source>
        <translation>imported</translation>
    </message>
    <message>
        <source>desconhecido</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lê e grava a configuração de uma central de alarme, cadastra seus sensores RF, atualiza seu firmware e acompanha seus diagnósticos, por uma porta serial.</source>
        <translation>Read and write an alarm panel&apos;s configuration, enrol its RF sensors, update its firmware and watch its diagnostics, over a serial port.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Abre uma central de software ao iniciar.</source>
        <translation>Open a software panel at start.</translation>
    </message>
    <message>
        <source>Acrescenta cada quadro, nos dois sentidos, ao ARQUIVO.</source>
        <translation>Append every frame, both ways, to FILE.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@servidor/banco (padrão: $QUORVEL_LIBRARY, senão a última escolhida na janela, senão a do próprio usuário).</source>
        <translation>The panel library: a SQLite file or postgresql://user@host/db (default: $QUORVEL_LIBRARY, else the one chosen last in the window, else the user&apos;s own).</translation>
    </message>
    <message>
        <source>BIBLIOTECA</source>
        <translation>LIBRARY</translation>
    </message>
    <message>
        <source>O idioma: pt_BR, es ou en (padrão: o escolhido em &quot;Idioma&quot;, senão o do sistema).</source>
        <translation>The language: pt_BR, es or en (default: the one chosen in &quot;Language&quot;, else the system&apos;s).</translation>
    </message>
    <message>
        <source>IDIOMA</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>a porta de rede %1 das configurações foi ignorada: não é COMn = rfc2217:// ou socket://</source>
        <translation>network port %1 in the settings ignored: not COMn = rfc2217:// or socket://</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>COMANDO RECEBIDO COM SUCESSO</source>
        <translation>COMMAND RECEIVED SUCCESSFULLY</translation>
    </message>
    <message>
        <source>ERRO AO GRAVAR OS DADOS</source>
        <translation>ERROR WRITING THE DATA</translation>
    </message>
    <message>
        <source>ERRO AO LER A CONFIGURAÇÃO</source>
        <translation>ERROR READING THE CONFIGURATION</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO SENSOR RF CADASTRADO</source>
        <translation>ENROLLED RF SENSOR SETTINGS</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Porta: COM%1</source>
        <translation>Port: COM%1</translation>
    </message>
    <message>
        <source>Abrindo COM%1...</source>
        <translation>Opening COM%1...</translation>
    </message>
    <message>
        <source>Rastreamento interrompido: %1</source>
        <translation>Frame trace stopped: %1</translation>
    </message>
</context>
<context>
    <name>TFormPortasRede</name>
    <message>
        <source>use rfc2217:// ou socket://</source>
        <translation>use rfc2217:// or socket://</translation>
    </message>
    <message>
        <source>há um espaço no endereço</source>
        <translation>there is a space in the address</translation>
    </message>
    <message>
        <source>há um caractere de controle no endereço</source>
        <translation>there is a control character in the address</translation>
    </message>
    <message>
        <source>o endereço não leva usuário nem senha</source>
        <translation>the address takes no user or password</translation>
    </message>
    <message>
        <source>falta o host</source>
        <translation>the host is missing</translation>
    </message>
    <message>
        <source>o host não é um endereço IPv4, [IPv6] ou nome</source>
        <translation>the host is not an IPv4 address, [IPv6] address or name</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>the port is missing</translation>
    </message>
    <message>
        <source>a porta deve ser um número de 1 a 65535</source>
        <translation>the port must be a number from 1 to 65535</translation>
    </message>
    <message>
        <source>nada pode vir depois da porta</source>
        <translation>nothing may follow the port</translation>
    </message>
    <message>
        <source>Portas de rede</source>
        <translation>Network ports</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>rfc2217://host:porta ou socket://host:porta</source>
        <translation>rfc2217://host:port or socket://host:port</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Endereço de rede inválido: %1.</source>
        <translation>Invalid network address: %1.</translation>
    </message>
    <message>
        <source>A porta COM%1 já é a porta de rede %2. Remova-a antes.</source>
        <translation>COM%1 is already network port %2. Remove it first.</translation>
    </message>
    <message>
        <source>A porta COM%1 já é usada pelo dispositivo %2. Escolha outro número.</source>
        <translation>COM%1 is already used by device %2. Choose another number.</translation>
    </message>
</context>
<context>
    <name>TFormPrincipal</name>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Atualização de firmware</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Número da porta serial inválido.</source>
        <translation>Invalid serial port number.</translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a porta.</source>
        <translation>Error opening the port.</translation>
    </message>
    <message>
        <source>Erro ao tentar fechar a porta.</source>
        <translation>Error closing the port.</translation>
    </message>
</context>
</TS>
