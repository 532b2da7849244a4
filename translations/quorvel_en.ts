<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ActuatorPage</name>
    <message>
        <source>Ativado em terra (ligada = saida em terra / desligada = saida flutuante)</source>
        <translation>Active to ground (checked = output to ground / unchecked = floating output)</translation>
    </message>
    <message>
        <source>Desativado em float (ligada = saida flutuante / desligada = saida em terra)</source>
        <translation>Inactive floating (checked = floating output / unchecked = output to ground)</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Comum</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Tipo atuador %1:</source>
        <translation>Actuator %1 type:</translation>
    </message>
    <message>
        <source>Polaridade da sirene:</source>
        <translation>Siren polarity:</translation>
    </message>
    <message>
        <source>Sirene em terra (ligada = saida em terra / desligada = saida flutuante)</source>
        <translation>Siren to ground (checked = output to ground / unchecked = floating output)</translation>
    </message>
    <message>
        <source>Sirene em float (ligada = saida flutuante / desligada = saida em terra)</source>
        <translation>Siren floating (checked = floating output / unchecked = output to ground)</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(in seconds - 0 to 255)</translation>
    </message>
    <message>
        <source>Tempo de retardo para ligar:</source>
        <translation>Delay before switching on:</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Time on:</translation>
    </message>
    <message>
        <source>Tempo de repouso:</source>
        <translation>Time at rest:</translation>
    </message>
    <message>
        <source>Numero de repetições:</source>
        <translation>Number of repetitions:</translation>
    </message>
    <message>
        <source>(valor entre 0 a 255 - sendo que 255 = sempre)</source>
        <translation>(value 0 to 255 - 255 = always)</translation>
    </message>
    <message>
        <source>Polaridade atuador 1:</source>
        <translation>Actuator 1 polarity:</translation>
    </message>
    <message>
        <source>Polaridade atuador 2:</source>
        <translation>Actuator 2 polarity:</translation>
    </message>
    <message>
        <source>Polaridade buzzer:</source>
        <translation>Buzzer polarity:</translation>
    </message>
</context>
<context>
    <name>AlarmFunctionPage</name>
    <message>
        <source>Função alarme:</source>
        <translation>Alarm function:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Disabled</translation>
    </message>
</context>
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
    <name>BackupCompare</name>
    <message>
        <source>%1 · %2 · zona %3 · usuário %4 · botões %5, %6, %7</source>
        <translation>%1 · %2 · zone %3 · user %4 · buttons %5, %6, %7</translation>
    </message>
    <message>
        <source>%1 · %2 · zona %3 · usuário %4</source>
        <translation>%1 · %2 · zone %3 · user %4</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Bloco %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Sensor RF %1</source>
        <translation>RF sensor %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>faltam os seus bytes</source>
        <translation>its bytes are missing</translation>
    </message>
    <message>
        <source>os seus bytes não são pares hexadecimais separados por um espaço (no caractere %1)</source>
        <translation>its bytes are not hexadecimal pairs separated by single spaces (at character %1)</translation>
    </message>
    <message>
        <source>os sensores RF (&quot;rf&quot;) não são uma lista</source>
        <translation>the RF sensors (&quot;rf&quot;) are not a list</translation>
    </message>
    <message>
        <source>um sensor RF não tem posição de 1 a %1</source>
        <translation>an RF sensor has no slot from 1 to %1</translation>
    </message>
    <message>
        <source>sensor RF na posição %1: %2</source>
        <translation>RF sensor in slot %1: %2</translation>
    </message>
    <message>
        <source>os seus bytes não são %1 pares hexadecimais</source>
        <translation>its bytes are not %1 hexadecimal pairs</translation>
    </message>
    <message>
        <source>o serial %1 não é um serial válido (1 a %2)</source>
        <translation>serial %1 is not a valid serial (1 to %2)</translation>
    </message>
    <message>
        <source>o seu serial não confere com os seus bytes (edite os bytes)</source>
        <translation>its serial does not match its bytes (edit the bytes)</translation>
    </message>
    <message>
        <source>os seus campos não conferem com os seus bytes (edite os bytes, não os campos)</source>
        <translation>its fields do not match its bytes (edit the bytes, not the fields)</translation>
    </message>
    <message>
        <source>a posição aparece duas vezes</source>
        <translation>the slot appears twice</translation>
    </message>
    <message>
        <source>não é um arquivo JSON válido (%1 no byte %2): danificado ou truncado</source>
        <translation>not a valid JSON file (%1 at byte %2): damaged or truncated</translation>
    </message>
    <message>
        <source>não é um arquivo de cópia de configuração (o formato não é &quot;%1&quot;)</source>
        <translation>not a backup file (format is not &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>a versão %1 do formato da cópia não é suportada (esta ferramenta lê as versões %2 a %3)</source>
        <translation>backup format version %1 is not supported (this tool reads versions %2 to %3)</translation>
    </message>
    <message>
        <source>o modelo, a versão ou o serial da central falta ou está fora da faixa</source>
        <translation>the panel&apos;s model, version or serial is missing or out of range</translation>
    </message>
    <message>
        <source>a hora em que a cópia foi feita falta ou não é uma data</source>
        <translation>the time the backup was taken is missing or not a date</translation>
    </message>
    <message>
        <source>falta a lista de blocos</source>
        <translation>the list of blocks is missing</translation>
    </message>
    <message>
        <source>um bloco não tem um número válido</source>
        <translation>a block has no valid id</translation>
    </message>
    <message>
        <source>bloco %1: %2</source>
        <translation>block %1: %2</translation>
    </message>
    <message>
        <source>ele não tem bytes</source>
        <translation>it holds no bytes</translation>
    </message>
    <message>
        <source>os seus bytes começam com o número de outro bloco</source>
        <translation>its bytes start with another block id</translation>
    </message>
    <message>
        <source>ele aparece duas vezes</source>
        <translation>it appears twice</translation>
    </message>
    <message>
        <source>faltam blocos: %1 (arquivo truncado?)</source>
        <translation>blocks missing: %1 (truncated file?)</translation>
    </message>
    <message>
        <source>o bloco está vazio</source>
        <translation>the block is empty</translation>
    </message>
    <message>
        <source>o bloco %1 não é um bloco de configuração</source>
        <translation>block %1 is not a configuration block</translation>
    </message>
    <message>
        <source>o bloco %1 não pode ter %2 bytes</source>
        <translation>block %1 cannot be %2 bytes long</translation>
    </message>
    <message>
        <source>o bloco %1 do modelo %2 tem %3 bytes, não %4</source>
        <translation>block %1 of model %2 is %3 bytes long, not %4</translation>
    </message>
    <message>
        <source>os textos do bloco 6 não preenchem os seus %1 bytes</source>
        <translation>the texts of block 6 do not fill its %1 bytes</translation>
    </message>
</context>
<context>
    <name>BlockFields</name>
    <message>
        <source>TERRA</source>
        <translation>GROUND</translation>
    </message>
    <message>
        <source>FLUTUANTE</source>
        <translation>FLOATING</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Numero IP %1</source>
        <translation>IP address %1</translation>
    </message>
    <message>
        <source>Numero Porta %1</source>
        <translation>Port number %1</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling</source>
        <translation>Polling message interval</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling reduzido</source>
        <translation>Reduced polling message interval</translation>
    </message>
    <message>
        <source>Configuração da comunicação RF</source>
        <translation>RF communication setting</translation>
    </message>
    <message>
        <source>Configuração do cristal</source>
        <translation>Crystal setting</translation>
    </message>
    <message>
        <source>Nome da rede (SSID)</source>
        <translation>Network name (SSID)</translation>
    </message>
    <message>
        <source>Senha da rede</source>
        <translation>Network password</translation>
    </message>
    <message>
        <source>Tempo envio dados simcard</source>
        <translation>SIM card data interval</translation>
    </message>
    <message>
        <source>Tipo atuador %1</source>
        <translation>Actuator %1 type</translation>
    </message>
    <message>
        <source>Nível baixo</source>
        <translation>Low level</translation>
    </message>
    <message>
        <source>Flutuante</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Nível alto</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>Tipo sensor %1</source>
        <translation>Sensor %1 type</translation>
    </message>
    <message>
        <source>Polaridade sensor %1</source>
        <translation>Sensor %1 polarity</translation>
    </message>
    <message>
        <source>Regra sensor %1 (violação e restaure)</source>
        <translation>Sensor %1 rule (violation and restore)</translation>
    </message>
    <message>
        <source>Regra sensor %1 (central armada)</source>
        <translation>Sensor %1 rule (panel armed)</translation>
    </message>
    <message>
        <source>Debounce sensor %1</source>
        <translation>Sensor %1 debounce</translation>
    </message>
    <message>
        <source>Polaridade da sirene</source>
        <translation>Siren polarity</translation>
    </message>
    <message>
        <source>Tempo de retardo para ligar</source>
        <translation>Delay before switching on</translation>
    </message>
    <message>
        <source>Tempo de ativação</source>
        <translation>Time on</translation>
    </message>
    <message>
        <source>Tempo de repouso</source>
        <translation>Time at rest</translation>
    </message>
    <message>
        <source>Numero de repetições</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <source>Polaridade atuador %1</source>
        <translation>Actuator %1 polarity</translation>
    </message>
    <message>
        <source>Polaridade buzzer</source>
        <translation>Buzzer polarity</translation>
    </message>
    <message>
        <source>Contar tempo inicial para armar a central</source>
        <translation>Count the exit time before arming the panel</translation>
    </message>
    <message>
        <source>Executar dois bips na sirene ao armar</source>
        <translation>Two beeps on the siren when arming</translation>
    </message>
    <message>
        <source>Executar dois bips no buzzer ao armar</source>
        <translation>Two beeps on the buzzer when arming</translation>
    </message>
    <message>
        <source>Executar um bip na sirene ao desarmar</source>
        <translation>One beep on the siren when disarming</translation>
    </message>
    <message>
        <source>Executar um bip no buzzer ao desarmar</source>
        <translation>One beep on the buzzer when disarming</translation>
    </message>
    <message>
        <source>Tempo inicial armar</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Endereço teclado</source>
        <translation>Keypad address</translation>
    </message>
    <message>
        <source>Teclado %1</source>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>Partição teclado %1</source>
        <translation>Keypad %1 partition</translation>
    </message>
    <message>
        <source>Função cofre</source>
        <translation>Safe function</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Polaridade atuador</source>
        <translation>Actuator polarity</translation>
    </message>
    <message>
        <source>Ligado em FLUTUANTE</source>
        <translation>Wired FLOATING</translation>
    </message>
    <message>
        <source>Ligado em TERRA</source>
        <translation>Wired to GROUND</translation>
    </message>
    <message>
        <source>Temperatura máxima</source>
        <translation>Maximum temperature</translation>
    </message>
    <message>
        <source>Temperatura mínima</source>
        <translation>Minimum temperature</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. max.</source>
        <translation>Max. temp. debounce</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. min.</source>
        <translation>Min. temp. debounce</translation>
    </message>
    <message>
        <source>Tempo máximo cofre aberto</source>
        <translation>Longest time safe open</translation>
    </message>
    <message>
        <source>Função alarme</source>
        <translation>Alarm function</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Serial do sensor</source>
        <translation>Sensor serial</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Função botão 1</source>
        <translation>Button 1 function</translation>
    </message>
    <message>
        <source>Função botão 2</source>
        <translation>Button 2 function</translation>
    </message>
    <message>
        <source>Função botão 3</source>
        <translation>Button 3 function</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>BlockTitles</name>
    <message>
        <source>CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS</source>
        <translation>IP ADDRESSES AND PORTS SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO INTERVALO DE POLLING</source>
        <translation>POLLING INTERVAL SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO COMUNICAÇÃO RF</source>
        <translation>RF COMMUNICATION SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO REDE E SENHA WIFI</source>
        <translation>WIFI NETWORK AND PASSWORD SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ENVIO DADOS DO SIMCARD</source>
        <translation>SIM CARD DATA SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADORES</source>
        <translation>ACTUATOR SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO DOS SENSORES</source>
        <translation>SENSOR SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO SIRENE</source>
        <translation>SIREN SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADOR COMUM</source>
        <translation>COMMON ACTUATOR SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ATUADOR BUZZER</source>
        <translation>BUZZER ACTUATOR SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO REGRAS CENTRAL</source>
        <translation>PANEL RULES SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO ENDEREÇO TECLADO</source>
        <translation>KEYPAD ADDRESS SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO PARTIÇÃO TECLADO</source>
        <translation>KEYPAD PARTITION SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO FUNÇÃO COFRE</source>
        <translation>SAFE FUNCTION SETTINGS</translation>
    </message>
    <message>
        <source>CONFIGURAÇÃO FUNÇÃO ALARME</source>
        <translation>ALARM FUNCTION SETTINGS</translation>
    </message>
</context>
<context>
    <name>CliBackup</name>
    <message>
        <source>não foi possível ler %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 recusado: %2; nada foi gravado</source>
        <translation>%1 refused: %2; nothing was written</translation>
    </message>
    <message>
        <source>%1; nada foi gravado</source>
        <translation>%1; nothing was written</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; escolha um caminho gravável para um arquivo de backup novo ou existente</source>
        <translation>cannot write %1: %2; choose a writable path for a new or existing backup file</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; o arquivo ficou como estava, nada foi salvo</source>
        <translation>cannot write %1: %2; the file was left as it was, nothing was saved</translation>
    </message>
    <message>
        <source>Salvos %1 blocos e %2 sensores RF da central %3 em %4</source>
        <translation>Saved %1 blocks and %2 RF sensors of %3 to %4</translation>
    </message>
    <message>
        <source>Salvos %1 blocos da central %2 em %3</source>
        <translation>Saved %1 blocks of %2 to %3</translation>
    </message>
    <message>
        <source>%1 foi tirado de uma central do modelo %2 (%3); a central em %4 é do modelo %5 (%6); nada foi gravado</source>
        <translation>%1 was taken from a panel of model %2 (%3); the panel on %4 is model %5 (%6); nothing was written</translation>
    </message>
    <message>
        <source>%1 tem o %2 com %3 bytes; o da central tem %4 bytes; nada foi gravado</source>
        <translation>%1 holds %2 of %3 bytes; the panel&apos;s is %4 bytes long; nothing was written</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) antes de gravar %1</source>
        <translation>cancelled (Ctrl-C) before %1</translation>
    </message>
    <message>
        <source>a central recusou a gravação de %1</source>
        <translation>the panel refused writing %1</translation>
    </message>
    <message>
        <source>a central não respondeu à gravação de %1</source>
        <translation>the panel did not answer writing %1</translation>
    </message>
    <message>
        <source>%1 não foi lido de volta como gravado</source>
        <translation>%1 did not read back as written</translation>
    </message>
    <message>
        <source>A central já tem todos os blocos de %1</source>
        <translation>The panel already holds every block of %1</translation>
    </message>
    <message>
        <source>%1 tem %2 sensores RF; o restore não os grava: cadastre os sensores deste local na própria central</source>
        <translation>%1 holds %2 RF sensors; restore does not write them: enrol the sensors of this site on the panel itself</translation>
    </message>
    <message>
        <source>Gravaria %1</source>
        <translation>Would write %1</translation>
    </message>
    <message>
        <source>nada foi gravado</source>
        <translation>nothing was written</translation>
    </message>
    <message>
        <source>Gravado %1</source>
        <translation>Written %1</translation>
    </message>
    <message>
        <source>Não gravado %1</source>
        <translation>Not written %1</translation>
    </message>
    <message>
        <source>%1; rode o restore de novo para gravar o resto: ele grava só os blocos que ainda diferem</source>
        <translation>%1; run the restore again to write the rest: it writes only the blocks that still differ</translation>
    </message>
    <message>
        <source>%1; confira o cabo e rode o restore de novo: ele grava só os blocos que ainda diferem</source>
        <translation>%1; check the cable and run the restore again: it writes only the blocks that still differ</translation>
    </message>
    <message>
        <source>compare um arquivo com --port PORTA ou com um segundo arquivo, não com os dois</source>
        <translation>compare a file with --port PORT or with a second file, not both</translation>
    </message>
    <message>
        <source>Sensor RF da posição %1</source>
        <translation>RF sensor slot %1</translation>
    </message>
    <message>
        <source>Nenhuma diferença entre %1 e %2</source>
        <translation>No differences between %1 and %2</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) com a central já lida: %1 foi gravado inteiro antes de parar</source>
        <translation>cancelled (Ctrl-C) with the panel already read: %1 was written whole before stopping</translation>
    </message>
    <message>
        <source>diff: falta com o que comparar %1: dê --port PORTA ou um segundo arquivo</source>
        <translation>diff: nothing to compare %1 with: give --port PORT or a second file</translation>
    </message>
