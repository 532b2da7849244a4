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
    <name>NetworkPages</name>
    <message>
        <source>Campo vazio.</source>
        <translation>Empty field.</translation>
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
