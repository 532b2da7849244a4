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
        <source>o servidor agora informa %1 %2</source>
        <translation>the server now reports %1 %2</translation>
    </message>
    <message>
        <source>o servidor configurou %1 bit/s, 8 bits de dados, sem paridade, 1 bit de parada</source>
        <translation>the server set %1 bit/s, 8 data bits, no parity, 1 stop bit</translation>
    </message>
    <message>
        <source>o servidor não respondeu à configuração de controle de fluxo; seguindo sem ela</source>
        <translation>the server has not answered the flow control setting; going on without it</translation>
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
    <name>TFormAtualizacao</name>
    <message>
        <source>Sem informação</source>
        <translation>No information</translation>
    </message>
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
</TS>