</context>
<context>
    <name>CliConnection</name>
    <message>
        <source>Ctrl-C: parando após a troca em curso; tecle Ctrl-C de novo para sair na hora</source>
        <translation>Ctrl-C: stopping after the current exchange; press Ctrl-C again to quit at once</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de rastreio %1: %2; escolha um caminho gravável</source>
        <translation>cannot open the trace file %1: %2; choose a writable path</translation>
    </message>
    <message>
        <source>rastreio interrompido: não foi possível gravar %1: %2</source>
        <translation>tracing stopped: cannot write %1: %2</translation>
    </message>
    <message>
        <source>informe a porta da central com --port (COM3, 3, o caminho de um dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA)</source>
        <translation>give the panel&apos;s port with --port (COM3, 3, a device path, rfc2217://HOST:PORT or socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>%1 não é um número de porta; use de COM1 a COM255</source>
        <translation>%1 is not a port number; use COM1 to COM255</translation>
    </message>
    <message>
        <source>o esquema não é rfc2217 nem socket</source>
        <translation>the scheme is neither rfc2217 nor socket</translation>
    </message>
    <message>
        <source>ele contém um espaço</source>
        <translation>it holds a blank</translation>
    </message>
    <message>
        <source>ele contém um caractere de controle</source>
        <translation>it holds a control character</translation>
    </message>
    <message>
        <source>falta o host</source>
        <translation>the host is missing</translation>
    </message>
    <message>
        <source>o host não é um endereço IPv4, um endereço [IPv6] nem um nome de host</source>
        <translation>the host is no IPv4 address, [IPv6] address or host name</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>the port is missing</translation>
    </message>
    <message>
        <source>a porta não é um número de 1 a 65535</source>
        <translation>the port is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>há algo depois da porta</source>
        <translation>something follows the port</translation>
    </message>
    <message>
        <source>um arquivo comum</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>uma pasta</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>um FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>um socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>um dispositivo que não é um terminal</source>
        <translation>a device that is no terminal</translation>
    </message>
    <message>
        <source>algo que não é um dispositivo de caracteres</source>
        <translation>not a character device</translation>
    </message>
    <message>
        <source>porta %1 não encontrada; ligue o cabo da central, ou liste as portas com &quot;quorvel-cli ports&quot;</source>
        <translation>port %1 not found; plug the panel&apos;s cable in, or list the ports with &quot;quorvel-cli ports&quot;</translation>
    </message>
    <message>
        <source>%1 não é uma porta serial (é %2); informe a porta da central</source>
        <translation>%1 is not a serial port (it is %2); give the panel&apos;s port</translation>
    </message>
    <message>
        <source>não foi possível abrir %1; feche qualquer outro programa que a use e tente de novo</source>
        <translation>cannot open %1; close any other program using it and try again</translation>
    </message>
    <message>
        <source>a COM-PORT-OPTION (RFC 2217)</source>
        <translation>the COM-PORT-OPTION (RFC 2217)</translation>
    </message>
    <message>
        <source>a velocidade de %1 bit/s</source>
        <translation>the baud rate %1 bit/s</translation>
    </message>
    <message>
        <source>o tamanho de dados %1</source>
        <translation>the data size %1</translation>
    </message>
    <message>
        <source>sem paridade</source>
        <translation>no parity</translation>
    </message>
    <message>
        <source>%1 bit de parada</source>
        <translation>%1 stop bit</translation>
    </message>
    <message>
        <source>não foi possível abrir %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>o host de %1 não foi encontrado (%2); confira o endereço</source>
        <translation>cannot find the host of %1 (%2); check the address</translation>
    </message>
    <message>
        <source>nada atende em %1 (conexão recusada); confira o endereço e se o servidor serial está rodando</source>
        <translation>nothing listens at %1 (connection refused); check the address and that the serial server runs</translation>
    </message>
    <message>
        <source>sem resposta de %1 em %2 s; confira o endereço, a rede e se o servidor serial está rodando</source>
        <translation>no answer from %1 within %2 s; check the address, the network and that the serial server runs</translation>
    </message>
    <message>
        <source>não foi possível conectar a %1: %2</source>
        <translation>cannot connect to %1: %2</translation>
    </message>
    <message>
        <source>o servidor em %1 fechou a conexão enquanto a linha era configurada; outro cliente pode estar usando a porta</source>
        <translation>the server at %1 closed the connection while the line was set up; another client may be using the port</translation>
    </message>
    <message>
        <source>o servidor em %1 não respondeu %2 em %3 s</source>
        <translation>the server at %1 did not answer %2 within %3 s</translation>
    </message>
    <message>
        <source>o servidor em %1 recusou %2 (ele configurou %3)</source>
        <translation>the server at %1 refused %2 (it set %3)</translation>
    </message>
    <message>
        <source>o servidor em %1 recusou %2</source>
        <translation>the server at %1 refused %2</translation>
    </message>
    <message>
        <source>%1; escolha outra --speed</source>
        <translation>%1; choose another --speed</translation>
    </message>
    <message>
        <source>%1; se for um conversor em modo TCP puro, use socket://</source>
        <translation>%1; if it is a converter in raw TCP mode, use socket:// instead</translation>
    </message>
    <message>
        <source>a velocidade %1 não é uma de 9600, 19200, 38400, 57600, 115200</source>
        <translation>speed %1 is not one of 9600, 19200, 38400, 57600, 115200</translation>
    </message>
    <message>
        <source>nenhuma central respondeu em %1 a %2 bit/s; confira o cabo, a alimentação da central e a --speed</source>
        <translation>no panel answered on %1 at %2 bit/s; check the cable, the panel&apos;s power and --speed</translation>
    </message>
    <message>
        <source>a central em %1 é do modelo %2, que esta ferramenta não configura</source>
        <translation>the panel on %1 is model %2, which this tool does not configure</translation>
    </message>
    <message>
        <source>%1 não pode ser usada enquanto sua entrada %2 é ignorada; aponte-a para o dispositivo serial da central, ou apague-a</source>
        <translation>%1 cannot be used while its entry %2 is ignored; link it to the panel&apos;s serial device, or remove it</translation>
    </message>
    <message>
        <source>sem permissão para abrir %1 (pertence ao grupo &quot;%2&quot;); entre nesse grupo com &quot;sudo usermod -aG %2 $USER&quot; e faça login de novo</source>
        <translation>no permission to open %1 (owned by group &quot;%2&quot;); join that group with &quot;sudo usermod -aG %2 $USER&quot;, then log in again</translation>
    </message>
    <message>
        <source>depois de rfc2217 ou socket vem ://</source>
        <translation>rfc2217 or socket is followed by ://</translation>
    </message>
    <message>
        <source>a porta &quot;%1&quot; contém um caractere de controle; informe a porta da central</source>
        <translation>the port &quot;%1&quot; holds a control character; give the panel&apos;s port</translation>
    </message>
    <message>
        <source>ele traz um usuário ou uma senha (…@): a ligação não leva credenciais</source>
        <translation>it holds a user name or a password (…@): the link carries no credentials</translation>
    </message>
    <message>
        <source>escreva rfc2217://HOST:PORTA ou socket://HOST:PORTA (um host IPv6 entre colchetes)</source>
        <translation>write rfc2217://HOST:PORT or socket://HOST:PORT (an IPv6 host in brackets)</translation>
    </message>
    <message>
        <source>o endereço de --port não é uma porta de rede: %1; %2</source>
        <translation>the address of --port is not a network port: %1; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma porta de rede: %2; %3</source>
        <translation>&quot;%1&quot; is not a network port: %2; %3</translation>
    </message>
    <message>
        <source>o servidor em %1 mandou mais de %2 KiB sem concluir a configuração da linha; confira se o endereço é o de um servidor serial</source>
        <translation>the server at %1 sent more than %2 KiB without finishing the line&apos;s setup; check that the address is a serial server&apos;s</translation>
    </message>
    <message>
        <source>o servidor em %1 fechou a conexão antes que a central respondesse; outro cliente pode estar usando a porta</source>
        <translation>the server at %1 closed the connection before the panel answered; another client may be using the port</translation>
    </message>
</context>
<context>
    <name>CliEnrol</name>
    <message>
        <source>a central não começou a escutar; confira o cabo e a central, depois rode o enrol de novo</source>
        <translation>the panel did not start listening; check the cable and the panel, then run enrol again</translation>
    </message>
    <message>
        <source>nenhum sensor transmitiu em 60 segundos; rode o enrol de novo e acione o sensor duas vezes quando a central estiver escutando</source>
        <translation>no sensor transmitted within 60 seconds; run enrol again and trigger the sensor twice once the panel listens</translation>
    </message>
    <message>
        <source>dois sensores diferentes transmitiram; rode o enrol de novo e acione o mesmo sensor duas vezes</source>
        <translation>two different sensors transmitted; run enrol again and trigger the same sensor twice</translation>
    </message>
    <message>
        <source>a central não aceitou o registro do sensor; confira se a tabela dela tem uma posição livre e rode o enrol de novo</source>
        <translation>the panel did not take the sensor&apos;s record; check that its table has a free slot and run enrol again</translation>
    </message>
    <message>
        <source>informe o tipo do sensor com --kind pir, door ou fob</source>
        <translation>give the sensor&apos;s kind with --kind pir, door or fob</translation>
    </message>
    <message>
        <source>informe a zona do sensor com --zone (de 5 a 65535)</source>
        <translation>give the sensor&apos;s zone with --zone (5 to 65535)</translation>
    </message>
    <message>
        <source>a zona %1 não é um número de 5 a 65535</source>
        <translation>zone %1 is not a number from 5 to 65535</translation>
    </message>
    <message>
        <source>o usuário %1 não é um número de 1 a 65535</source>
        <translation>user %1 is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>só um controle remoto (--kind fob) tem botões</source>
        <translation>only a key fob (--kind fob) has buttons</translation>
    </message>
    <message>
        <source>um controle remoto tem três botões</source>
        <translation>a key fob has three buttons</translation>
    </message>
    <message>
        <source>botão %1: &quot;%2&quot; não é um de %3</source>
        <translation>button %1: &quot;%2&quot; is not one of %3</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante o cadastro; reconecte o cabo e rode o enrol de novo</source>
        <translation>the port %1 failed during the enrolment; reconnect the cable and run enrol again</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C); a central parou de escutar e nenhum sensor foi cadastrado</source>
        <translation>cancelled (Ctrl-C); the panel stopped listening and no sensor was enrolled</translation>
    </message>
</context>
<context>
    <name>CliFlash</name>
    <message>
        <source>antes de qualquer pacote ser pedido</source>
        <translation>before any packet was asked for</translation>
    </message>
    <message>
        <source>no pacote %1 de %2</source>
        <translation>at packet %1 of %2</translation>
    </message>
    <message>
        <source>A central pode ter ficado no bootloader sem um firmware que funcione: mantenha-a alimentada, confira o cabo e rode o flash de novo.</source>
        <translation>The panel may be left in its bootloader without a working firmware: keep it powered, check the cable and run flash again.</translation>
    </message>
    <message>
        <source>Você cancelou a atualização (Ctrl-C) %1. %2</source>
        <translation>You cancelled the update (Ctrl-C) %1. %2</translation>
    </message>
    <message>
        <source>A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi cancelada. %3</source>
        <translation>The panel asked for no new packet for %1 s %2, so the update was cancelled. %3</translation>
    </message>
    <message>
        <source>A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi cancelada e a central não respondeu ao cancelamento. %3</source>
        <translation>The panel asked for no new packet for %1 s %2, so the update was cancelled and the panel did not answer the cancel. %3</translation>
    </message>
    <message>
        <source>Nada da imagem foi enviado. A central pode estar esperando no bootloader: confira o cabo, a alimentação da central e a --speed, depois rode o flash de novo.</source>
        <translation>Nothing of the image was sent. The panel may be waiting in its bootloader: check the cable, the panel&apos;s power and --speed, then run flash again.</translation>
    </message>
    <message>
        <source>O bootloader da central encerrou a atualização %1. %2</source>
        <translation>The panel&apos;s bootloader ended the update %1. %2</translation>
    </message>
    <message>
        <source>%1 recusado: não tem pacotes, então não há firmware nele. Nada foi enviado à central; escolha um arquivo de imagem inteiro.</source>
        <translation>%1 refused: it holds no packets, so there is no firmware in it. Nothing was sent to the panel; choose a whole image file.</translation>
    </message>
    <message>
        <source>Arquivo: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Modelo: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Versão: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packets</translation>
    </message>
    <message>
        <source>Ctrl-C: cancelando a atualização com a central; tecle Ctrl-C de novo para sair na hora.</source>
        <translation>Ctrl-C: cancelling the update with the panel; press Ctrl-C again to quit at once.</translation>
    </message>
    <message>
        <source>%1 recusado: %2 Nada foi enviado à central; escolha um arquivo de imagem inteiro, feito para o modelo da central.</source>
        <translation>%1 refused: %2 Nothing was sent to the panel; choose a whole image file made for the panel&apos;s model.</translation>
    </message>
    <message>
        <source>%1 %2 é uma imagem para o modelo %3 (%4); a central em %5 é do modelo %6 (%7). Nada foi enviado; escolha a imagem feita para o modelo desta central.</source>
        <translation>%1 %2 is an image for model %3 (%4); the panel on %5 is model %6 (%7). Nothing was sent; choose the image made for this panel&apos;s model.</translation>
    </message>
    <message>
        <source>Atualizaria a central em %1, %2, para a versão %3 com %4 pacotes; nada que altere a central foi enviado.</source>
        <translation>Would update the panel on %1, %2, to version %3 with %4 packets; nothing was sent that changes the panel.</translation>
    </message>
    <message>
        <source>Lendo</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>cancelado enquanto a central era lida; nada foi enviado</source>
        <translation>cancelled while the panel was read; nothing was sent</translation>
    </message>
    <message>
        <source>a central não respondeu à identificação; confira o cabo e rode o comando de novo</source>
        <translation>the panel did not answer its identification; check the cable and run the command again</translation>
    </message>
    <message>
        <source>não foi possível ler a configuração da central; nada foi enviado</source>
        <translation>the panel&apos;s configuration could not be read; nothing was sent</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante a atualização, %2. A central pode ter ficado no bootloader: reconecte o cabo e rode o flash de novo.</source>
        <translation>the port %1 failed during the update, %2. The panel may be left in its bootloader: reconnect the cable and run flash again.</translation>
    </message>
    <message>
        <source>A central em %1 agora informa %2.</source>
        <translation>The panel on %1 now reports %2.</translation>
    </message>
    <message>
        <source>A central em %1 não respondeu desde então; confira a versão dela com &quot;quorvel-cli identify&quot;.</source>
        <translation>The panel on %1 has not answered since; check its version with &quot;quorvel-cli identify&quot;.</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>nenhuma porta serial encontrada</source>
        <translation>no serial ports found</translation>
    </message>
    <message>
        <source>Modelo: %1 (%2)
