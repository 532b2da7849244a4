/*
 * Parses one command line and runs one command. RunCli declares every option and answers --help,
 * --version and parse errors itself; otherwise it builds a CliContext and hands it to Dispatch.
 * Dispatch first refuses any option the command does not take, opens the trace, then calls the Run
 * function whose command and operand count match. Whatever is left is a usage error naming the
 * missing or extra operand, followed by that command's own lines of Usage(). Usage() is both the
 * help text and the source UsageLines searches, so its layout carries meaning.
 */
#include "cli/cli_tool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <optional>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "core/tool_version.h"
#include "library/panel_library.h"

namespace {

// The commands, after the options. A command and its description stand two
// or more spaces apart, so the manual page made from this help keeps them as
// term and description (a translation keeps that layout too).
QString Usage()
{
    // Each command line starts with exactly two spaces then the command; a continuation line
    // starts with a longer run of spaces, so UsageLines never matches it. A line with nothing
    // after the synopsis, such as restore's, has its description on the next line.
    return QCoreApplication::translate(
        "CliTool",
        "Comandos:\n"
        "  ports                                 os números COM e o dispositivo de cada um\n"
        "  identify --port PORTA                 modelo, versão e número de série da central\n"
        "  backup --port PORTA ARQUIVO [--rf]    salva todos os blocos de configuração em ARQUIVO\n"
        "                                        (--rf: também os sensores RF cadastrados)\n"
        "  restore --port PORTA ARQUIVO [--dry-run]\n"
        "                                        grava os blocos de ARQUIVO que diferem da central\n"
        "  diff ARQUIVO (--port PORTA | ARQUIVO2) [--show-secrets]\n"
        "                                        os campos que diferem, bloco a bloco\n"
        "  flash --port PORTA IMAGEM.bin [--dry-run]\n"
        "                                        atualiza o firmware da central com um arquivo de imagem\n"
        "                                        (--dry-run: confere a imagem e a central, não envia nada)\n"
        "  status --port PORTA [--page NOME] [--watch]\n"
        "                                        as abas da janela de diagnóstico, campo a campo\n"
        "                                        (--watch: consulta a central como a janela e mostra cada\n"
        "                                        mudança, até Ctrl-C)\n"
        "  enrol --port PORTA --kind pir|door|fob --zone Z [--user U] [--buttons F1,F2,F3]\n"
        "                                        cadastra um sensor RF como a janela de cadastro\n"
        "  log ARQUIVO                           um arquivo de log de diagnóstico como CSV\n"
        "  library list [--search TEXTO]         as centrais da biblioteca\n"
        "  library show SERIAL                   os campos de uma central e seus instantâneos\n"
        "  library export SERIAL[@N] ARQUIVO     um instantâneo (o mais recente, ou o de número N) como\n"
        "                                        arquivo de backup\n"
        "  library import ARQUIVO                um arquivo de backup como instantâneo\n"
        "  library edit SERIAL [--customer TEXTO] [--address TEXTO] [--notes TEXTO]\n"
        "                                        altera os dados do cliente de uma central (os outros\n"
        "                                        ficam como estão)\n"
        "  report SERIAL[@N] -o ARQUIVO [--html] [--show-secrets]\n"
        "                                        o relatório de instalação de um instantâneo (PDF, ou\n"
        "                                        HTML); sem @N, do mais recente, que ele indica\n"
        "backup, restore e flash guardam na biblioteca o que a central tem (--no-library: não guardam);\n"
        "restore também aceita SERIAL[@N], um instantâneo da biblioteca.\n"
        "PORTA é um número COM (COM3 ou 3), o caminho de um dispositivo (/dev/ttyUSB0) ou uma linha serial\n"
        "pela rede: rfc2217://HOST:PORTA (um servidor serial que aceita a configuração da linha, como o\n"
        "ser2net) ou socket://HOST:PORTA (um conversor em modo TCP puro, com a velocidade configurada no\n"
        "conversor); um HOST IPv6 vai entre colchetes: rfc2217://[::1]:2217.\n");
}

// The command's lines of Usage() without their descriptions, each after
// "quorvel-cli ": what a command given the wrong operands is shown, in
// place of the whole help.
QString UsageLines(const QString& command)
{
    // Strips everything from the first run of two or more spaces to the end. For example,
    // "identify --port PORTA                 modelo..." becomes "identify --port PORTA", while
    // single spaces inside the synopsis stay.
    static const QRegularExpression description(QStringLiteral("\\s{2,}.*$"));
    QStringList lines;
    for (const QString& line : Usage().split(QLatin1Char('\n'))) {
        // The trailing space keeps a command from matching a longer word that begins with it.
        // Every "  library ..." line matches, so library shows all its subcommands.
        if (line.startsWith(QLatin1String("  ") + command + QLatin1Char(' ')) || line == QLatin1String("  ") + command) {
            lines << QCoreApplication::translate("CliTool", "uso: quorvel-cli %1")
                         .arg(line.trimmed().remove(description));
        }
    }
    // One "uso:" line per match, joined without a trailing newline; empty when no line matched.
    return lines.join(QLatin1Char('\n'));
}

// What a command's operands are, as a person misses them.
QString MissingOperand(const QString& command)
{
    // Reached only for commands that take operands and were given none: backup, restore, diff,
    // flash, log, library and report. Library is the fallback at the end.
    if (command == QLatin1String("backup"))
        return QCoreApplication::translate("CliTool", "o ARQUIVO onde salvar o backup");
    if (command == QLatin1String("restore"))
        return QCoreApplication::translate("CliTool", "o ARQUIVO (ou SERIAL[@N]) a restaurar");
    if (command == QLatin1String("diff")) return QCoreApplication::translate("CliTool", "o ARQUIVO a comparar");
    if (command == QLatin1String("flash")) return QCoreApplication::translate("CliTool", "o arquivo de IMAGEM");
    if (command == QLatin1String("log")) return QCoreApplication::translate("CliTool", "o ARQUIVO de log");
    if (command == QLatin1String("report")) return QCoreApplication::translate("CliTool", "o SERIAL[@N] do relatório");
    return QCoreApplication::translate("CliTool", "o que fazer: list, show, export, import ou edit");  // library
}

// Used only after no command matched, to tell an unknown command from one with the wrong operands,
// and listed in that message.
const QStringList kCommands{"ports", "identify", "backup", "restore", "diff",    "flash",
                            "status", "enrol",   "log",    "library", "report"};

// The options each command takes; any other is a usage error, never ignored.
// --lang is read by the program before this parser runs; every command takes it.
const QStringList kPanelOptions{"port", "speed", "trace", "json", "library", "no-library", "lang"};
// optionNames() gives each option as it was typed, so report lists both "o" and "output". "help"
// and "version" never get here, because RunCli answers them first. "log" takes only --lang, so
// --json after it is a usage error.
const QHash<QString, QStringList> kCommandOptions{
    {"ports", {"json", "lang"}},
    {"identify", kPanelOptions},
    {"backup", kPanelOptions + QStringList{"rf"}},
    {"restore", kPanelOptions + QStringList{"dry-run"}},
    {"diff", kPanelOptions + QStringList{"show-secrets"}},
    {"flash", kPanelOptions + QStringList{"dry-run"}},
    {"status", kPanelOptions + QStringList{"page", "watch"}},
    {"enrol", kPanelOptions + QStringList{"kind", "zone", "user", "buttons"}},
    {"log", {"lang"}},
    {"library", {"json", "library", "search", "customer", "address", "notes", "lang"}},
    {"report", {"json", "library", "o", "output", "html", "show-secrets", "lang"}},
};

// An empty or unknown command has no entry and passes here; Dispatch reports it after all command
// matches fail.
std::optional<int> CheckOptions(CliContext& cli, const QCommandLineParser& parser, const QString& command)
{
    const auto allowed = kCommandOptions.constFind(command);
    if (allowed == kCommandOptions.constEnd()) return std::nullopt;  // an unknown command says so below
    for (const QString& name : parser.optionNames()) {
        // The first option not allowed fails, with the whole help appended. A repeated option
        // appears once per use, and each use is checked.
        if (!allowed->contains(name)) {
            return cli.Fail(
                ExitCode::Usage,
                QCoreApplication::translate("CliTool", "%1 não aceita --%2\n%3").arg(command, name, Usage()));
        }
    }
    return std::nullopt;
}

int Dispatch(CliContext& cli, const QCommandLineParser& parser)
{
    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    // With no positional arguments, command is empty and operands is -1, so no command below
    // matches.
    const qsizetype operands = positional.size() - 1;
    if (const auto failed = CheckOptions(cli, parser, command)) return *failed;
    // Opened after the options are checked and before any command talks to a port; a trace that
    // cannot be opened ends the run with its exit code.
    if (const auto failed = cli.OpenTrace()) return *failed;
    if (command == "ports" && operands == 0) return RunPorts(cli);
    if (command == "identify" && operands == 0) return RunIdentify(cli);
    if (command == "backup" && operands == 1) return RunBackup(cli, positional[1]);
    if (command == "restore" && operands == 1) return RunRestore(cli, positional[1]);
    // With one operand, value(2) is empty, which RunDiff takes as comparing the file with --port.
    if (command == "diff" && (operands == 1 || operands == 2)) return RunDiff(cli, positional[1], positional.value(2));
    if (command == "flash" && operands == 1) return RunFlash(cli, positional[1]);
    if (command == "status" && operands == 0) return RunStatus(cli);
    if (command == "enrol" && operands == 0) return RunEnrol(cli);
    if (command == "log" && operands == 1) return RunLog(cli, positional[1]);
    // Library gets its subcommand and the rest as one list. With one or more operands it is always
    // dispatched here, so only zero operands reach the error below.
    if (command == "library" && operands >= 1) return RunLibrary(cli, positional.mid(1));
    if (command == "report" && operands == 1) return RunReport(cli, positional[1]);
    if (command.isEmpty()) {
        return cli.Fail(ExitCode::Usage, QCoreApplication::translate("CliTool", "nenhum comando dado\n%1").arg(Usage()));
    }
    // PrintableText escapes control characters in what was typed before it is echoed to the
    // terminal.
    if (!kCommands.contains(command)) {
        return cli.Fail(ExitCode::Usage,
                        QCoreApplication::translate("CliTool",
                                                    "\"%1\" não é um comando; os comandos são %2 (veja quorvel-cli "
                                                    "--help)")
                            .arg(PrintableText(command), kCommands.join(QStringLiteral(", "))));
    }
    // Every command but four takes at least one operand: none given is one
    // missing; otherwise the first one past the most it takes is named.
    static const QStringList kWithoutOperands{"ports", "identify", "status", "enrol"};
    // most is the largest operand count the command takes. For example, "backup a b" has 2
    // operands and most 1, so "b" (positional[2]) is named as extra. "ports x" has most 0 and
    // names "x". "diff a b c" names "c".
    const qsizetype most = kWithoutOperands.contains(command) ? 0 : command == QLatin1String("diff") ? 2 : 1;
    const QString problem =
        operands == 0 && most > 0
            ? QCoreApplication::translate("CliTool", "%1: falta %2").arg(command, MissingOperand(command))
            : QCoreApplication::translate("CliTool", "%1: sobra o operando \"%2\"")
                  .arg(command, PrintableText(positional.value(most + 1)));
    return cli.Fail(ExitCode::Usage, problem + QLatin1Char('\n') + UsageLines(command));
}

}  // namespace

