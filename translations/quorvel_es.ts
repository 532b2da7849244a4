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
    <name>TFormBiblioteca</name>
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
        <source>Observação</source>
        <translation>Observación</translation>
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
        <source>As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não foram salvos.</source>
        <translation>Las observaciones tienen %1 caracteres; el máximo es %2. Los datos del cliente no se guardaron.</translation>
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
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (bloque %2)</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>ninguno</translation>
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
</context>
</TS>