Versão: %3
Serial: %4
</source>
        <translation>Model:   %1 (%2)
Version: %3
Serial:  %4
</translation>
    </message>
    <message>
        <source>não foi possível ler %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; o(s) %3 registro(s) antes dele estão impressos acima</source>
        <translation>%1: %2; the %3 record(s) before it are printed above</translation>
    </message>
</context>
<context>
    <name>CliJob</name>
    <message>
        <source>Lendo</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>RF sensors</translation>
    </message>
    <message>
        <source>Gravando</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>sensor RF da posição %1</source>
        <translation>RF sensor slot %1</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C)</source>
        <translation>cancelled (Ctrl-C)</translation>
    </message>
    <message>
        <source>cancelado (Ctrl-C) antes de ler %1</source>
        <translation>cancelled (Ctrl-C) before %1</translation>
    </message>
    <message>
        <source>a porta %1 está fechada</source>
        <translation>the port %1 is closed</translation>
    </message>
    <message>
        <source>a central recusou a leitura de %1; confira o cabo e rode o comando de novo</source>
        <translation>the panel refused reading %1; check the cable and run the command again</translation>
    </message>
    <message>
        <source>a central não respondeu à leitura de %1; confira o cabo e rode o comando de novo</source>
        <translation>the panel did not answer reading %1; check the cable and run the command again</translation>
    </message>
    <message>
        <source>a central em %1 está ocupada com outro trabalho; espere ele terminar e rode o comando de novo</source>
        <translation>the panel on %1 is busy with another task; wait for it to finish and run the command again</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>não foi possível gravar %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>não foi possível gravar %1: %2; o arquivo ficou como estava</source>
        <translation>cannot write %1: %2; the file was left as it was</translation>
    </message>
    <message>
        <source>nenhuma central com o serial %1 na biblioteca %2</source>
        <translation>no panel with serial %1 in the library %2</translation>
    </message>
    <message>
        <source>nenhuma central na biblioteca %1</source>
        <translation>no panels in the library %1</translation>
    </message>
    <message>
        <source>informe só o serial da central, sem @N</source>
        <translation>give the panel&apos;s serial alone, without @N</translation>
    </message>
    <message>
        <source>a central %1 não está na biblioteca %2</source>
        <translation>panel %1 is not in the library %2</translation>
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
Model:     %2 (%3)
Version:   %4
Seen:      %5 to %6
Customer:  %7
Address:   %8
Notes:     %9
</translation>
    </message>
    <message>
        <source>Exportado %1 para %2</source>
        <translation>Exported %1 to %2</translation>
    </message>
    <message>
        <source>Importado %1 como %2@%3</source>
        <translation>Imported %1 as %2@%3</translation>
    </message>
    <message>
        <source>library edit aceita --customer, --address ou --notes</source>
        <translation>library edit takes --customer, --address or --notes</translation>
    </message>
    <message>
        <source>%1; nada foi alterado</source>
        <translation>%1; nothing was changed</translation>
    </message>
    <message>
        <source>Dados do cliente da central %1 salvos</source>
        <translation>Saved the customer fields of panel %1</translation>
    </message>
    <message>
        <source>library aceita: list [--search TEXTO], show SERIAL, export SERIAL[@N] ARQUIVO, import ARQUIVO, edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]</source>
        <translation>library takes: list [--search TEXT], show SERIAL, export SERIAL[@N] FILE, import FILE, edit SERIAL [--customer TEXT] [--address TEXT] [--notes TEXT]</translation>
    </message>
    <message>
        <source>informe o arquivo do relatório com -o ARQUIVO</source>
        <translation>give the report&apos;s file with -o FILE</translation>
    </message>
    <message>
        <source>um relatório em PDF precisa das bibliotecas gráficas; use --html</source>
        <translation>a PDF report needs the graphical libraries; use --html</translation>
    </message>
    <message>
        <source>a central %1 não tem instantâneo na biblioteca %2; tire um com backup</source>
        <translation>panel %1 has no snapshot in the library %2; take one with backup</translation>
    </message>
    <message>
        <source>a biblioteca %1 não tem o instantâneo %2</source>
        <translation>the library %1 holds no snapshot %2</translation>
    </message>
    <message>
        <source>Relatório de %1 gravado em %2 (%3 páginas)</source>
        <translation>Report of %1 written to %2 (%3 pages)</translation>
    </message>
    <message>
        <source>Relatório de %1 gravado em %2</source>
        <translation>Report of %1 written to %2</translation>
    </message>
    <message>
        <source>%1 é o instantâneo mais recente da central, tirado em %2 (%3)</source>
        <translation>%1 is the panel&apos;s newest snapshot, taken %2 (%3)</translation>
    </message>
    <message>
        <source>Ele não tem sensores RF; %1, tirado em %2, tem (o relatório diz isso)</source>
        <translation>It holds no RF sensors; %1, taken %2, has them (the report says so)</translation>
    </message>
    <message>
        <source>%1 instantâneo(s)</source>
        <translation>%1 snapshot(s)</translation>
    </message>
</context>
<context>
    <name>CliLibraryAccess</name>
    <message>
        <source>a biblioteca de centrais está desligada (--no-library)</source>
        <translation>the panel library is turned off (--no-library)</translation>
    </message>
    <message>
        <source>%1; a central não foi lida, nada foi gravado; use --no-library para seguir sem guardar a configuração da central na biblioteca</source>
        <translation>%1; the panel was not read, nothing was written; run with --no-library to go on without keeping the panel&apos;s configuration in the library</translation>
    </message>
    <message>
        <source>%1 foi salvo, mas a biblioteca não guardou nenhum instantâneo dele: %2</source>
        <translation>%1 was saved, but the library kept no snapshot of it: %2</translation>
    </message>
    <message>
        <source>%1; use --no-library para seguir sem guardar a configuração da central na biblioteca</source>
        <translation>%1; run with --no-library to go on without keeping the panel&apos;s configuration in the library</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>bloco %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>bloco %1 (%2)</source>
        <translation>block %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (block %2)</translation>
    </message>
    <message>
        <source>modelo %1 (%2), versão %3, serial %4</source>
        <translation>model %1 (%2), version %3, serial %4</translation>
    </message>
    <message>
        <source>a conexão com a porta %1 caiu: %2</source>
        <translation>the port %1 was lost: %2</translation>
    </message>
</context>
<context>
    <name>CliStatus</name>
    <message>
        <source>nenhuma aba de status &quot;%1&quot; com valores ao vivo; escolha uma de %2</source>
        <translation>no status page &quot;%1&quot; with live values; choose one of %2</translation>
    </message>
    <message>
        <source>a central não respondeu à página de status %1 (%2); confira o cabo e rode o comando de novo</source>
        <translation>the panel did not answer status page %1 (%2); check the cable and run the command again</translation>
    </message>
    <message>
        <source>Acompanhando &quot;%1&quot; da central %2 em %3; Ctrl-C para</source>
        <translation>Watching &quot;%1&quot; of %2 on %3; Ctrl-C stops</translation>
    </message>
    <message>
        <source>a porta %1 falhou durante o acompanhamento; reconecte o cabo e rode o comando de novo</source>
        <translation>the port %1 failed while watching; reconnect the cable and run the command again</translation>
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
        <translation>Commands:
  ports                                 the COM numbers and their devices
  identify --port PORT                  model, version and serial of the panel
  backup --port PORT FILE [--rf]        save every configuration block to FILE
                                        (--rf: the enrolled RF sensors too)
  restore --port PORT FILE [--dry-run]  write the blocks of FILE that differ
  diff FILE (--port PORT | FILE2) [--show-secrets]
                                        the fields that differ, block by block
  flash --port PORT IMAGE.bin [--dry-run]
                                        update the panel&apos;s firmware from an image file
                                        (--dry-run: check the image and the panel, send nothing)
  status --port PORT [--page NAME] [--watch]
                                        the diagnostic window&apos;s pages, field by field
                                        (--watch: poll as the window does, print each change
                                        until Ctrl-C)
  enrol --port PORT --kind pir|door|fob --zone Z [--user U] [--buttons F1,F2,F3]
                                        enrol an RF sensor as the enrolment window does
  log FILE                              a diagnostic log file as CSV
  library list [--search TEXT]          the panels of the library
  library show SERIAL                   a panel&apos;s fields and its snapshots
  library export SERIAL[@N] FILE        a snapshot (the latest, or number N) as a backup file
  library import FILE                   a backup file as a snapshot
  library edit SERIAL [--customer TEXT] [--address TEXT] [--notes TEXT]
                                        set a panel&apos;s customer fields (the others are kept)
  report SERIAL[@N] -o FILE [--html] [--show-secrets]
                                        the installation report of a snapshot (PDF, or HTML);
                                        without @N of the newest, named in what it prints
backup, restore and flash keep what the panel holds in the library (--no-library: not);
restore also takes SERIAL[@N], a snapshot of the library.
PORT is a COM number (COM3 or 3), a device path (/dev/ttyUSB0), or a serial line across
the network: rfc2217://HOST:PORT (a serial server that takes the line settings, such as
ser2net) or socket://HOST:PORT (a converter in raw TCP mode, its speed set on the converter);
an IPv6 HOST goes in brackets: rfc2217://[::1]:2217.
</translation>
    </message>
    <message>
        <source>%1 não aceita --%2
%3</source>
        <translation>%1 does not take --%2
%3</translation>
    </message>
    <message>
        <source>nenhum comando dado
%1</source>
        <translation>no command given
%1</translation>
    </message>
    <message>
        <source>Faz backup, restaura e compara a configuração de uma central de alarme; atualiza seu firmware; acompanha seu estado; cadastra seus sensores RF.</source>
        <translation>Back up, restore and compare an alarm panel&apos;s configuration; update its firmware; watch its status; enrol its RF sensors.</translation>
    </message>
    <message>
        <source>A porta da central: um número COM (COM3, 3), o caminho de um dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA.</source>
        <translation>The panel&apos;s port: a COM number (COM3, 3), a device path, rfc2217://HOST:PORT or socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>A velocidade da linha: 9600, 19200, 38400, 57600 ou 115200 (padrão).</source>
        <translation>The link speed: 9600, 19200, 38400, 57600 or 115200 (default).</translation>
    </message>
    <message>
        <source>BIT/S</source>
        <translation>BIT/S</translation>
    </message>
    <message>
        <source>Mostra os resultados em JSON, para scripts.</source>
        <translation>Print results as JSON, for scripts.</translation>
    </message>
    <message>
        <source>restore: lista os blocos que gravaria, não grava nada; flash: confere a imagem e a central, não envia nada.</source>
        <translation>restore: list the blocks it would write, write nothing; flash: check the image and the panel, send nothing.</translation>
    </message>
    <message>
        <source>backup: lê também os sensores RF cadastrados.</source>
        <translation>backup: read the enrolled RF sensors too.</translation>
    </message>
    <message>
        <source>Acrescenta cada quadro, nos dois sentidos, a ARQUIVO.</source>
        <translation>Append every frame, both ways, to FILE.</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>status: continua consultando como a janela e mostra cada mudança, até Ctrl-C.</source>
        <translation>status: keep polling as the window does and print each change, until Ctrl-C.</translation>
    </message>
    <message>
        <source>enrol: o tipo do sensor: pir, door ou fob.</source>
        <translation>enrol: the sensor&apos;s kind: pir, door or fob.</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>enrol: a zona do sensor, de 5 a 65535.</source>
        <translation>enrol: the sensor&apos;s zone, 5 to 65535.</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>enrol: o usuário do sensor, de 1 a 65535 (padrão 1).</source>
        <translation>enrol: the sensor&apos;s user, 1 to 65535 (default 1).</translation>
    </message>
    <message>
        <source>USUÁRIO</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>enrol: as funções dos botões F1,F2,F3 de um controle remoto, pelo nome como a janela as lista ou pela posição a partir de 1.</source>
        <translation>enrol: a key fob&apos;s button functions F1,F2,F3, by name as the window lists them or by place from 1.</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@host/banco (padrão: $QUORVEL_LIBRARY, senão a do próprio usuário).</source>
        <translation>The panel library: a SQLite file or postgresql://user@host/db (default: $QUORVEL_LIBRARY, else the user&apos;s own).</translation>
    </message>
    <message>
        <source>BIBLIOTECA</source>
        <translation>LIBRARY</translation>
    </message>
    <message>
        <source>backup, restore, flash: não guarda nada na biblioteca de centrais.</source>
        <translation>backup, restore, flash: keep nothing in the panel library.</translation>
    </message>
    <message>
        <source>library list: só as centrais cujo serial, cliente ou endereço contém TEXTO.</source>
        <translation>library list: only the panels whose serial, customer or address holds TEXT.</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>library edit: o nome do cliente (no máximo %1 caracteres).</source>
        <translation>library edit: the customer&apos;s name (at most %1 characters).</translation>
    </message>
    <message>
        <source>library edit: o endereço do local (no máximo %1 caracteres).</source>
        <translation>library edit: the site&apos;s address (at most %1 characters).</translation>
    </message>
    <message>
        <source>library edit: as observações do instalador (no máximo %1 caracteres).</source>
        <translation>library edit: the installer&apos;s notes (at most %1 characters).</translation>
    </message>
    <message>
        <source>report: o arquivo a gravar.</source>
        <translation>report: the file to write.</translation>
    </message>
    <message>
        <source>report: um arquivo HTML em vez de um PDF.</source>
        <translation>report: an HTML file instead of a PDF.</translation>
    </message>
    <message>
        <source>report, diff: mostra a senha do Wi-Fi (e os bytes do seu bloco) em vez de mascará-la.</source>
        <translation>report, diff: show the Wi-Fi password (and the bytes of its block) instead of masking it.</translation>
    </message>
    <message>
        <source>O idioma das mensagens: pt_BR, es ou en (padrão: o do ambiente, senão português).</source>
        <translation>The language of the messages: pt_BR, es or en (default: the environment&apos;s, else Portuguese).</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>comando</source>
        <translation>command</translation>
    </message>
    <message>
        <source>ports, identify, backup, restore, diff, flash, status, enrol, log, library ou report (abaixo).</source>
        <translation>ports, identify, backup, restore, diff, flash, status, enrol, log, library or report (below).</translation>
    </message>
    <message>
        <source>uso: quorvel-cli %1</source>
        <translation>usage: quorvel-cli %1</translation>
    </message>
    <message>
        <source>o ARQUIVO onde salvar o backup</source>
        <translation>the FILE to save the backup in</translation>
    </message>
    <message>
        <source>o ARQUIVO (ou SERIAL[@N]) a restaurar</source>
        <translation>the FILE (or SERIAL[@N]) to restore</translation>
    </message>
    <message>
        <source>o ARQUIVO a comparar</source>
        <translation>the FILE to compare</translation>
    </message>
    <message>
        <source>o arquivo de IMAGEM</source>
        <translation>the IMAGE file</translation>
    </message>
    <message>
        <source>o ARQUIVO de log</source>
        <translation>the log FILE</translation>
    </message>
    <message>
        <source>o SERIAL[@N] do relatório</source>
        <translation>the SERIAL[@N] of the report</translation>
    </message>
    <message>
        <source>o que fazer: list, show, export, import ou edit</source>
        <translation>what to do: list, show, export, import or edit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um comando; os comandos são %2 (veja quorvel-cli --help)</source>
        <translation>&quot;%1&quot; is not a command; the commands are %2 (see quorvel-cli --help)</translation>
    </message>
    <message>
        <source>%1: falta %2</source>
        <translation>%1: %2 is missing</translation>
    </message>
    <message>
        <source>%1: sobra o operando &quot;%2&quot;</source>
        <translation>%1: the operand &quot;%2&quot; is one too many</translation>
    </message>
    <message>
        <source>status: uma aba da janela de diagnóstico, pelo nome da aba em qualquer idioma da ferramenta (%1, ...).</source>
        <translation>status: one page of the diagnostic window, by its tab&apos;s name in any of the tool&apos;s languages (%1, ...).</translation>
    </message>
