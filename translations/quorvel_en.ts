<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quorvel for aberto.</source>
        <translation>The language chosen applies from the next time Quorvel is started.</translation>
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
        <translation>%1 holds %2 of %3 bytes; the panel's is %4 bytes long; nothing was written</translation>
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
        <translation>give the panel's port with --port (COM3, 3, a device path, rfc2217://HOST:PORT or socket://HOST:PORT)</translation>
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
        <source>ele contém um nome de usuário (usuario@): a ligação não leva credenciais</source>
        <translation>it holds a user name (user@): the link carries no credentials</translation>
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
        <source>&quot;%1&quot; não é uma porta de rede: %2; escreva rfc2217://HOST:PORTA ou socket://HOST:PORTA (um host IPv6 entre colchetes)</source>
        <translation>&quot;%1&quot; is not a network port: %2; write rfc2217://HOST:PORT or socket://HOST:PORT (an IPv6 host in brackets)</translation>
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
        <translation>port %1 not found; plug the panel's cable in, or list the ports with &quot;quorvel-cli ports&quot;</translation>
    </message>
    <message>
        <source>%1 não é uma porta serial (é %2); informe a porta da central</source>
        <translation>%1 is not a serial port (it is %2); give the panel's port</translation>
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
        <translation>no panel answered on %1 at %2 bit/s; check the cable, the panel's power and --speed</translation>
    </message>
    <message>
        <source>a central em %1 é do modelo %2, que esta ferramenta não configura</source>
        <translation>the panel on %1 is model %2, which this tool does not configure</translation>
    </message>
    <message>
        <source>%1 não pode ser usada enquanto sua entrada %2 é ignorada; aponte-a para o dispositivo serial da central, ou apague-a</source>
        <translation>%1 cannot be used while its entry %2 is ignored; link it to the panel's serial device, or remove it</translation>
    </message>
    <message>
        <source>sem permissão para abrir %1 (pertence ao grupo &quot;%2&quot;); entre nesse grupo com &quot;sudo usermod -aG %2 $USER&quot; e faça login de novo</source>
        <translation>no permission to open %1 (owned by group &quot;%2&quot;); join that group with &quot;sudo usermod -aG %2 $USER&quot;, then log in again</translation>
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
        <translation>the panel did not take the sensor's record; check that its table has a free slot and run enrol again</translation>
    </message>
    <message>
        <source>informe o tipo do sensor com --kind pir, door ou fob</source>
        <translation>give the sensor's kind with --kind pir, door or fob</translation>
    </message>
    <message>
        <source>informe a zona do sensor com --zone (de 5 a 65535)</source>
        <translation>give the sensor's zone with --zone (5 to 65535)</translation>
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
        <translation>Nothing of the image was sent. The panel may be waiting in its bootloader: check the cable, the panel's power and --speed, then run flash again.</translation>
    </message>
    <message>
        <source>O bootloader da central encerrou a atualização %1. %2</source>
        <translation>The panel's bootloader ended the update %1. %2</translation>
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
        <translation>%1 refused: %2 Nothing was sent to the panel; choose a whole image file made for the panel's model.</translation>
    </message>
    <message>
        <source>%1 %2 é uma imagem para o modelo %3 (%4); a central em %5 é do modelo %6 (%7). Nada foi enviado; escolha a imagem feita para o modelo desta central.</source>
        <translation>%1 %2 is an image for model %3 (%4); the panel on %5 is model %6 (%7). Nothing was sent; choose the image made for this panel's model.</translation>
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
        <translation>the panel's configuration could not be read; nothing was sent</translation>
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
        <translation>give the panel's serial alone, without @N</translation>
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
        <translation>give the report's file with -o FILE</translation>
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
        <translation>%1 is the panel's newest snapshot, taken %2 (%3)</translation>
    </message>
    <message>
        <source>Ele não tem sensores RF; %1, tirado em %2, tem (o relatório diz isso)</source>
        <translation>It holds no RF sensors; %1, taken %2, has them (the report says so)</translation>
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
        <translation>%1; the panel was not read, nothing was written; run with --no-library to go on without keeping the panel's configuration in the library</translation>
    </message>
    <message>
        <source>%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria a biblioteca: escolha outro arquivo</source>
        <translation>%1 is the panel library's own file; writing there would destroy the library: choose another file</translation>
    </message>
    <message>
        <source>%1 foi salvo, mas a biblioteca não guardou nenhum instantâneo dele: %2</source>
        <translation>%1 was saved, but the library kept no snapshot of it: %2</translation>
    </message>
    <message>
        <source>%1; use --no-library para seguir sem guardar a configuração da central na biblioteca</source>
        <translation>%1; run with --no-library to go on without keeping the panel's configuration in the library</translation>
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
                                        update the panel's firmware from an image file
                                        (--dry-run: check the image and the panel, send nothing)
  status --port PORT [--page NAME] [--watch]
                                        the diagnostic window's pages, field by field
                                        (--watch: poll as the window does, print each change
                                        until Ctrl-C)
  enrol --port PORT --kind pir|door|fob --zone Z [--user U] [--buttons F1,F2,F3]
                                        enrol an RF sensor as the enrolment window does
  log FILE                              a diagnostic log file as CSV
  library list [--search TEXT]          the panels of the library
  library show SERIAL                   a panel's fields and its snapshots
  library export SERIAL[@N] FILE        a snapshot (the latest, or number N) as a backup file
  library import FILE                   a backup file as a snapshot
  library edit SERIAL [--customer TEXT] [--address TEXT] [--notes TEXT]
                                        set a panel's customer fields (the others are kept)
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
        <source>o comando &quot;%1&quot; não aceita %2 operando(s)