int RunCli(const QStringList& arguments, CliEnvironment& environment)
{
    // CliContext keeps a reference to this parser, so the parser must outlive cli below; both are
    // locals of this function.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CliTool",
                                    "Faz backup, restaura e compara a configuração de uma central de alarme; "
                                    "atualiza seu firmware; acompanha seu estado; cadastra seus sensores RF."));
    parser.addOptions({
        {"port",
         QCoreApplication::translate(
             "CliTool",
             "A porta da central: um número COM (COM3, 3), o caminho de um dispositivo, rfc2217://HOST:PORTA ou "
             "socket://HOST:PORTA."),
         QCoreApplication::translate("CliTool", "PORTA")},
        {"speed",
         QCoreApplication::translate("CliTool", "A velocidade da linha: 9600, 19200, 38400, 57600 ou 115200 (padrão)."),
         QCoreApplication::translate("CliTool", "BIT/S")},
        {"json", QCoreApplication::translate("CliTool", "Mostra os resultados em JSON, para scripts.")},
        {"dry-run", QCoreApplication::translate(
                        "CliTool",
                        "restore: lista os blocos que gravaria, não grava nada; flash: confere a imagem e a central, "
                        "não envia nada.")},
        {"rf", QCoreApplication::translate("CliTool", "backup: lê também os sensores RF cadastrados.")},
        {"trace", QCoreApplication::translate("CliTool", "Acrescenta cada quadro, nos dois sentidos, a ARQUIVO."),
         QCoreApplication::translate("CliTool", "ARQUIVO")},
        {"page",
         QCoreApplication::translate(
             "CliTool",
             "status: uma aba da janela de diagnóstico, pelo nome da aba em qualquer idioma da ferramenta (%1, ...).")
             .arg(StatusPageExamples()),
         QCoreApplication::translate("CliTool", "NOME")},
        {"watch", QCoreApplication::translate(
                      "CliTool", "status: continua consultando como a janela e mostra cada mudança, até Ctrl-C.")},
        {"kind", QCoreApplication::translate("CliTool", "enrol: o tipo do sensor: pir, door ou fob."),
         QCoreApplication::translate("CliTool", "TIPO")},
        {"zone", QCoreApplication::translate("CliTool", "enrol: a zona do sensor, de 5 a 65535."),
         QCoreApplication::translate("CliTool", "ZONA")},
        {"user", QCoreApplication::translate("CliTool", "enrol: o usuário do sensor, de 1 a 65535 (padrão 1)."),
         QCoreApplication::translate("CliTool", "USUÁRIO")},
        {"buttons",
         QCoreApplication::translate(
             "CliTool",
             "enrol: as funções dos botões F1,F2,F3 de um controle remoto, pelo nome como a janela as lista ou pela "
             "posição a partir de 1."),
         QCoreApplication::translate("CliTool", "LISTA")},
        {"library",
         QCoreApplication::translate(
             "CliTool",
             "A biblioteca de centrais: um arquivo SQLite ou postgresql://usuario@host/banco (padrão: "
             "$QUORVEL_LIBRARY, senão a do próprio usuário)."),
         QCoreApplication::translate("CliTool", "BIBLIOTECA")},
        {"no-library",
         QCoreApplication::translate("CliTool", "backup, restore, flash: não guarda nada na biblioteca de centrais.")},
        {"search",
         QCoreApplication::translate("CliTool",
                                     "library list: só as centrais cujo serial, cliente ou endereço contém TEXTO."),
         QCoreApplication::translate("CliTool", "TEXTO")},
        {"customer",
         QCoreApplication::translate("CliTool", "library edit: o nome do cliente (no máximo %1 caracteres).")
             .arg(kMaxCustomerLength),
         QCoreApplication::translate("CliTool", "TEXTO")},
        {"address",
         QCoreApplication::translate("CliTool", "library edit: o endereço do local (no máximo %1 caracteres).")
             .arg(kMaxAddressLength),
         QCoreApplication::translate("CliTool", "TEXTO")},
        {"notes",
         QCoreApplication::translate("CliTool", "library edit: as observações do instalador (no máximo %1 caracteres).")
             .arg(kMaxNotesLength),
         QCoreApplication::translate("CliTool", "TEXTO")},
        {{"o", "output"},
         QCoreApplication::translate("CliTool", "report: o arquivo a gravar."),
         QCoreApplication::translate("CliTool", "ARQUIVO")},
        {"html", QCoreApplication::translate("CliTool", "report: um arquivo HTML em vez de um PDF.")},
        {"show-secrets",
         QCoreApplication::translate(
             "CliTool", "report, diff: mostra a senha do Wi-Fi (e os bytes do seu bloco) em vez de mascará-la.")},
        // Read by the program before this parser runs (the help itself is in
        // the language); listed here so that the help tells of it.
        {"lang",
         QCoreApplication::translate(
             "CliTool", "O idioma das mensagens: pt_BR, es ou en (padrão: o do ambiente, senão português)."),
         QStringLiteral("pt_BR|es|en")},
        {"help", QCoreApplication::translate("CliTool", "Mostra esta ajuda.")},
        // Qt's own version option speaks in another voice.
        {{"v", "version"}, QCoreApplication::translate("CliTool", "Mostra a versão.")},
    });
    // The commands are listed after the options, unwrapped: the parser
    // would fold a long description into a narrow column.
    parser.addPositionalArgument(
        QCoreApplication::translate("CliTool", "comando"),
        QCoreApplication::translate("CliTool",
                                    "ports, identify, backup, restore, diff, flash, status, enrol, log, library ou "
                                    "report (abaixo)."));
    // parse() rather than process(), so errors, help and version go to the environment's streams
    // and return an exit code instead of ending the process. The first element is taken as the
    // program name, which arguments lack.
    if (!parser.parse(QStringList{QStringLiteral("quorvel-cli")} + arguments)) {
        // The error repeats the option as typed.
        environment.err << "quorvel-cli: " << PrintableText(parser.errorText()) << "\n" << Usage();
        environment.err.flush();
        return Code(ExitCode::Usage);
    }
    // Checked before any command, so --help with any command, even an unknown one, prints the help
    // and exits Done.
    if (parser.isSet("help")) {
        environment.out << parser.helpText() << '\n' << Usage();
        environment.out.flush();
        return Code(ExitCode::Done);
    }
    // Help wins when both --help and --version are given.
    if (parser.isSet("version")) {
        environment.out << "quorvel-cli " << kToolVersion << "\n";
        environment.out.flush();
        return Code(ExitCode::Done);
    }
    CliContext cli(environment, parser);
    return Dispatch(cli, parser);
}
