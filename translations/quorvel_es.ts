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
        <source>o servidor agora informa %1 %2</source>
        <translation>el servidor ahora informa %1 %2</translation>
    </message>
    <message>
        <source>o servidor configurou %1 bit/s, 8 bits de dados, sem paridade, 1 bit de parada</source>
        <translation>el servidor configuró %1 bit/s, 8 bits de datos, sin paridad, 1 bit de parada</translation>
    </message>
    <message>
        <source>o servidor não respondeu à configuração de controle de fluxo; seguindo sem ela</source>
        <translation>el servidor no respondió a la configuración de control de flujo; se sigue sin ella</translation>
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
    <name>TFormAtualizacao</name>
    <message>
        <source>Sem informação</source>
        <translation>Sin información</translation>
    </message>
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
</TS>
