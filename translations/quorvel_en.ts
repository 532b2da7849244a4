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
        <translation>the panel's model, version or serial is missing or out of range</translation>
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
        <translation>the library's journal %1 may be read by other users (mode %2) and could not be made private: %3; it was not used</translation>
    </message>
    <message>
        <source>a biblioteca %1 podia ser lida ou gravada por outros usuários (modo %2); agora ela é só sua (modo %3)</source>
        <translation>the library %1 could be read or written by other users (mode %2); it is now private to you (mode %3)</translation>
    </message>
    <message>
        <source>o diário da biblioteca %1 podia ser lido ou gravado por outros usuários (modo %2); agora ele é só seu (modo %3)</source>
        <translation>the library's journal %1 could be read or written by other users (mode %2); it is now private to you (mode %3)</translation>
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
        <translation>the library's journal %1 is read-only (mode %2) and could not be made writable again: %3</translation>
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
        <translation>the library's URL carries a password; put it in ~/.pgpass (or the file PGPASSFILE names) instead</translation>
    </message>
    <message>
        <source>a URL da biblioteca não é uma URL PostgreSQL válida: %1</source>
        <translation>the library's URL is not a valid PostgreSQL URL: %1</translation>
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
        <translation>the library's location starts with an unknown scheme &quot;%1://&quot;; give a file's path or a postgresql:// URL</translation>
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
        <translation>the team library's server cannot be reached; check the network and try again</translation>
    </message>
    <message>
        <source>o seu usuário do banco não tem permissão para isto; fale com o administrador da biblioteca</source>
        <translation>your database user may not do this; ask the library's administrator</translation>
    </message>
    <message>
        <source>o disco do servidor está cheio; fale com o administrador da biblioteca</source>
        <translation>the server's disk is full; ask the library's administrator</translation>
    </message>
    <message>
        <source>tente de novo; se continuar, fale com o administrador da biblioteca</source>
        <translation>try again; if it goes on, ask the library's administrator</translation>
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
        <translation>its time (%1) is before %2: check the backup's time (&quot;taken&quot;) and the clock of the computer that took it</translation>
    </message>
    <message>
        <source>a sua hora (%1) está mais de um dia à frente do relógio deste computador (%2): verifique a hora da cópia (&quot;taken&quot;) e os relógios dos dois computadores</source>
        <translation>its time (%1) is more than a day after this computer's clock (%2): check the backup's time (&quot;taken&quot;) and the clocks of both computers</translation>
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
        <translation>the connection to the library was lost (%1); the team library's server cannot be reached: check the network and save again</translation>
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
        <translation>your database user may not add snapshots; ask the library's administrator</translation>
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
        <translation>%1 names no snapshot: after @ comes a snapshot's number, 1 or more (SERIAL alone is the latest)</translation>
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
    <name>TFormBiblioteca</name>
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
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Salvar configuração da central</source>
        <translation>Save the panel's configuration</translation>
    </message>
    <message>
        <source>Incluir sensores RF</source>
        <translation>Include RF sensors</translation>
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
        <source>As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não foram salvos.</source>
        <translation>The notes are %1 characters long; the most is %2. The customer's details were not saved.</translation>
    </message>
    <message>
        <source>Os dados do cliente não foram salvos: %1</source>
        <translation>The customer's details were not saved: %1</translation>
    </message>
    <message>
        <source>Selecione duas configurações da lista para compará-las.</source>
        <translation>Select two configurations in the list to compare them.</translation>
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
    <message>
        <source>%1 (bloco %2)</source>
        <translation>%1 (block %2)</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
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
        <source>A biblioteca não está aberta: escolha o local da biblioteca.</source>
        <translation>The library is not open: choose the library's location.</translation>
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
        <translation>Block %1 of this configuration has %2 bytes; the panel's has %3. Nothing was written.</translation>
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

The panel's current configuration will be kept in the library first.</translation>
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
        <translation>The panel's current configuration was not kept in the library: %1. Nothing was written.</translation>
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
</context>
</TS>