</context>
<context>
    <name>ConfigChoices</name>
    <message>
        <source>DESABILITADO</source>
        <translation>DISABLED</translation>
    </message>
    <message>
        <source>SIRENE</source>
        <translation>SIREN</translation>
    </message>
    <message>
        <source>COMUM</source>
        <translation>COMMON</translation>
    </message>
    <message>
        <source>TEMPERATURA</source>
        <translation>TEMPERATURE</translation>
    </message>
    <message>
        <source>BUZZER</source>
        <translation>BUZZER</translation>
    </message>
    <message>
        <source>COFRE</source>
        <translation>SAFE</translation>
    </message>
    <message>
        <source>Não Instalado</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Partição 1</source>
        <translation>Partition 1</translation>
    </message>
    <message>
        <source>Partição 2</source>
        <translation>Partition 2</translation>
    </message>
    <message>
        <source>Partição 3</source>
        <translation>Partition 3</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>ENABLED</translation>
    </message>
    <message>
        <source>BOTAO PANICO</source>
        <translation>PANIC BUTTON</translation>
    </message>
    <message>
        <source>PORTA</source>
        <translation>DOOR</translation>
    </message>
    <message>
        <source>HORIMETRO</source>
        <translation>HOUR METER</translation>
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
        <translation>VIBRATION</translation>
    </message>
</context>
<context>
    <name>ConfigNotebook</name>
    <message>
        <source>Outra central conectada (serial %1): os campos foram limpos.</source>
        <translation>Another panel connected (serial %1): the fields were cleared.</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Ler Config</source>
        <translation>Read Config</translation>
    </message>
    <message>
        <source>Editar Config</source>
        <translation>Edit Config</translation>
    </message>
    <message>
        <source>Gravar Config</source>
        <translation>Write Config</translation>
    </message>
    <message>
        <source>Limpar Campos</source>
        <translation>Clear Fields</translation>
    </message>
</context>
<context>
    <name>ConfigTabs</name>
    <message>
        <source>Número IP e Porta</source>
        <translation>IP Address and Port</translation>
    </message>
    <message>
        <source>Intervalo de polling</source>
        <translation>Polling interval</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>GPRS Modem</translation>
    </message>
    <message>
        <source>Enviar dados do simcard</source>
        <translation>Send SIM card data</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Comum</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>RF Sensors</translation>
    </message>
    <message>
        <source>Configuração RF</source>
        <translation>RF Settings</translation>
    </message>
    <message>
        <source>Regras central</source>
        <translation>Panel rules</translation>
    </message>
    <message>
        <source>Endereço teclado</source>
        <translation>Keypad address</translation>
    </message>
    <message>
        <source>Partição teclado</source>
        <translation>Keypad partition</translation>
    </message>
    <message>
        <source>Cofre</source>
        <translation>Safe</translation>
    </message>
    <message>
        <source>Função alarme</source>
        <translation>Alarm function</translation>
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
        <translation>Temperature sensor</translation>
    </message>
</context>
<context>
    <name>CustomerFields</name>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Salvar dados do cliente</source>
        <translation>Save customer details</translation>
    </message>
    <message>
        <source>As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não foram salvos.</source>
        <translation>The notes are %1 characters long; the most is %2. The customer&apos;s details were not saved.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Janeiro</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Fevereio</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Março</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Abril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Junho</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Julho</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Setembro</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Outubro</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembro</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezembro</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 de %3 de %4  -  %5</source>
        <translation>%1, %3 %2, %4  -  %5</translation>
    </message>
</context>
<context>
    <name>DebugFields</name>
    <message>
        <source>Temperatura S%1:</source>
        <translation>Temperature S%1:</translation>
    </message>
    <message>
        <source>Numero serial:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Status Teclado %1:</source>
        <translation>Keypad %1 status:</translation>
    </message>
    <message>
        <source>Config Teclado %1:</source>
        <translation>Keypad %1 setting:</translation>
    </message>
    <message>
        <source>Versão de hardware:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>Versão de firmware:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Número serial:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Quant. msg em log:</source>
        <translation>Messages in log:</translation>
    </message>
    <message>
        <source>Status da central:</source>
        <translation>Panel status:</translation>
    </message>
    <message>
        <source>Status da violação:</source>
        <translation>Tamper status:</translation>
    </message>
    <message>
        <source>Tempo armar central:</source>
        <translation>Panel arming time:</translation>
    </message>
    <message>
        <source>Origem arme alarme:</source>
        <translation>Arming source:</translation>
    </message>
    <message>
        <source>Número da zona:</source>
        <translation>Zone number:</translation>
    </message>
    <message>
        <source>Número do usuário:</source>
        <translation>User number:</translation>
    </message>
    <message>
        <source>Timestamp CPU:</source>
        <translation>CPU timestamp:</translation>
    </message>
    <message>
        <source>Estado modem:</source>
        <translation>Modem state:</translation>
    </message>
    <message>
        <source>Estado GPRS:</source>
        <translation>GPRS state:</translation>
    </message>
    <message>
        <source>Status do GPRS:</source>
        <translation>GPRS status:</translation>
    </message>
    <message>
        <source>Status do servidor:</source>
        <translation>Server status:</translation>
    </message>
    <message>
        <source>Status registro rede:</source>
        <translation>Network registration:</translation>
    </message>
    <message>
        <source>Nível de sinal (rssi):</source>
        <translation>Signal level (RSSI):</translation>
    </message>
    <message>
        <source>Nível de sinal (bar):</source>
        <translation>Signal level (bars):</translation>
    </message>
    <message>
        <source>Tentativas modem:</source>
        <translation>Modem attempts:</translation>
    </message>
    <message>
        <source>Falha discagem:</source>
        <translation>Dialling failures:</translation>
    </message>
    <message>
        <source>Led status modem:</source>
        <translation>Modem status LED:</translation>
    </message>
    <message>
        <source>Operadora utilizada:</source>
        <translation>Operator in use:</translation>
    </message>
    <message>
        <source>Operadora simcard:</source>
        <translation>SIM card operator:</translation>
    </message>
    <message>
        <source>Quantidade de APN:</source>
        <translation>APN count:</translation>
    </message>
    <message>
        <source>Tentativa conexão:</source>
        <translation>Connection attempts:</translation>
    </message>
    <message>
        <source>Número IP GPRS:</source>
        <translation>GPRS IP address:</translation>
    </message>
    <message>
        <source>Número do IMEI:</source>
        <translation>IMEI number:</translation>
    </message>
    <message>
        <source>Numero simcard:</source>
        <translation>SIM card number:</translation>
    </message>
    <message>
        <source>Estado modulo wifi:</source>
        <translation>Wi-Fi module state:</translation>
    </message>
    <message>
        <source>Conexão wifi ok:</source>
        <translation>Wi-Fi connected:</translation>
    </message>
    <message>
        <source>Configuração wifi:</source>
        <translation>Wi-Fi settings:</translation>
    </message>
    <message>
        <source>Numero local wifi:</source>
        <translation>Wi-Fi local address:</translation>
    </message>
    <message>
        <source>Msg TX pendente:</source>
        <translation>TX message pending:</translation>
    </message>
    <message>
        <source>Timer modulo wifi:</source>
        <translation>Wi-Fi module timer:</translation>
    </message>
    <message>
        <source>Timer ping wifi:</source>
        <translation>Wi-Fi ping timer:</translation>
    </message>
    <message>
        <source>Num seq mensagem:</source>
        <translation>Message sequence no.:</translation>
    </message>
    <message>
        <source>Num seq enviado:</source>
        <translation>Sent sequence no.:</translation>
    </message>
    <message>
        <source>Num seq recebido:</source>
        <translation>Received sequence no.:</translation>
    </message>
    <message>
        <source>Quant msg fila TX:</source>
        <translation>Messages in TX queue:</translation>
    </message>
    <message>
        <source>Quant msg fila RX:</source>
        <translation>Messages in RX queue:</translation>
    </message>
    <message>
        <source>Ptr fila TX poe:</source>
        <translation>TX queue put pointer:</translation>
    </message>
    <message>
        <source>Ptr fila TX tira:</source>
        <translation>TX queue take pointer:</translation>
    </message>
    <message>
        <source>Ptr fila RX poe:</source>
        <translation>RX queue put pointer:</translation>
    </message>
    <message>
        <source>Ptr fila RX tira:</source>
        <translation>RX queue take pointer:</translation>
    </message>
    <message>
        <source>Retrys envio nack:</source>
        <translation>Resends after NACK:</translation>
    </message>
    <message>
        <source>Tempo polling:</source>
        <translation>Polling time:</translation>
    </message>
    <message>
        <source>Tempo polling red.:</source>
        <translation>Reduced polling time:</translation>
    </message>
    <message>
        <source>Módulo RF Ok:</source>
        <translation>RF module OK:</translation>
    </message>
    <message>
        <source>Versão do RF:</source>
        <translation>RF version:</translation>
    </message>
    <message>
        <source>Total msg TX:</source>
        <translation>Total TX messages:</translation>
    </message>
    <message>
        <source>Total msg RX:</source>
        <translation>Total RX messages:</translation>
    </message>
    <message>
        <source>Status Ademco:</source>
        <translation>Ademco status:</translation>
    </message>
    <message>
        <source>Status P1 Ademco:</source>
        <translation>Ademco P1 status:</translation>
    </message>
    <message>
        <source>Display Ademco L1:</source>
        <translation>Ademco display L1:</translation>
    </message>
    <message>
        <source>Display Ademco L2:</source>
        <translation>Ademco display L2:</translation>
    </message>
    <message>
        <source>Status DSC 1:</source>
        <translation>DSC status 1:</translation>
    </message>
    <message>
        <source>Status DSC 2:</source>
        <translation>DSC status 2:</translation>
    </message>
    <message>
        <source>Memória cliente:</source>
        <translation>Customer account:</translation>
    </message>
    <message>
        <source>Número telefone:</source>
        <translation>Phone number:</translation>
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
        <translation>Alarm panel</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Sensores e atuadores</source>
        <translation>Sensors and actuators</translation>
    </message>
    <message>
        <source>Ibutton</source>
        <translation>iButton</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Dados erbs</source>
        <translation>Cell tower data</translation>
    </message>
    <message>
        <source>Consumo de dados</source>
        <translation>Data usage</translation>
    </message>
    <message>
        <source>Jammer</source>
        <translation>Jammer</translation>
    </message>
    <message>
        <source>Atualização remota</source>
        <translation>Remote update</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Backup celular</source>
        <translation>Cellular backup</translation>
    </message>
    <message>
        <source>Partições teclado</source>
        <translation>Keypad partitions</translation>
    </message>
</context>
<context>
    <name>DebugValues</name>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Não conectado</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Não registrado</source>
        <translation>Not registered</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>Procurando</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>Em roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Desconhecido</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Servidor Ok</source>
        <translation>Server OK</translation>
    </message>
    <message>
        <source>GPRS Ok (sem ack)</source>
        <translation>GPRS OK (no ack)</translation>
    </message>
    <message>
        <source>Operadora Ok (sem gprs)</source>
        <translation>Operator OK (no GPRS)</translation>
    </message>
    <message>
        <source>Sinal Baixo</source>
        <translation>Low signal</translation>
    </message>
    <message>
        <source>Sem Simcard</source>
        <translation>No SIM card</translation>
    </message>
    <message>
        <source>Modem Init</source>
        <translation>Modem starting</translation>
    </message>
    <message>
        <source>Modem erro HW</source>
        <translation>Modem hardware error</translation>
    </message>
    <message>
        <source>Simcard não registrado</source>
        <translation>SIM card not registered</translation>
    </message>
    <message>
        <source>Senha PIN</source>
        <translation>PIN required</translation>
    </message>
    <message>
        <source>Senha PUK</source>
        <translation>PUK required</translation>
    </message>
    <message>
        <source>Sem informação</source>
        <translation>No information</translation>
    </message>
    <message>
        <source>Armada</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Desarmada</source>
        <translation>Disarmed</translation>
    </message>
    <message>
        <source>Violada</source>
        <translation>Tampered</translation>
    </message>
    <message>
        <source>Não violada</source>
        <translation>Not tampered</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Setting up</translation>
    </message>
    <message>
        <source>Configuração Rede</source>
        <translation>Network set-up</translation>
    </message>
    <message>
        <source>Conexão Ativa</source>
        <translation>Connection active</translation>
    </message>
    <message>
        <source>Teste Ping</source>
        <translation>Ping test</translation>
    </message>
    <message>
        <source>Enviar Mensagem</source>
        <translation>Sending message</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnecting</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Erro Geral</source>
        <translation>General error</translation>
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
        <translation>Yes</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectada</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Armada parcial</source>
        <translation>Partially armed</translation>
    </message>
    <message>
        <source>Armando</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Não instalado</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Partição 1</source>
        <translation>Partition 1</translation>
    </message>
    <message>
        <source>Partição 2</source>
        <translation>Partition 2</translation>
    </message>
    <message>
        <source>Partição 3</source>
        <translation>Partition 3</translation>
    </message>
    <message>
        <source>Armada parc.</source>
        <translation>Part. armed</translation>
    </message>
    <message>
        <source>Defeito no sensor</source>
        <translation>Sensor fault</translation>
    </message>
    <message>
        <source>Não habilitado</source>
        <translation>Not enabled</translation>
    </message>
    <message>
        <source>Desconhecida</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1.%2 ºC</source>
        <translation>%1.%2 ºC</translation>
    </message>
</context>
<context>
    <name>DiagnosticLog</name>
    <message>
        <source>não é um log de diagnóstico (cabeçalho do arquivo ausente ou errado)</source>
        <translation>not a diagnostic log (file header missing or wrong)</translation>
    </message>
    <message>
        <source>a versão %1 do formato de log não é conhecida (esperada: %2)</source>
        <translation>log format version %1 is not known (expected %2)</translation>
    </message>
    <message>
        <source>o registro %1 está incompleto (o arquivo termina dentro do seu cabeçalho)</source>
        <translation>record %1 is cut short (the file ends inside its header)</translation>
    </message>
    <message>
        <source>o registro %1 está danificado (o tamanho dos dados, %2, passa de %3)</source>
        <translation>record %1 is damaged (payload length %2 is over %3)</translation>
    </message>
    <message>
        <source>o registro %1 está incompleto (o arquivo termina dentro dos seus dados)</source>
        <translation>record %1 is cut short (the file ends inside its payload)</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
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
        <translation>DNS number:</translation>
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
        <translation>(choose the DNS to set)</translation>
    </message>
    <message>
        <source>Nome do DNS:</source>
        <translation>DNS name:</translation>
    </message>
    <message>
        <source>(até 50 caracteres)</source>
        <translation>(up to 50 characters)</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Habilita atualização dos numeros IP via DNS:</source>
        <translation>Update the IP addresses through DNS:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Desabilitado</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Tempo de verificação do DNS:</source>
        <translation>DNS check interval:</translation>
    </message>
    <message>
        <source>(de 3600 até 2592000 segundos)</source>
        <translation>(3600 to 2592000 seconds)</translation>
    </message>