%3</source>
        <translation>cannot run &quot;%1&quot; with %2 operand(s)
%3</translation>
    </message>
    <message>
        <source>Faz backup, restaura e compara a configuração de uma central de alarme; atualiza seu firmware; acompanha seu estado; cadastra seus sensores RF.</source>
        <translation>Back up, restore and compare an alarm panel's configuration; update its firmware; watch its status; enrol its RF sensors.</translation>
    </message>
    <message>
        <source>A porta da central: um número COM (COM3, 3), o caminho de um dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA.</source>
        <translation>The panel's port: a COM number (COM3, 3), a device path, rfc2217://HOST:PORT or socket://HOST:PORT.</translation>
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
        <source>status: uma aba da janela de diagnóstico, pelo nome da aba (central-alarme, modem, ...).</source>
        <translation>status: one page of the diagnostic window, by its tab's name (central-alarme, modem, ...).</translation>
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
        <translation>enrol: the sensor's kind: pir, door or fob.</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>enrol: a zona do sensor, de 5 a 65535.</source>
        <translation>enrol: the sensor's zone, 5 to 65535.</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>enrol: o usuário do sensor, de 1 a 65535 (padrão 1).</source>
        <translation>enrol: the sensor's user, 1 to 65535 (default 1).</translation>
    </message>
    <message>
        <source>USUÁRIO</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>enrol: as funções dos botões F1,F2,F3 de um controle remoto, pelo nome como a janela as lista ou pela posição a partir de 1.</source>
        <translation>enrol: a key fob's button functions F1,F2,F3, by name as the window lists them or by place from 1.</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@host/banco (padrão: $QUORVEL_LIBRARY, senão a do próprio usuário).</source>
        <translation>The panel library: a SQLite file or postgresql://user@host/db (default: $QUORVEL_LIBRARY, else the user's own).</translation>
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
        <translation>library edit: the customer's name (at most %1 characters).</translation>
    </message>
    <message>
        <source>library edit: o endereço do local (no máximo %1 caracteres).</source>
        <translation>library edit: the site's address (at most %1 characters).</translation>
    </message>
    <message>
        <source>library edit: as observações do instalador (no máximo %1 caracteres).</source>
        <translation>library edit: the installer's notes (at most %1 characters).</translation>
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
        <translation>The language of the messages: pt_BR, es or en (default: the environment's, else Portuguese).</translation>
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
</context>
</TS>
