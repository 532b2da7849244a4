<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>O idioma escolhido vale a partir da próxima vez que o Quorvel for aberto.</source>
        <translation>El idioma elegido vale a partir de la próxima vez que se abra Quorvel.</translation>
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
        <source>ele contém um nome de usuário (usuario@): a ligação não leva credenciais</source>
        <translation>contiene un nombre de usuario (usuario@): el enlace no lleva credenciales</translation>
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
        <source>&quot;%1&quot; não é uma porta de rede: %2; escreva rfc2217://HOST:PORTA ou socket://HOST:PORTA (um host IPv6 entre colchetes)</source>
        <translation>&quot;%1&quot; no es un puerto de red: %2; escriba rfc2217://HOST:PUERTO o socket://HOST:PUERTO (un host IPv6 entre corchetes)</translation>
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
        <source>%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria a biblioteca: escolha outro arquivo</source>
        <translation>%1 es el propio archivo de la biblioteca de centrales; escribir en él destruiría la biblioteca: elija otro archivo</translation>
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
        <source>o comando &quot;%1&quot; não aceita %2 operando(s)
%3</source>
        <translation>el comando &quot;%1&quot; no acepta %2 operando(s)
%3</translation>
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
        <source>status: uma aba da janela de diagnóstico, pelo nome da aba (central-alarme, modem, ...).</source>
        <translation>status: una pestaña de la ventana de diagnóstico, por el nombre de la pestaña (central-alarme, modem, ...).</translation>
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
</TS>