</context>
<context>
    <name>Enrolment</name>
    <message>
        <source>Nenhum tipo de sensor selecionado</source>
        <translation>No sensor type selected</translation>
    </message>
    <message>
        <source>Nenhuma zona configurada</source>
        <translation>No zone set</translation>
    </message>
    <message>
        <source>Iniciando o processo de cadastro</source>
        <translation>Starting the enrolment</translation>
    </message>
    <message>
        <source>Acione o sensor que deseja cadastrar</source>
        <translation>Trigger the sensor to enrol</translation>
    </message>
    <message>
        <source>Sem resposta do rastreador</source>
        <translation>No answer from the device</translation>
    </message>
    <message>
        <source>Sensor lido, acione novamente o mesmo sensor que deseja cadastrar</source>
        <translation>Sensor read, trigger the same sensor again to enrol it</translation>
    </message>
    <message>
        <source>Não leu nenhum sensor RF</source>
        <translation>No RF sensor was read</translation>
    </message>
    <message>
        <source>Serial lido: %1</source>
        <translation>Serial read: %1</translation>
    </message>
    <message>
        <source>Erro no numero serial lido</source>
        <translation>Error in the serial number read</translation>
    </message>
    <message>
        <source>Cadastro efetuado com sucesso</source>
        <translation>Sensor enrolled</translation>
    </message>
    <message>
        <source>Erro ao cadastrar o sensor</source>
        <translation>Error enrolling the sensor</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Erro ao tentar abrir o arquivo.</source>
        <translation>Error opening the file.</translation>
    </message>
    <message>
        <source>Erro ao ler os dados do arquivo.</source>
        <translation>Error reading the file&apos;s data.</translation>
    </message>
    <message>
        <source>Modelo de equipamento não suportado.</source>
        <translation>Device model not supported.</translation>
    </message>
    <message>
        <source>Erro na assinatura do arquivo.</source>
        <translation>The file&apos;s signature is wrong.</translation>
    </message>
    <message>
        <source>Erro ao ler os pacotes de dados.</source>
        <translation>Error reading the data packets.</translation>
    </message>
    <message>
        <source>Modelo de Hardware não suportado.</source>
        <translation>Hardware model not supported.</translation>
    </message>
    <message>
        <source>Data inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>Pacotes: %1</source>
        <translation>Packets: %1</translation>
    </message>
</context>
<context>
    <name>FrameTraceFile</name>
    <message>
        <source>a nota acima veio %1 vezes seguidas</source>
        <translation>the note above came %1 times in a row</translation>
    </message>
</context>
<context>
    <name>IbuttonPage</name>
    <message>
        <source>Numero ID Motorista:</source>
        <translation>Driver ID number:</translation>
    </message>
    <message>
        <source>(valor de 1 até 128)</source>
        <translation>(value 1 to 128)</translation>
    </message>
    <message>
        <source>Codigo único do ID:</source>
        <translation>Unique ID code:</translation>
    </message>
</context>
<context>
    <name>InfoPages</name>
    <message>
        <source>(A-F, a-f ou 0-9)</source>
        <translation>(A-F, a-f or 0-9)</translation>
    </message>
    <message>
        <source>(de 0 até 255 segundos)</source>
        <translation>(0 to 255 seconds)</translation>
    </message>
    <message>
        <source>Temperatura minima:</source>
        <translation>Minimum temperature:</translation>
    </message>
    <message>
        <source>Temperatura maxima:</source>
        <translation>Maximum temperature:</translation>
    </message>
    <message>
        <source>Tempo de deb. de restaure da temp. minima:</source>
        <translation>Min. temp. restore debounce:</translation>
    </message>
    <message>
        <source>Tempo de deb. de restaure da temp. maxima:</source>
        <translation>Max. temp. restore debounce:</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>pt-BR</source>
        <comment>the report&apos;s language, as HTML&apos;s lang names it</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>%1 (modelo %2) · Serial %3 · Firmware %4</source>
        <translation>%1 (model %2) · Serial %3 · Firmware %4</translation>
    </message>
    <message>
        <source>Quorvel %1 — %2 · Configuração de %3</source>
        <translation>Quorvel %1 — %2 · Configuration of %3</translation>
    </message>
    <message>
        <source>Esta configuração (%1), a mais recente, foi guardada automaticamente antes de uma restauração, sem os sensores RF. A configuração %2, lida em %3, tem os sensores RF.</source>
        <translation>This configuration (%1), the newest, was kept automatically before a restore, without the RF sensors. Configuration %2, read on %3, has the RF sensors.</translation>
    </message>
    <message>
        <source>Esta configuração (%1), a mais recente, foi guardada automaticamente antes de uma atualização de firmware, sem os sensores RF. A configuração %2, lida em %3, tem os sensores RF.</source>
        <translation>This configuration (%1), the newest, was kept automatically before a firmware update, without the RF sensors. Configuration %2, read on %3, has the RF sensors.</translation>
    </message>
    <message>
        <source>Relatório de instalação</source>
        <translation>Installation report</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Configuração lida em</source>
        <translation>Configuration read on</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>RF sensors</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Botão 1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>Botão 2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>Botão 3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>Nenhum sensor cadastrado.</source>
        <translation>No sensor enrolled.</translation>
    </message>
    <message>
        <source>Alterações desde a configuração anterior</source>
        <translation>Changes since the previous configuration</translation>
    </message>
    <message>
        <source>Comparada com a configuração lida em %1.</source>
        <translation>Compared with the configuration read on %1.</translation>
    </message>
    <message>
        <source>Onde</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Nenhuma alteração.</source>
        <translation>No changes.</translation>
    </message>
    <message>
        <source>Relatório de instalação %1</source>
        <translation>Installation report %1</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Relatorio_%1_%2.%3</source>
        <comment>the file name offered for a report: serial, date, extension</comment>
        <translation>Report_%1_%2.%3</translation>
    </message>
</context>
<context>
    <name>IpPortsPage</name>
    <message>
        <source>Numero IP %1:</source>
        <translation>IP address %1:</translation>
    </message>
    <message>
        <source>Numero Porta %1:</source>
        <translation>Port number %1:</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Endereço IP não válido para internet. Deseja gravar mesmo assim?</source>
        <translation>The IP address is not valid on the internet. Write it anyway?</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>A configuração da central não foi guardada na biblioteca: %1</source>
        <translation>The panel&apos;s configuration was not kept in the library: %1</translation>
    </message>
    <message>
        <source>Abra a porta serial da central antes.</source>
        <translation>Open the panel&apos;s serial port first.</translation>
    </message>
    <message>
        <source>A central não respondeu à identificação; verifique o cabo e a alimentação.</source>
        <translation>The panel did not answer the identification; check the cable and the power supply.</translation>
    </message>
    <message>
        <source>A central não respondeu à leitura do sensor RF %1; %2</source>
        <translation>The panel did not answer the reading of RF sensor %1; %2</translation>
    </message>
    <message>
        <source>A central não respondeu à leitura do bloco %1 (%2); %3</source>
        <translation>The panel did not answer the reading of block %1 (%2); %3</translation>
    </message>
    <message>
        <source>Outro trabalho está usando a central; %1</source>
        <translation>Another task is using the panel; %1</translation>
    </message>
</context>
<context>
    <name>KeypadAddressPage</name>
    <message>
        <source>Teclado %1</source>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Setting:</translation>
    </message>
</context>
<context>
    <name>KeypadPartitionPage</name>
    <message>
        <source>Teclado %1:</source>
        <translation>Keypad %1:</translation>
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
    <name>LibraryFile</name>
    <message>
        <source>usuário de número %1</source>
        <translation>user id %1</translation>
    </message>
    <message>
        <source>não é possível chegar à pasta %1 da biblioteca: %2</source>
        <translation>cannot reach the folder %1 of the library: %2</translation>
    </message>
    <message>
        <source>não é possível criar a pasta da biblioteca: %1 não é uma pasta</source>
        <translation>cannot make the folder of the library: %1 is not a folder</translation>
    </message>
    <message>
        <source>a pasta %1 da biblioteca pode ser alterada por outros usuários (modo %2): eles poderiam tirar a biblioteca do lugar; deixe-a só sua (chmod 700)</source>
        <translation>the folder %1 of the library may be changed by other users (mode %2): they could move the library away; make it yours alone (chmod 700)</translation>
    </message>
    <message>
        <source>não é possível criar a pasta %1 para a biblioteca: %2</source>
        <translation>cannot create the folder %1 for the library: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 pode ser lida por outros usuários (modo %2) e não pôde ficar privada: %3; ela não foi usada</source>
        <translation>the library %1 may be read by other users (mode %2) and could not be made private: %3; it was not used</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 pode ser lido por outros usuários (modo %2) e não pôde ficar privado: %3; ele não foi usado</source>
        <translation>the library&apos;s journal %1 may be read by other users (mode %2) and could not be made private: %3; it was not used</translation>
    </message>
    <message>
        <source>a biblioteca %1 podia ser lida ou gravada por outros usuários (modo %2); agora ela é só sua (modo %3)</source>
        <translation>the library %1 could be read or written by other users (mode %2); it is now private to you (mode %3)</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 podia ser lido ou gravado por outros usuários (modo %2); agora ele é só seu (modo %3)</source>
        <translation>the library&apos;s journal %1 could be read or written by other users (mode %2); it is now private to you (mode %3)</translation>
    </message>
    <message>
        <source>não é possível abrir a biblioteca %1: %2</source>
        <translation>cannot open the library %1: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada ou não é uma biblioteca; ela não foi alterada: tire-a do lugar e restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>the library %1 is damaged or is not a library; it was not changed: move it aside and restore it from a copy, or choose another library</translation>
    </message>
    <message>
        <source>não é possível criar a biblioteca %1: %2</source>
        <translation>cannot create the library %1: %2</translation>
    </message>
    <message>
        <source>a biblioteca %1 pertence a outro usuário (%2); ela não foi usada, para que nada seu vá para um arquivo que outra pessoa controla: escolha uma biblioteca sua</source>
        <translation>the library %1 belongs to another user (%2); it was not used, so that nothing of yours goes into a file someone else controls: choose a library of your own</translation>
    </message>
    <message>
        <source>não é possível verificar %1 ao lado da biblioteca: %2</source>
        <translation>cannot check %1 beside the library: %2</translation>
    </message>
    <message>
        <source>o arquivo %1 ao lado da biblioteca não é seu (ou não é um arquivo comum), e o SQLite o leria como parte da biblioteca; a biblioteca não foi usada: descubra quem o criou antes de tirá-lo do lugar</source>
        <translation>the file %1 beside the library is not yours (or not a plain file), and SQLite would read it as part of the library; the library was not used: find out who made it before you move it aside</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 é somente leitura (modo %2) e não pôde voltar a ser gravável: %3</source>
        <translation>the library&apos;s journal %1 is read-only (mode %2) and could not be made writable again: %3</translation>
    </message>
    <message>
        <source>o disco da biblioteca %1 é somente leitura</source>
        <translation>the disk that holds the library %1 is read-only</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca %1 é somente leitura (modo %2): torne-o gravável (chmod u+w) para guardar snapshots nele</source>
        <translation>the library file %1 is read-only (mode %2): make it writable (chmod u+w) to keep snapshots in it</translation>
    </message>
    <message>
        <source>a pasta %1 da biblioteca não pode ser gravada, e a biblioteca guarda o seu diário nela: torne-a gravável para guardar snapshots na biblioteca</source>
        <translation>the folder %1 of the library cannot be written, and the library keeps its journal there: make it writable to keep snapshots in the library</translation>
    </message>
</context>
<context>
    <name>LibraryLocation</name>
    <message>
        <source>a URL da biblioteca traz uma senha; coloque-a em ~/.pgpass (ou no arquivo que PGPASSFILE indica)</source>
        <translation>the library&apos;s URL carries a password; put it in ~/.pgpass (or the file PGPASSFILE names) instead</translation>
    </message>
    <message>
        <source>a URL da biblioteca não é uma URL PostgreSQL válida: %1</source>
        <translation>the library&apos;s URL is not a valid PostgreSQL URL: %1</translation>
    </message>
    <message>
        <source>o seu endereço IPv6 não tem o ] de fechamento</source>
        <translation>its IPv6 address has no closing ]</translation>
    </message>
    <message>
        <source>há texto depois do seu endereço IPv6</source>
        <translation>text follows its IPv6 address</translation>
    </message>
    <message>
        <source>a sua porta não é um número de 1 a 65535</source>
        <translation>its port is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>ela contém um espaço ou um caractere de controle</source>
        <translation>it holds a space or a control character</translation>
    </message>
    <message>
        <source>ela contém um fragmento (#)</source>
        <translation>it holds a fragment (#)</translation>
    </message>
    <message>
        <source>verifique o servidor, a porta e o nome do banco</source>
        <translation>check its host, port and database name</translation>
    </message>
    <message>
        <source>o nome do banco contém uma /</source>
        <translation>its database name holds a /</translation>
    </message>
    <message>
        <source>ela contém uma opção que a biblioteca não repassa (ela aceita: %1)</source>
        <translation>it holds an option the library does not pass on (it takes: %1)</translation>
    </message>
    <message>
        <source>o valor da opção &quot;%1&quot; contém um ; ou um caractere de controle</source>
        <translation>the value of the option &quot;%1&quot; holds a ; or a control character</translation>
    </message>
    <message>
        <source>nenhuma biblioteca indicada</source>
        <translation>no library given</translation>
    </message>
    <message>
        <source>o local da biblioteca começa com um esquema desconhecido &quot;%1://&quot;; indique o caminho de um arquivo ou uma URL postgresql://</source>
        <translation>the library&apos;s location starts with an unknown scheme &quot;%1://&quot;; give a file&apos;s path or a postgresql:// URL</translation>
    </message>
    <message>
        <source>%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria a biblioteca: escolha outro arquivo</source>
        <translation>%1 is the panel library&apos;s own file; writing there would destroy the library: choose another file</translation>
    </message>
</context>
<context>
    <name>LibraryPanelJobs</name>
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (block %2)</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>a leitura de volta não confere</source>
        <translation>the read-back does not match</translation>
    </message>
    <message>
        <source>a central recusou</source>
        <translation>the panel refused</translation>
    </message>
    <message>
        <source>sem resposta</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Identificando a central…</source>
        <translation>Identifying the panel…</translation>
    </message>
    <message>
        <source>Lendo os blocos de configuração…</source>
        <translation>Reading the configuration blocks…</translation>
    </message>
    <message>
        <source>Lendo os sensores RF…</source>
        <translation>Reading the RF sensors…</translation>
    </message>
    <message>
        <source>Guardando na biblioteca…</source>
        <translation>Keeping in the library…</translation>
    </message>
    <message>
        <source>Gravando os blocos na central…</source>
        <translation>Writing the blocks to the panel…</translation>
    </message>
    <message>
        <source>Salvar configuração da central</source>
        <translation>Save the panel&apos;s configuration</translation>
    </message>
    <message>
        <source>Incluir sensores RF</source>
        <translation>Include RF sensors</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Instalador:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Comparar com a central</source>
        <translation>Compare with the panel</translation>
    </message>
    <message>
        <source>Restaurar na central</source>
        <translation>Restore to the panel</translation>
    </message>
    <message>
        <source>Cancelando…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>A biblioteca não está aberta: escolha o local da biblioteca.</source>
        <translation>The library is not open: choose the library&apos;s location.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para compará-la com a central.</source>
        <translation>Select a configuration in the list to compare it with the panel.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para restaurá-la na central.</source>
        <translation>Select a configuration in the list to restore it to the panel.</translation>
    </message>
    <message>
        <source>Cancelado: nada foi guardado.</source>
        <translation>Cancelled: nothing was kept.</translation>
    </message>
    <message>
        <source>Cancelado.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>nada foi guardado.</source>
        <translation>nothing was kept.</translation>
    </message>
    <message>
        <source>Configuração da central %1 salva na biblioteca (nº %2).</source>
        <translation>Configuration of panel %1 saved in the library (no. %2).</translation>
    </message>
    <message>
        <source>Esta configuração é de uma central %1; a central conectada é %2. Nada foi gravado.</source>
        <translation>This configuration is of a %1 panel; the connected panel is %2. Nothing was written.</translation>
    </message>
    <message>
        <source>O bloco %1 desta configuração tem %2 bytes; o da central tem %3. Nada foi gravado.</source>
        <translation>Block %1 of this configuration has %2 bytes; the panel&apos;s has %3. Nothing was written.</translation>
    </message>
    <message>
        <source>A central já tem esta configuração; nada a gravar.</source>
        <translation>The panel already has this configuration; nothing to write.</translation>
    </message>
    <message>
        <source>Serão gravados na central %1 os blocos:
%2

A configuração atual da central será guardada antes na biblioteca.</source>
        <translation>These blocks will be written to panel %1:
%2

The panel&apos;s current configuration will be kept in the library first.</translation>
    </message>
    <message>
        <source> Os sensores RF não são restaurados.</source>
        <translation> The RF sensors are not restored.</translation>
    </message>
    <message>
        <source> Continuar?</source>
        <translation> Continue?</translation>
    </message>
    <message>
        <source>A configuração atual da central não foi guardada na biblioteca: %1. Nada foi gravado.</source>
        <translation>The panel&apos;s current configuration was not kept in the library: %1. Nothing was written.</translation>
    </message>
    <message>
        <source>Blocos gravados: %1. Não gravados: %2.</source>
        <translation>Blocks written: %1. Not written: %2.</translation>
    </message>
    <message>
        <source>Configuração restaurada na central. %1</source>
        <translation>Configuration restored to the panel. %1</translation>
    </message>
    <message>
        <source>A restauração parou no bloco %1 (%2). %3 Restaure de novo: só os blocos que ainda diferem são gravados.</source>
        <translation>The restore stopped at block %1 (%2). %3 Restore again: only the blocks that still differ are written.</translation>
    </message>
    <message>
        <source>Outro trabalho está usando a central; nada foi gravado.</source>
        <translation>Another task is using the panel; nothing was written.</translation>
    </message>
</context>
<context>
    <name>LibrarySchema</name>
    <message>
        <source>não é possível ler a biblioteca %1: %2; %3</source>
        <translation>cannot read the library %1: %2; %3</translation>
    </message>
    <message>
        <source>%1 tem outras tabelas e não é uma biblioteca de centrais; não foi alterado</source>
        <translation>%1 holds other tables and is not a panel library; it was not changed</translation>
    </message>
    <message>
        <source>não é possível ler a versão do esquema da biblioteca %1: %2; %3</source>
        <translation>cannot read the schema version of the library %1: %2; %3</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada: a sua tabela de versões está vazia, então não se sabe qual versão desta ferramenta a criou; ela não foi alterada: restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>the library %1 is damaged: its table of versions is empty, so it is not known which version of this tool made it; it was not changed: restore it from a copy, or choose another library</translation>
    </message>
    <message>
        <source>a biblioteca %1 foi criada por uma versão mais nova desta ferramenta (esquema %2; esta ferramenta conhece o %3): atualize a ferramenta; a biblioteca não foi alterada</source>
        <translation>the library %1 was made by a newer version of this tool (schema %2; this tool knows %3): update the tool; the library was not changed</translation>
    </message>
    <message>
        <source>a biblioteca %1 está danificada: a sua tabela de versões diz %2; ela não foi alterada: restaure-a de uma cópia, ou escolha outra biblioteca</source>
        <translation>the library %1 is damaged: its table of versions says %2; it was not changed: restore it from a copy, or choose another library</translation>
    </message>
    <message>
        <source>a biblioteca %1 está vazia e não pode ser gravada, então não pode virar uma biblioteca: torne-a gravável, ou escolha outra biblioteca</source>
        <translation>the library %1 is empty and cannot be written, so it cannot be made a library: make it writable, or choose another library</translation>
    </message>
    <message>
        <source>a biblioteca %1 foi criada por uma versão mais antiga desta ferramenta e precisa ser atualizada (esquema %2 para %3), mas não pode ser gravada: torne-a gravável e abra-a de novo; ela não foi alterada</source>
        <translation>the library %1 was made by an older version of this tool and must be brought up to date (schema %2 to %3), but it cannot be written: make it writable and open it again; it was not changed</translation>
    </message>
    <message>
        <source>não é possível atualizar a biblioteca %1 (esquema %2 para %3): %4; %5; ela não foi alterada</source>
        <translation>cannot bring the library %1 up to date (schema %2 to %3): %4; %5; it was not changed</translation>
    </message>
</context>
<context>
    <name>LibrarySql</name>
    <message>
        <source>o disco está cheio; libere espaço e tente de novo</source>
        <translation>the disk is full; free some space and try again</translation>
    </message>
    <message>
        <source>o disco da biblioteca está cheio (%1 livres); libere espaço e tente de novo</source>
        <translation>the disk that holds the library is full (%1 free); free some space and try again</translation>
    </message>
    <message>
        <source>outro programa está gravando na biblioteca; tente de novo</source>
        <translation>another program is writing to the library; try again</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca não pode ser gravado; verifique as suas permissões</source>
        <translation>the library file cannot be written; check its permissions</translation>
    </message>
    <message>
        <source>o arquivo da biblioteca está danificado ou não é uma biblioteca; tire-o do lugar e restaure-o de uma cópia</source>
        <translation>the library file is damaged or is not a library; move it aside and restore it from a copy</translation>
    </message>
    <message>
        <source>não foi possível ler ou gravar o disco; verifique o disco e tente de novo</source>
        <translation>the disk could not be read or written; check the disk and try again</translation>
    </message>
    <message>
        <source>verifique o arquivo da biblioteca e tente de novo</source>
        <translation>check the library file and try again</translation>
    </message>
    <message>
        <source>não é possível chegar ao servidor da biblioteca da equipe; verifique a rede e tente de novo</source>
        <translation>the team library&apos;s server cannot be reached; check the network and try again</translation>
    </message>
    <message>
        <source>o seu usuário do banco não tem permissão para isto; fale com o administrador da biblioteca</source>
        <translation>your database user may not do this; ask the library&apos;s administrator</translation>
    </message>
    <message>
        <source>o disco do servidor está cheio; fale com o administrador da biblioteca</source>
        <translation>the server&apos;s disk is full; ask the library&apos;s administrator</translation>
    </message>
    <message>
        <source>tente de novo; se continuar, fale com o administrador da biblioteca</source>
        <translation>try again; if it goes on, ask the library&apos;s administrator</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Biblioteca de centrais</source>
        <translation>Panel library</translation>
    </message>
    <message>
        <source>Biblioteca:</source>
        <translation>Library:</translation>
    </message>
    <message>
        <source>Um arquivo SQLite, ou postgresql://usuario@servidor/banco para a equipe (a senha fica em ~/.pgpass)</source>
        <translation>An SQLite file, or postgresql://user@server/database for the team (the password goes in ~/.pgpass)</translation>
    </message>
    <message>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Buscar por serial, cliente ou endereço</source>
        <translation>Search by serial, customer or address</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vista em</source>
        <translation>Seen on</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Sensores RF</source>
        <translation>RF sensors</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Selecione duas configurações para compará-las</source>
        <translation>Select two configurations to compare them</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Relatório…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Onde</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Biblioteca indisponível.</source>
        <translation>Library unavailable.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a biblioteca: %1</source>
        <translation>The library could not be opened: %1</translation>
    </message>
    <message>
        <source>Biblioteca neste computador: %1</source>
        <translation>Library on this computer: %1</translation>
    </message>
    <message>
        <source>Biblioteca da equipe: %1</source>
        <translation>Team library: %1</translation>
    </message>
    <message>
        <source>Local da biblioteca inválido: %1</source>
        <translation>Invalid library location: %1</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Os dados do cliente não foram salvos: %1</source>
        <translation>The customer&apos;s details were not saved: %1</translation>
    </message>
    <message>
        <source>Selecione duas configurações da lista para compará-las.</source>
        <translation>Select two configurations in the list to compare them.</translation>
    </message>
    <message>
        <source>Nº %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>a configuração nº %1</source>
        <translation>configuration no. %1</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>a central</source>
        <translation>the panel</translation>
    </message>
    <message>
        <source>Os sensores RF não foram comparados: %1 não os contém.</source>
        <translation>The RF sensors were not compared: %1 does not hold them.</translation>
    </message>
    <message>
        <source>As configurações são iguais.</source>
        <translation>The configurations are the same.</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para exportá-la.</source>
        <translation>Select a configuration in the list to export it.</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi gravado: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
    <message>
        <source>Cópia de configuração (*.json)</source>
        <translation>Configuration backup (*.json)</translation>
    </message>
    <message>
        <source>O arquivo %1 não foi importado: %2</source>
        <translation>The file %1 was not imported: %2</translation>
    </message>
    <message>
        <source>Selecione uma configuração da lista para o relatório.</source>
        <translation>Select a configuration in the list for the report.</translation>
    </message>
    <message>
        <source>A configuração não está mais na biblioteca.</source>
        <translation>The configuration is no longer in the library.</translation>
    </message>
    <message>
        <source>O relatório %1 não foi gravado: %2</source>
        <translation>The report %1 was not written: %2</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Relatório gravado em %1 (%2 páginas). Abrir agora?</source>
        <translation>Report written to %1 (%2 pages). Open it now?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Porta serial não está aberta.</source>
        <translation>The serial port is not open.</translation>
    </message>
    <message>
        <source>Equipamento não conectado.</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>Valor fora da faixa especificada.</source>
        <translation>Value out of the given range.</translation>
    </message>
    <message>
        <source>Erro ao tentar ler da porta.</source>
        <translation>Error reading from the port.</translation>
    </message>
    <message>
        <source>Erro ao tentar escrever na porta.</source>
        <translation>Error writing to the port.</translation>
    </message>
</context>
<context>
    <name>ModemPage</name>
    <message>
        <source>Regras jamming detection</source>
        <translation>Jamming detection rules</translation>
    </message>
    <message>
        <source>Nível jamming detection</source>
        <translation>Jamming detection level</translation>
    </message>
    <message>
        <source>Enviar dados do simcard</source>
        <translation>Send SIM card data</translation>
    </message>
    <message>
        <source>Senha PIN</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Dados ERB</source>
        <translation>Cell tower data</translation>
    </message>
    <message>
        <source>Tempo envio dados simcard:</source>
        <translation>SIM card data interval:</translation>
    </message>
    <message>
        <source>(em segundos - de 3600 até 23328000)</source>
        <translation>(in seconds - 3600 to 23328000)</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Setting:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>(senha de 0 até 9999)</source>
        <translation>(code 0 to 9999)</translation>
    </message>
    <message>
        <source>Senha pin para o simcard 1:</source>
        <translation>PIN code for SIM card 1:</translation>
    </message>
    <message>
        <source>Senha pin para o simcard 2:</source>
        <translation>PIN code for SIM card 2:</translation>
    </message>
    <message>
        <source>Ativar o PIN automaticamente:</source>
        <translation>Activate the PIN automatically:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Atenção: ao configurar a senha PIN errada vai  fazer com que o simcard seja bloqueado.</source>
        <translation>Warning: a wrong PIN code will lock the SIM card.</translation>
    </message>
    <message>
        <source>Uma vez bloqueado, somente com a senha PUK para o desbloqueio.</source>
        <translation>Once locked, only the PUK code unlocks it.</translation>
    </message>
    <message>
        <source>Enviar dados das ERBs:</source>
        <translation>Send cell tower data:</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Atenção: ao habilitar o envio dos dados das ERBs, terá um aumento de 70 bytes a cada mensagem</source>
        <translation>Warning: sending cell tower data adds 70 bytes to each message</translation>
    </message>
    <message>
        <source>de tracking e tracking em sleep (protocolo binário).</source>
        <translation>of tracking and tracking in sleep (binary protocol).</translation>
    </message>
</context>
<context>
    <name>NetworkLink</name>
    <message>
        <source>o servidor deixou mais de %1 KiB de respostas sem ler</source>
        <translation>the server left more than %1 KiB of answers unread</translation>
    </message>
    <message>
        <source>a conexão com %1 caiu: %2</source>
        <translation>the connection to %1 dropped: %2</translation>
    </message>
</context>
<context>
    <name>NetworkPages</name>
    <message>
        <source>Campo vazio.</source>
        <translation>Empty field.</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <source>o servidor desligou a COM-PORT-OPTION; as configurações da linha ficam como estavam</source>
        <translation>the server turned the COM-PORT-OPTION off; line settings stay as they were</translation>
    </message>
    <message>
        <source>o servidor recusou o modo binário vindo do cliente; os dados da linha vão como estão</source>
        <translation>the server refused binary mode from the client; line data goes as it is</translation>
    </message>
    <message>
        <source>o servidor recusou o modo binário para o cliente; os dados da linha vão como estão</source>
        <translation>the server refused binary mode to the client; line data goes as it is</translation>
    </message>
    <message>
        <source>o servidor respondeu à configuração de controle de fluxo com %1</source>
        <translation>the server answered the flow control setting with %1</translation>
    </message>
    <message>
        <source>o servidor configurou %1 bit/s, 8 bits de dados, sem paridade, 1 bit de parada</source>
        <translation>the server set %1 bit/s, 8 data bits, no parity, 1 stop bit</translation>
    </message>
    <message>
        <source>o servidor não respondeu à configuração de controle de fluxo; seguindo sem ela</source>
        <translation>the server has not answered the flow control setting; going on without it</translation>
    </message>
    <message>
        <source>o servidor agora informa a velocidade de %1 bit/s</source>
        <translation>the server now reports the baud rate %1 bit/s</translation>
    </message>
    <message>
        <source>o servidor agora informa o tamanho de dados %1</source>
        <translation>the server now reports the data size %1</translation>
    </message>
    <message>
        <source>o servidor agora informa a paridade %1</source>
        <translation>the server now reports the parity %1</translation>
    </message>
    <message>
        <source>o servidor agora informa o tamanho de parada %1</source>
        <translation>the server now reports the stop size %1</translation>
    </message>
    <message>
        <source>o servidor respondeu à configuração de controle de fluxo com %1, depois dos dados da linha</source>
        <translation>the server answered the flow control setting with %1, after line data</translation>
    </message>
</context>
<context>
    <name>NetworkPortSettings</name>
    <message>
        <source>a porta de rede %1 das configurações foi ignorada: não é COMn = rfc2217:// ou socket://</source>
        <translation>network port %1 in the settings ignored: not COMn = rfc2217:// or socket://</translation>
    </message>
</context>
<context>
    <name>NetworkPortsWindow</name>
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
        <source>rfc2217:// é um servidor serial que recebe a configuração da linha (no ser2net: accepter: telnet(rfc2217),tcp,4001); socket:// é um conversor em TCP puro, com a linha configurada nele (accepter: tcp,4001).</source>
        <translation>rfc2217:// is a serial server that takes the line&apos;s settings (in ser2net: accepter: telnet(rfc2217),tcp,4001); socket:// is a converter in raw TCP, with the line set up on it (accepter: tcp,4001).</translation>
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
    <name>PanelIdentity</name>
    <message>
        <source>Erro Modelo</source>
        <translation>Unknown model</translation>
    </message>
    <message>
        <source>Inválida</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>teste</source>
        <translation>test</translation>
    </message>
    <message>
        <source>oficial</source>
        <translation>official</translation>
    </message>
    <message>
        <source>Modelo: %1  -  Versão: %2  -  Serial: %3</source>
        <translation>Model: %1  -  Version: %2  -  Serial: %3</translation>
    </message>
</context>
<context>
    <name>PanelLibrary</name>
    <message>
        <source>o cliente tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>the customer is %1 characters long; at most %2 are kept</translation>
    </message>
    <message>
        <source>o endereço tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>the address is %1 characters long; at most %2 are kept</translation>
    </message>
    <message>
        <source>as observações têm %1 caracteres; no máximo %2 são guardados</source>
        <translation>the notes is %1 characters long; at most %2 are kept</translation>
    </message>
    <message>
        <source>%1 (biblioteca %2): %3</source>
        <translation>%1 (library %2): %3</translation>
    </message>
    <message>
        <source>esta instalação não tem o driver de banco %1; instale o pacote %2</source>
        <translation>this installation has no %1 database driver; install the package %2</translation>
    </message>
    <message>
        <source>não é possível abrir a biblioteca %1: %2</source>
        <translation>cannot open the library %1: %2</translation>
    </message>
    <message>
        <source>não é possível chegar à biblioteca da equipe %1: %2; verifique a URL, se o servidor está no ar e a sua senha em ~/.pgpass</source>
        <translation>cannot reach the team library %1: %2; check the URL, that the server runs, and your password in ~/.pgpass</translation>
    </message>
    <message>
        <source>a sua hora (%1) é anterior a %2: verifique a hora da cópia (&quot;taken&quot;) e o relógio do computador que a fez</source>
        <translation>its time (%1) is before %2: check the backup&apos;s time (&quot;taken&quot;) and the clock of the computer that took it</translation>
    </message>
    <message>
        <source>a sua hora (%1) está mais de um dia à frente do relógio deste computador (%2): verifique a hora da cópia (&quot;taken&quot;) e os relógios dos dois computadores</source>
        <translation>its time (%1) is more than a day after this computer&apos;s clock (%2): check the backup&apos;s time (&quot;taken&quot;) and the clocks of both computers</translation>
    </message>
    <message>
        <source>o nome de quem a fez tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>the name of who took it is %1 characters long; at most %2 are kept</translation>
    </message>
    <message>
        <source>a sua observação tem %1 caracteres; no máximo %2 são guardados</source>
        <translation>its note is %1 characters long; at most %2 are kept</translation>
    </message>
    <message>
        <source>não é possível registrar a central %1</source>
        <translation>cannot record panel %1</translation>
    </message>
    <message>
        <source>o snapshot da central %1 não foi guardado</source>
        <translation>the snapshot of panel %1 was not stored</translation>
    </message>
    <message>
        <source>a conexão com a biblioteca caiu (%1); não é possível chegar ao servidor da biblioteca da equipe: verifique a rede e salve de novo</source>
        <translation>the connection to the library was lost (%1); the team library&apos;s server cannot be reached: check the network and save again</translation>
    </message>
    <message>
        <source>não é possível listar as centrais</source>
        <translation>cannot list the panels</translation>
    </message>
    <message>
        <source>não é possível ler a central %1</source>
        <translation>cannot read panel %1</translation>
    </message>
    <message>
        <source>a biblioteca não pode guardar um snapshot</source>
        <translation>the library cannot keep a snapshot</translation>
    </message>
    <message>
        <source>o seu usuário do banco não tem permissão para adicionar snapshots; fale com o administrador da biblioteca</source>
        <translation>your database user may not add snapshots; ask the library&apos;s administrator</translation>
    </message>
    <message>
        <source>os campos da central %1 não foram salvos: %2</source>
        <translation>the fields of panel %1 were not saved: %2</translation>
    </message>
    <message>
        <source>não é possível salvar os campos da central %1</source>
        <translation>cannot save the fields of panel %1</translation>
    </message>
    <message>
        <source>a central %1 não está na biblioteca %2</source>
        <translation>panel %1 is not in the library %2</translation>
    </message>
    <message>
        <source>não é possível ler o histórico da central %1</source>
        <translation>cannot read the history of panel %1</translation>
    </message>
    <message>
        <source>não é possível ler o snapshot %1</source>
        <translation>cannot read snapshot %1</translation>
    </message>
    <message>
        <source>a biblioteca %1 não tem o snapshot %2</source>
        <translation>the library %1 holds no snapshot %2</translation>
    </message>
    <message>
        <source>o snapshot %1@%2 na biblioteca %3 está danificado: %4</source>
        <translation>snapshot %1@%2 in the library %3 is damaged: %4</translation>
    </message>
</context>
<context>
    <name>PanelRulesPage</name>
    <message>
        <source>Contar tempo inicial para armar a central</source>
        <translation>Count the exit time before arming the panel</translation>
    </message>
    <message>
        <source>Executar dois bips na sirene ao armar</source>
        <translation>Two beeps on the siren when arming</translation>
    </message>
    <message>
        <source>Executar dois bips no buzzer ao armar</source>
        <translation>Two beeps on the buzzer when arming</translation>
    </message>
    <message>
        <source>Executar um bip na sirene ao desarmar</source>
        <translation>One beep on the siren when disarming</translation>
    </message>
    <message>
        <source>Executar um bip no buzzer ao desarmar</source>
        <translation>One beep on the buzzer when disarming</translation>
    </message>
    <message>
        <source>Tempo inicial armar:</source>
        <translation>Exit time:</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(in seconds - 0 to 255)</translation>
    </message>
    <message>
        <source>Regras:</source>
        <translation>Rules:</translation>
    </message>
</context>
<context>
    <name>PollingPage</name>
    <message>
        <source>(em segundos - de 30 até 65535)</source>
        <translation>(in seconds - 30 to 65535)</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling:</source>
        <translation>Polling message interval:</translation>
    </message>
    <message>
        <source>Intervalo de envio msg polling reduzido:</source>
        <translation>Reduced polling message interval:</translation>
    </message>
</context>
<context>
    <name>PortFolder</name>
    <message>
        <source>Entrada %1 da pasta de portas ignorada: %2.</source>
        <translation>Entry %1 of the port folder ignored: %2.</translation>
    </message>
    <message>
        <source>não pode ser lido (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>leva a %1 (%2), não a um dispositivo</source>
        <translation>leads to %1 (%2), not to a device</translation>
    </message>
    <message>
        <source>a pasta %1 não pode ser examinada (%2)</source>
        <translation>the folder %1 cannot be examined (%2)</translation>
    </message>
    <message>
        <source>%1 não é uma pasta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>a pasta %1 pertence a outro usuário</source>
        <translation>the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>outros usuários podem escrever na pasta %1</source>
        <translation>other users may write in the folder %1</translation>
    </message>
    <message>
        <source>Pasta de portas ignorada: %1.</source>
        <translation>Port folder ignored: %1.</translation>
    </message>
    <message>
        <source>um arquivo comum</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>uma pasta</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>um FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>um socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>um dispositivo de bloco</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>um dispositivo que não é um terminal</source>
        <translation>a device that is not a terminal</translation>
    </message>
    <message>
        <source>algo que não é um dispositivo</source>
        <translation>something that is not a device</translation>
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
    <message>
        <source>%1 (rede)</source>
        <translation>%1 (network)</translation>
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
        <translation>usage: quorvel-image --model 37|51|56 --firmware-id V --packets N [--image-word W] [--lang %1] FILE
  --model M        model code of the panel the image is for
  --firmware-id V  version byte of the image, 0 to 255 (0x22 is V2.02)
  --packets N      number of packets, 1 to %2
  --image-word W   16-bit value announced at the start (default 256)
  --lang LANGUAGE  the language of the messages</translation>
    </message>
    <message>
        <source>só um arquivo de saída</source>
        <translation>only one output file</translation>
    </message>
    <message>
        <source>uma opção precisa de um valor</source>
        <translation>an option needs a value</translation>
    </message>
    <message>
        <source>--model aceita 37, 51 ou 56</source>
        <translation>--model takes 37, 51 or 56</translation>
    </message>
    <message>
        <source>--firmware-id aceita de 0 a 255</source>
        <translation>--firmware-id takes 0 to 255</translation>
    </message>
    <message>
        <source>--packets aceita de 1 a 2614</source>
        <translation>--packets takes 1 to 2614</translation>
    </message>
    <message>
        <source>--image-word aceita de 0 a 65535</source>
        <translation>--image-word takes 0 to 65535</translation>
    </message>
    <message>
        <source>opção desconhecida</source>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>modelo, ID de firmware, pacotes e arquivo são obrigatórios</source>
        <translation>model, firmware ID, packets and file are required</translation>
    </message>
    <message>
        <source>quorvel-image: não é possível gravar %1: %2</source>
        <translation>quorvel-image: cannot write %1: %2</translation>
    </message>
    <message>
        <source>quorvel-image: %1: modelo %2, ID de firmware 0x%3, %4 pacotes, %5 bytes</source>
        <translation>quorvel-image: %1: model %2, firmware ID 0x%3, %4 packets, %5 bytes</translation>
    </message>
</context>
<context>
    <name>QuorvelLog</name>
    <message>
        <source>uso: quorvel-log [--lang %1] ARQUIVO</source>
        <translation>usage: quorvel-log [--lang %1] FILE</translation>
    </message>
    <message>
        <source>quorvel-log: não é possível abrir %1: %2</source>
        <translation>quorvel-log: cannot open %1: %2</translation>
    </message>
    <message>
        <source>quorvel-log: %1: %2; os registros anteriores (%3) estão impressos acima</source>
        <translation>quorvel-log: %1: %2; the %3 record(s) before it are printed above</translation>
    </message>
</context>
<context>
    <name>RfRadioSubPage</name>
    <message>
        <source>Configuração da comunicação RF:</source>
        <translation>RF communication setting:</translation>
    </message>
    <message>
        <source>Configuração do cristal:</source>
        <translation>Crystal setting:</translation>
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
        <translation>ID number:</translation>
    </message>
    <message>
        <source>(de 1 até 2048)</source>
        <translation>(1 to 2048)</translation>
    </message>
    <message>
        <source>Serial do sensor:</source>
        <translation>Sensor serial:</translation>
    </message>
    <message>
        <source>(de 1 até 4194303)</source>
        <translation>(1 to 4194303)</translation>
    </message>
    <message>
        <source>Função botão %1:</source>
        <translation>Button %1 function:</translation>
    </message>
    <message>
        <source>Zona:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>(de 5 até 65535)</source>
        <translation>(5 to 65535)</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>(de 1 até 65535)</source>
        <translation>(1 to 65535)</translation>
    </message>
    <message>
        <source>Nenhum tipo de sensor selecionado</source>
        <translation>No sensor type selected</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
</context>
<context>
    <name>RfSensors</name>
    <message>
        <source>Sensor PIR (presença)</source>
        <translation>PIR sensor (motion)</translation>
    </message>
    <message>
        <source>Sensor de porta</source>
        <translation>Door sensor</translation>
    </message>
    <message>
        <source>Chaveiro 3 botões</source>
        <translation>3-button key fob</translation>
    </message>
    <message>
        <source>ARMAR</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>DESARMAR</source>
        <translation>DISARM</translation>
    </message>
    <message>
        <source>ARMAR/DESARMAR</source>
        <translation>ARM/DISARM</translation>
    </message>
    <message>
        <source>ATIVAR SIRENE</source>
        <translation>SIREN ON</translation>
    </message>
    <message>
        <source>DESATIVAR SIRENE</source>
        <translation>SIREN OFF</translation>
    </message>
    <message>
        <source>BIP SIRENE</source>
        <translation>SIREN BEEP</translation>
    </message>
    <message>
        <source>ATIVAR ATUADOR COMUM 1</source>
        <translation>COMMON ACTUATOR 1 ON</translation>
    </message>
    <message>
        <source>DESATIVAR ATUADOR COMUM 1</source>
        <translation>COMMON ACTUATOR 1 OFF</translation>
    </message>
    <message>
        <source>ATIVAR ATUADOR COMUM 2</source>
        <translation>COMMON ACTUATOR 2 ON</translation>
    </message>
    <message>
        <source>DESATIVAR ATUADOR COMUM 2</source>
        <translation>COMMON ACTUATOR 2 OFF</translation>
    </message>
    <message>
        <source>ENVIAR MSG PANICO</source>
        <translation>SEND PANIC MSG</translation>
    </message>
    <message>
        <source>ENVIAR MSG EMER. MEDICA</source>
        <translation>SEND MEDICAL EMERG. MSG</translation>
    </message>
    <message>
        <source>PANICO COFRE</source>
        <translation>SAFE PANIC</translation>
    </message>
    <message>
        <source>DESABILITADO</source>
        <translation>DISABLED</translation>
    </message>
</context>
<context>
    <name>RfSensorsPage</name>
    <message>
        <source>Sensores cadastrados</source>
        <translation>Enrolled sensors</translation>
    </message>
    <message>
        <source>Cadastrar novo sensor</source>
        <translation>Enrol new sensor</translation>
    </message>
    <message>
        <source>Apagar sensor</source>
        <translation>Delete sensor</translation>
    </message>
    <message>
        <source>Configuração RF</source>
        <translation>RF Settings</translation>
    </message>
    <message>
        <source>Cadastrar novo</source>
        <translation>Enrol new</translation>
    </message>
    <message>
        <source>Apagar um ID</source>
        <translation>Delete one ID</translation>
    </message>
    <message>
        <source>Apagar todos</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Deseja apagar todos os sensores RF cadastrados?</source>
        <translation>Delete every enrolled RF sensor?</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>cresceu além dos %1 bytes que um arquivo desses pode ter</source>
        <translation>it grew past the %1 bytes such a file can hold</translation>
    </message>
    <message>
        <source>tem %1 bytes, mais que os %2 que um arquivo desses pode ter</source>
        <translation>it is %1 bytes long, more than the %2 such a file can hold</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo comum</source>
        <translation>it is a folder, not a regular file</translation>
    </message>
    <message>
        <source>é um FIFO, não um arquivo comum</source>
        <translation>it is a FIFO, not a regular file</translation>
    </message>
    <message>
        <source>é um dispositivo de caracteres, não um arquivo comum</source>
        <translation>it is a character device, not a regular file</translation>
    </message>
    <message>
        <source>é um dispositivo de blocos, não um arquivo comum</source>
        <translation>it is a block device, not a regular file</translation>
    </message>
    <message>
        <source>é um socket, não um arquivo comum</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>é um FIFO ou um dispositivo, não um arquivo comum</source>
        <translation>it is a FIFO or a device, not a regular file</translation>
    </message>
    <message>
        <source>nenhum nome de arquivo foi dado</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <source>é um link que não leva a nada</source>
        <translation>it is a link to nothing</translation>
    </message>
    <message>
        <source>a pasta %1 não existe</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 não é uma pasta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>não é possível gravar na pasta %1 (%2)</source>
        <translation>the folder %1 cannot be written (%2)</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser posto no lugar (erro do sistema %1)</source>
        <translation>the file could not be put in place (system error %1)</translation>
    </message>
    <message>
        <source>é um link; um arquivo do programa nunca é gravado através de um link</source>
        <translation>it is a link; a file of the program is never written through a link</translation>
    </message>
    <message>
        <source>pertence a outro usuário</source>
        <translation>it belongs to another user</translation>
    </message>
</context>
<context>
    <name>SafePage</name>
    <message>
        <source>Função cofre:</source>
        <translation>Safe function:</translation>
    </message>
    <message>
        <source>Habilitada</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Desabilitada</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Polaridade atuador:</source>
        <translation>Actuator polarity:</translation>
    </message>
    <message>
        <source>Ligado em TERRA</source>
        <translation>Wired to GROUND</translation>
    </message>
    <message>
        <source>Ligado em FLUTUANTE</source>
        <translation>Wired FLOATING</translation>
    </message>
    <message>
        <source>(em graus - de -55.0 até +125.0)</source>
        <translation>(in degrees - -55.0 to +125.0)</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 255)</source>
        <translation>(in seconds - 0 to 255)</translation>
    </message>
    <message>
        <source>Temperatura máxima:</source>
        <translation>Maximum temperature:</translation>
    </message>
    <message>
        <source>Temperatura mínima:</source>
        <translation>Minimum temperature:</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. max.:</source>
        <translation>Max. temp. debounce:</translation>
    </message>
    <message>
        <source>Tempo de debounce temp. min.:</source>
        <translation>Min. temp. debounce:</translation>
    </message>
    <message>
        <source>Tempo máximo cofre aberto:</source>
        <translation>Longest time safe open:</translation>
    </message>
    <message>
        <source>(em segundos - de 0 até 65535)</source>
        <translation>(in seconds - 0 to 65535)</translation>
    </message>
    <message>
        <source>Erro ao tentar ler a configuração da temperatura.</source>
        <translation>Error reading the temperature setting.</translation>
    </message>
</context>
<context>
    <name>SensorPage</name>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Tipo sensor %1:</source>
        <translation>Sensor %1 type:</translation>
    </message>
    <message>
        <source>Polaridade sensor %1:</source>
        <translation>Sensor %1 polarity:</translation>
    </message>
    <message>
        <source>Nível baixo</source>
        <translation>Low level</translation>
    </message>
    <message>
        <source>Flutuante</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Nível alto</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>Regra sensor %1:</source>
        <translation>Sensor %1 rule:</translation>
    </message>
    <message>
        <source>Enviar mensagem quando detectar violação e restaure</source>
        <translation>Send a message on violation and restore</translation>
    </message>
    <message>
        <source>Detectar violação quando central armada</source>
        <translation>Detect violation while the panel is armed</translation>
    </message>
    <message>
        <source>Debounce:</source>
        <translation>Debounce:</translation>
    </message>
    <message>
        <source>(milisegundos)</source>
        <translation>(milliseconds)</translation>
    </message>
    <message>
        <source>Tempo de debounce do sensor, sendo em milisegundos (1000 milisegundos é igual a 1 segundo).</source>
        <translation>The sensor&apos;s debounce time, in milliseconds (1000 milliseconds make 1 second).</translation>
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
    <name>SnapshotReference</name>
    <message>
        <source>%1 não indica nenhum snapshot; dê SERIAL ou SERIAL@N</source>
        <translation>%1 names no snapshot; give SERIAL or SERIAL@N</translation>
    </message>
    <message>
        <source>%1 não indica nenhum snapshot: um número de serial vai de 0 a 4294967295</source>
        <translation>%1 names no snapshot: a serial number is 0 to 4294967295</translation>
    </message>
    <message>
        <source>%1 não indica nenhum snapshot: depois de @ vem o número de um snapshot, 1 ou mais (SERIAL sozinho é o mais recente)</source>
        <translation>%1 names no snapshot: after @ comes a snapshot&apos;s number, 1 or more (SERIAL alone is the latest)</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>menor que o cabeçalho de uma imagem</source>
        <translation>shorter than an image header</translation>
    </message>
    <message>
        <source>não é uma imagem: assinatura do cabeçalho errada</source>
        <translation>not an image: header signature wrong</translation>
    </message>
    <message>
        <source>menos pacotes do que o cabeçalho anuncia</source>
        <translation>fewer packets than the header announces</translation>
    </message>
    <message>
        <source>um registro de pacote está danificado</source>
        <translation>a packet record is damaged</translation>
    </message>
    <message>
        <source>número COM fora da faixa: %1</source>
        <translation>COM number out of range: %1</translation>
    </message>
    <message>
        <source>não é possível registrar a COM%1 em %2</source>
        <translation>cannot register COM%1 in %2</translation>
    </message>
    <message>
        <source>a central em software precisa de um pseudoterminal, que este sistema não tem</source>
        <translation>the software panel needs a pseudo-terminal, which this system does not have</translation>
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
        <translation>Usage: quorvel-panel (--com N | --listen ADDRESS:PORT) [--model 37|51|56] [--serial N] [--image FILE]
                     [--trace] [--fast] [--lang pt_BR|es|en]
A software alarm panel on a pseudo-terminal, registered as COM N for the tool, and/or
on raw TCP.

Options:
  --com N      register the panel as COM N (1 to 255)
  --listen A   serve it over raw TCP at A, IPv4:PORT or [IPv6]:PORT (PORT 0: any free one),
               one client at a time, answering as fast as the client reads; the tool
               reaches it with --port socket://A
  --model M    panel model code: 37, 51 (default) or 56
  --serial N   serial number, 0 to 4294967295 (default %1)
  --image F    firmware updates must bring exactly this image file
  --trace      print every frame: RX from the tool, TX to the tool
  --fast       answer as fast as the tool reads, not at the pace of the link speed
               (a real panel&apos;s pace: ten bits a byte at the speed the tool set)
  --lang L     the language of the messages
  --help       show this help and exit
  --version    print the version and exit
</translation>
    </message>
    <message>
        <source>não é possível abrir %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1 é grande demais para uma imagem</source>
        <translation>%1 is too large for an image</translation>
    </message>
    <message>
        <source>--listen precisa de ENDEREÇO:PORTA</source>
        <translation>--listen needs ADDRESS:PORT</translation>
    </message>
    <message>
        <source>--image precisa de um arquivo</source>
        <translation>--image needs a file</translation>
    </message>
    <message>
        <source>argumento desconhecido: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>%1 precisa de um valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--com aceita um número de 1 a 255</source>
        <translation>--com takes a number from 1 to 255</translation>
    </message>
    <message>
        <source>--model aceita 37, 51 ou 56</source>
        <translation>--model takes 37, 51 or 56</translation>
    </message>
    <message>
        <source>--serial aceita um número de 0 a 4294967295</source>
        <translation>--serial takes a number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>--com ou --listen é obrigatório</source>
        <translation>--com or --listen is required</translation>
    </message>
    <message>
        <source>não é possível instalar os tratadores de sinais: %1</source>
        <translation>cannot install signal handlers: %1</translation>
    </message>
    <message>
        <source>--listen aceita ENDEREÇO:PORTA, como 127.0.0.1:4001 ou [::1]:4001</source>
        <translation>--listen takes ADDRESS:PORT, such as 127.0.0.1:4001 or [::1]:4001</translation>
    </message>
    <message>
        <source>--listen: %1 não é um endereço IPv6</source>
        <translation>--listen: %1 is not an IPv6 address</translation>
    </message>
    <message>
        <source>--listen: %1 não é um endereço IPv4 (só numérico: nomes de host não servem)</source>
        <translation>--listen: %1 is not an IPv4 address (a numeric one: no host names)</translation>
    </message>
    <message>
        <source>atenção: em %1 a central atende em todas as interfaces de rede; qualquer um que alcance este computador pela rede pode falar com ela</source>
        <translation>warning: at %1 the panel answers on every network interface; anyone who reaches this computer over the network can talk to it</translation>
    </message>
    <message>
        <source>atendendo em %1</source>
        <translation>listening on %1</translation>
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
        <source>Mostra esta ajuda.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>As portas de rede não foram guardadas nas configurações (%1); elas valem até o Quorvel ser fechado.</source>
        <translation>The network ports were not saved in the settings (%1); they apply until Quorvel is closed.</translation>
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
    <name>SystemError</name>
    <message>
        <source>o arquivo ou a pasta não existe</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>sem permissão de acesso</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>o disco é somente leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>há links simbólicos demais no caminho</source>
        <translation>too many symbolic links in the path</translation>
    </message>
</context>
<context>
    <name>TFormAtualizacao</name>
    <message>
        <source>Atualização de firmware</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Abrir Arquivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Versão:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progresso:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Arquivo BIN (*.bin)</source>
        <translation>BIN file (*.bin)</translation>
    </message>
    <message>
        <source>Guardando a configuração da central na biblioteca…</source>
        <translation>Keeping the panel&apos;s configuration in the library…</translation>
    </message>
    <message>
        <source>nada foi guardado.</source>
        <translation>nothing was kept.</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>A configuração da central não foi guardada na biblioteca. Atualizar o firmware mesmo assim?</source>
        <translation>The panel&apos;s configuration was not kept in the library. Update the firmware anyway?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Atualização em progresso, cancelar para sair.</source>
        <translation>Update in progress: cancel it to leave.</translation>
    </message>
</context>
<context>
    <name>TFormCadastro</name>
    <message>
        <source>Cadastro novo sensor</source>
        <translation>New sensor enrolment</translation>
    </message>
    <message>
        <source>Tipo de sensor a ser cadastrado:</source>
        <translation>Type of sensor to enrol:</translation>
    </message>
    <message>
        <source>Funções dos botões do chaveiro:</source>
        <translation>Key fob&apos;s button functions:</translation>
    </message>
    <message>
        <source>Botão %1:</source>
        <translation>Button %1:</translation>
    </message>
    <message>
        <source>Numero da zona / ID usuário</source>
        <translation>Zone number / user ID</translation>
    </message>
    <message>
        <source>Zona:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Comandos:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TFormDebug</name>
    <message>
        <source>Senha usuário:</source>
        <translation>User code:</translation>
    </message>
    <message>
        <source>Partição:</source>
        <translation>Partition:</translation>
    </message>
    <message>
        <source>Um</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Dois</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Tres</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Armar</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Desarmar</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe e não é um arquivo de log da central: ele não foi alterado. Escolha outro nome.</source>
        <translation>The file &quot;%1&quot; already exists and is not a panel log file: it was not changed. Choose another name.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de log &quot;%1&quot;: %2.</source>
        <translation>The log file &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Salvar dados em arquivo:</source>
        <translation>Save data to file:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nome do arquivo:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Não foi possível gravar no arquivo de log &quot;%1&quot;: %2. O registro foi interrompido; os dados já gravados foram mantidos.</source>
        <translation>The log file &quot;%1&quot; could not be written: %2. Logging stopped; the data already written was kept.</translation>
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
    <message>
        <source>A conexão de rede da porta COM%1 (%2) caiu. Confira a rede e o servidor serial, e abra a porta de novo.</source>
        <translation>The network connection of port COM%1 (%2) dropped. Check the network and the serial server, and open the port again.</translation>
    </message>
</context>
<context>
    <name>TemperatureSensorPage</name>
    <message>
        <source>Numero do alerta:</source>
        <translation>Alert number:</translation>
    </message>
    <message>
        <source>(valor de 1 até 10)</source>
        <translation>(value 1 to 10)</translation>
    </message>
    <message>
        <source>Codigo unico do sensor:</source>
        <translation>Unique sensor code:</translation>
    </message>
    <message>
        <source>Negativa</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Tempo debounce:</source>
        <translation>Debounce time:</translation>
    </message>
</context>
<context>
    <name>UpdateMachine</name>
    <message>
        <source>Inicializando bootloader</source>
        <translation>Starting the bootloader</translation>
    </message>
    <message>
        <source>Solicitando informação do equipamento</source>
        <translation>Asking the device for its information</translation>
    </message>
    <message>
        <source>Iniciando processo de atualização</source>
        <translation>Starting the update</translation>
    </message>
    <message>
        <source>Em processo de atualização</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Término do envio dos pacotes</source>
        <translation>All packets sent</translation>
    </message>
    <message>
        <source>Erro gravação pacote recebido</source>
        <translation>Error writing a received packet</translation>
    </message>
    <message>
        <source>Erro gravação versão antiga</source>
        <translation>Error writing the old version</translation>
    </message>
    <message>
        <source>Erro gravação versão nova (CRC)</source>
        <translation>Error writing the new version (CRC)</translation>
    </message>
    <message>
        <source>Versão nova OK</source>
        <translation>New version OK</translation>
    </message>
    <message>
        <source>Erro restaure da versão anterior</source>
        <translation>Error restoring the previous version</translation>
    </message>
    <message>
        <source>Erro de timeout serial</source>
        <translation>Serial timeout error</translation>
    </message>
    <message>
        <source>Cancelando atualização</source>
        <translation>Cancelling the update</translation>
    </message>
    <message>
        <source>Erro na assinatura do firmware novo</source>
        <translation>The new firmware&apos;s signature is wrong</translation>
    </message>
    <message>
        <source>Pacote %1 de %2</source>
        <translation>Packet %1 of %2</translation>
    </message>
    <message>
        <source>Porta serial não está aberta.</source>
        <translation>The serial port is not open.</translation>
    </message>
    <message>
        <source>Arquivo de atualização não é valido, tente abrir novamente.</source>
        <translation>The update file is not valid; try opening it again.</translation>
    </message>
    <message>
        <source>Erro ao enviar o comando de identificação.</source>
        <translation>Error sending the identification command.</translation>
    </message>
    <message>
        <source>Erro ao enviar o comando de iniciar atualização.</source>
        <translation>Error sending the start-update command.</translation>
    </message>
    <message>
        <source>Atualização cancelada</source>
        <translation>Update cancelled</translation>
    </message>
    <message>
        <source>Atualização cancelada.</source>
        <translation>Update cancelled.</translation>
    </message>
    <message>
        <source>Erro sem resposta do equipamento.</source>
        <translation>Error: the device does not answer.</translation>
    </message>
    <message>
        <source>Mensagem de ack do equipamento</source>
        <translation>Acknowledgement from the device</translation>
    </message>
    <message>
        <source>Mensagem de nack do equipamento</source>
        <translation>Refusal (nack) from the device</translation>
    </message>
    <message>
        <source>Solicita pacote atualização</source>
        <translation>The device asks for an update packet</translation>
    </message>
    <message>
        <source>Erro no ID de firmware.</source>
        <translation>Wrong firmware ID.</translation>
    </message>
    <message>
        <source>Erro no numero do pacote atual.</source>
        <translation>Wrong number for the current packet.</translation>
    </message>
    <message>
        <source>Erro no pacote de dados.</source>
        <translation>Error in the data packet.</translation>
    </message>
    <message>
        <source>Mensagem de confirmação da atualização</source>
        <translation>Update confirmation from the device</translation>
    </message>
    <message>
        <source>Modelo de equipamento diferente da versão de firmware.</source>
        <translation>The device&apos;s model does not match the firmware version.</translation>
    </message>
</context>
<context>
    <name>WifiPage</name>
    <message>
        <source>(até 39 caracteres)</source>
        <translation>(up to 39 characters)</translation>
    </message>
    <message>
        <source>Nome da rede (SSID):</source>
        <translation>Network name (SSID):</translation>
    </message>
    <message>
        <source>Senha da rede:</source>
        <translation>Network password:</translation>
    </message>
</context>
</TS>
