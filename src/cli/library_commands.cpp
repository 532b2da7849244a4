// library: the panels the tool has met and their snapshots, from scripts;
// and the snapshots the other commands keep (a backup, and what a panel
// held before a restore or a firmware update).

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "core/files/safe_file.h"
#include "core/panel/device_identity.h"
#include "library/installation_report.h"
#include "library/report_request.h"
#include "library/panel_library.h"
#include "library/snapshot_reference.h"
#include "session/clock.h"

namespace {

// Gives model and version both as raw numbers and as display text, and gives both times as ISO
// 8601 with milliseconds, so scripts need no language-dependent parsing.
QJsonObject PanelRecordJson(const PanelRecord& panel)
{
    // The serial is cast to qint64 so that every 32-bit value stays positive in JSON; for example,
    // 4000000000 would not fit in an int.
    return {{"serial", static_cast<qint64>(panel.serial)},
            {"model", panel.model},
            {"modelName", QString::fromStdString(ModelDisplayName(static_cast<std::uint8_t>(panel.model)))},
            {"version", panel.version},
            {"versionText", QString::fromStdString(VersionText(static_cast<std::uint8_t>(panel.version)))},
            {"firstSeen", panel.firstSeen.toString(Qt::ISODateWithMs)},
            {"lastSeen", panel.lastSeen.toString(Qt::ISODateWithMs)},
            {"customer", panel.customer},
            {"address", panel.address},
            {"notes", panel.notes},
            {"snapshots", panel.snapshots}};
}

// The reason is emitted as the code from SnapshotReasonCode, whereas the text listing shows
// SnapshotReasonShown, so JSON stays the same in every language.
QJsonObject SnapshotJson(const SnapshotInfo& snapshot)
{
    return {{"serial", static_cast<qint64>(snapshot.serial)},
            {"number", snapshot.number},
            {"taken", snapshot.taken.toString(Qt::ISODateWithMs)},
            {"toolVersion", snapshot.toolVersion},
            {"panelModel", snapshot.panelModel},
            {"panelVersion", snapshot.panelVersion},
            {"takenBy", snapshot.takenBy},
            {"reason", SnapshotReasonCode(snapshot.reason)},
            {"note", snapshot.note},
            {"rf", snapshot.hasRf}};
}

// Used when CheckWriteDestination rejects the path, before anything has been written.
QString CannotWrite(const QString& file, const QString& problem)
{
    return QCoreApplication::translate("CliLibrary", "não foi possível gravar %1: %2")
        .arg(PrintableText(file), problem);
}

// Used only after the write itself (WriteBackupFile or WriteFileAtomically) reports an error.
QString LeftAsItWas(const QString& file, const QString& problem)
{
    return QCoreApplication::translate("CliLibrary", "não foi possível gravar %1: %2; o arquivo ficou como estava")
        .arg(PrintableText(file), problem);
}

QString NoSuchPanel(std::uint32_t serial, const QString& library)
{
    return QCoreApplication::translate("CliLibrary", "nenhuma central com o serial %1 na biblioteca %2")
        .arg(QString::number(serial), library);
}

// Fixed, as the listings scripts read have it.
QString LocalTime(const QDateTime& time) { return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

// Lists the library's panels, filtered by the --search value passed unchanged to Panels.
int List(CliContext& cli)
{
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    const auto panels = library->Panels(cli.Value("search"));
    // Every library call returns a result whose Ok() must be checked before value is read; on
    // failure, its error text becomes the message.
    if (!panels.Ok()) return cli.Fail(ExitCode::BadFile, panels.error);
    if (cli.Json()) {
        QJsonArray array;
        for (const PanelRecord& panel : *panels.value) array.append(PanelRecordJson(panel));
        cli.PrintJson({{"library", library->Location().text}, {"panels", array}});
        return Code(ExitCode::Done);
    }
    QTextStream& out = cli.Env().out;
    // An empty list prints a notice on the error stream only, and the command still ends with
    // Done.
    if (panels.value->empty())
        cli.Env().err << QCoreApplication::translate("CliLibrary", "nenhuma central na biblioteca %1")
                             .arg(library->Location().text)
                      << '\n';
    // Tab-separated, its columns the same in every language (scripts read
    // --json); the count in words of the language spoken.
    for (const PanelRecord& panel : *panels.value) {
        // Columns in order: serial, model number, spoken version, last seen in local time,
        // snapshot count phrase and customer.
        out << panel.serial << '\t' << panel.model << '\t'
            << QString::fromStdString(SpokenVersionText(static_cast<std::uint8_t>(panel.version))) << '\t'
            << LocalTime(panel.lastSeen) << '\t'
            << QCoreApplication::translate("CliLibrary", "%1 instantâneo(s)").arg(panel.snapshots) << '\t'
            << PrintableText(panel.customer) << '\n';
    }
    out.flush();
    return Code(ExitCode::Done);
}

// A panel's serial, as show and edit take it: SERIAL@N is not a panel.
std::optional<SnapshotReference> PanelSerial(CliContext& cli, const QString& serialText, std::optional<int>& failed)
{
    const ReferenceParse reference = ParseSnapshotReference(serialText);
    // Only a reference whose number is 0 is accepted as a panel serial; any other number gets its
    // own message, and a parse failure passes on the parser's error.
    if (reference.reference && reference.reference->number == 0) return reference.reference;
    // failed is set on every path that returns nullopt, so callers may return *failed without
    // checking it.
    failed = cli.Fail(ExitCode::Usage, reference.reference ? QCoreApplication::translate(
                                                                 "CliLibrary", "informe só o serial da central, sem @N")
                                                           : reference.error);
    return std::nullopt;
}

// SERIAL or SERIAL@N, for the commands that take a snapshot.
std::optional<SnapshotReference> Reference(CliContext& cli, const QString& text, std::optional<int>& failed)
{
    const ReferenceParse reference = ParseSnapshotReference(text);
    // Accepts any successful parse, whatever the number; as in PanelSerial, failed is always set
    // when nullopt is returned.
    if (!reference.reference) failed = cli.Fail(ExitCode::Usage, reference.error);
    return reference.reference;
}

// Prints a panel's record and its snapshot history.
int Show(CliContext& cli, const QString& serialText)
{
    std::optional<int> failed;
    const std::optional<SnapshotReference> reference = PanelSerial(cli, serialText, failed);
    if (!reference) return *failed;
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    // Two layers to check: Ok() for a read failure, then the inner optional for a serial the
    // library does not hold.
    const auto panel = library->Panel(reference->serial);
    if (!panel.Ok()) return cli.Fail(ExitCode::BadFile, panel.error);
    if (!panel.value->has_value()) {
        return cli.Fail(ExitCode::BadFile,
                        QCoreApplication::translate("CliLibrary", "a central %1 não está na biblioteca %2")
                            .arg(PrintableText(serialText), library->Location().text));
    }
    const auto history = library->History(reference->serial);
    if (!history.Ok()) return cli.Fail(ExitCode::BadFile, history.error);
    if (cli.Json()) {
        QJsonArray snapshots;
        for (const SnapshotInfo& snapshot : *history.value) snapshots.append(SnapshotJson(snapshot));
        // The JSON is the panel object with the history array added under the key history.
        QJsonObject result = PanelRecordJson(**panel.value);
        result.insert("history", snapshots);
        cli.PrintJson(result);
        return Code(ExitCode::Done);
    }
    const PanelRecord& record = **panel.value;
    QTextStream& out = cli.Env().out;
    // One text, so a translation keeps the values in a column of its own.
    out << QCoreApplication::translate(
               "CliLibrary",
               "Serial:      %1\nModelo:      %2 (%3)\nVersão:      %4\nVista:       %5 a %6\nCliente:     %7\n"
               "Endereço:    %8\nObservações: %9\n")
               .arg(QString::number(record.serial), QString::number(record.model),
                    QString::fromStdString(SpokenModelName(static_cast<std::uint8_t>(record.model))),
                    QString::fromStdString(SpokenVersionText(static_cast<std::uint8_t>(record.version))),
                    LocalTime(record.firstSeen), LocalTime(record.lastSeen), PrintableText(record.customer),
                    PrintableText(record.address), PrintableText(record.notes));
    // The snapshots tab-separated, the reason in words of the language
    // spoken (its code is in --json).
    for (const SnapshotInfo& snapshot : *history.value) {
        // Each row holds the @ number, local time, spoken version, taker and reason; the RF mark
        // and the note are appended only when present, so rows can have five, six or seven
        // columns.
        out << '@' << snapshot.number << '\t' << LocalTime(snapshot.taken) << '\t'
            << QString::fromStdString(SpokenVersionText(static_cast<std::uint8_t>(snapshot.panelVersion))) << '\t'
            << PrintableText(snapshot.takenBy) << '\t' << SnapshotReasonShown(snapshot.reason)
            << (snapshot.hasRf ? "\tRF" : "")
            << (snapshot.note.isEmpty() ? QString() : '\t' + PrintableText(snapshot.note)) << '\n';
    }
    out.flush();
    return Code(ExitCode::Done);
}

// Copies one stored snapshot out to a backup file.
int Export(CliContext& cli, const QString& referenceText, const QString& file)
{
    std::optional<int> failed;
    const std::optional<SnapshotReference> reference = Reference(cli, referenceText, failed);
    if (!reference) return *failed;
    // The destination is checked before the library is opened, so a bad path fails without the
    // library being touched.
    if (const std::string problem = CheckWriteDestination(file.toStdString()); !problem.empty()) {
        return cli.Fail(ExitCode::BadFile, CannotWrite(file, QString::fromStdString(problem)));
    }
    if (const auto refused = cli.RefuseLibraryFile(file)) return *refused;
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    // The number is passed to Snapshot exactly as parsed, including 0 from a bare serial.
    const auto snapshot = library->Snapshot(reference->serial, reference->number);
    if (!snapshot.Ok()) return cli.Fail(ExitCode::BadFile, snapshot.error);
    if (const QString error = WriteBackupFile(file, *snapshot.value); !error.isEmpty()) {
        return cli.Fail(ExitCode::BadFile, LeftAsItWas(file, error));
    }
    if (cli.Json()) {
        cli.PrintJson({{"file", file}, {"serial", static_cast<qint64>(reference->serial)}});
    } else {
        cli.Env().out << QCoreApplication::translate("CliLibrary", "Exportado %1 para %2")
                             .arg(PrintableText(referenceText), PrintableText(file))
                      << '\n';
        cli.Env().out.flush();
    }
    return Code(ExitCode::Done);
}

// Stores a backup file in the library as a new snapshot.
int Import(CliContext& cli, const QString& file)
{
    PanelBackup backup;
    // LoadBackupFile returns an exit code only on failure; in that case backup is not used.
    if (const auto failed = LoadBackupFile(cli, file, backup)) return *failed;
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    // The note is stored, and read back by everyone alike: never translated.
    const auto stored =
        library->StoreSnapshot(backup, cli.SnapshotOrigin(SnapshotReason::Imported, QStringLiteral("imported from %1").arg(file)));
    if (!stored.Ok()) return cli.Fail(ExitCode::BadFile, stored.error);
    if (cli.Json()) {
        cli.PrintJson({{"file", file}, {"snapshot", SnapshotJson(*stored.value)}});
    } else {
        // The serial and number are read from the stored snapshot, since the library assigns them
        // when storing.
        cli.Env().out << QCoreApplication::translate("CliLibrary", "Importado %1 como %2@%3")
                             .arg(PrintableText(file), QString::number(stored.value->serial),
                                  QString::number(stored.value->number))
                      << '\n';
        cli.Env().out.flush();
    }
    return Code(ExitCode::Done);
}

// Sets the customer fields given, keeping the others: what an office system
// knows of a site reaches the library without the window.
int Edit(CliContext& cli, const QString& serialText)
{
    // Only a bare serial is accepted here; SERIAL@N is refused with a usage error.
    std::optional<int> failed;
    const std::optional<SnapshotReference> reference = PanelSerial(cli, serialText, failed);
    if (!reference) return *failed;
    // At least one of the three options must be set; otherwise nothing is opened or changed.
    if (!cli.IsSet("customer") && !cli.IsSet("address") && !cli.IsSet("notes")) {
        return cli.Fail(ExitCode::Usage, QCoreApplication::translate(
                                             "CliLibrary", "library edit aceita --customer, --address ou --notes"));
    }
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    const auto panel = library->Panel(reference->serial);
    if (!panel.Ok()) return cli.Fail(ExitCode::BadFile, panel.error);
    if (!panel.value->has_value()) {
        return cli.Fail(ExitCode::BadFile, NoSuchPanel(reference->serial, library->Location().text));
    }
    const PanelRecord& record = **panel.value;
    // Starts from the stored values, so fields whose option is not given keep their text, while a
    // given option replaces its field with its value as passed.
    InstallerFields fields{record.customer, record.address, record.notes};
    if (cli.IsSet("customer")) fields.customer = cli.Value("customer");
    if (cli.IsSet("address")) fields.address = cli.Value("address");
    if (cli.IsSet("notes")) fields.notes = cli.Value("notes");
    // The merged fields are checked before anything is saved, so a rejection leaves the library
    // unchanged.
    if (const auto problem = CheckInstallerFields(fields)) {
        return cli.Fail(ExitCode::Usage,
                        QCoreApplication::translate("CliLibrary", "%1; nada foi alterado").arg(*problem));
    }
    const auto saved = library->SetInstallerFields(reference->serial, fields);
    if (!saved.Ok()) return cli.Fail(ExitCode::BadFile, saved.error);
    // The record is read again so the JSON shows what the library now holds.
    const auto updated = library->Panel(reference->serial);
    if (!updated.Ok() || !updated.value->has_value()) return cli.Fail(ExitCode::BadFile, updated.error);
    if (cli.Json()) {
        cli.PrintJson(PanelRecordJson(**updated.value));
    } else {
        cli.Env().out
            << QCoreApplication::translate("CliLibrary", "Dados do cliente da central %1 salvos").arg(reference->serial)
            << '\n';
        cli.Env().out.flush();
    }
    return Code(ExitCode::Done);
}

}  // namespace

// Dispatches on the first operand and the exact operand count; for example, "show 12 x" has three
// operands and falls through to the usage text.
int RunLibrary(CliContext& cli, const QStringList& operands)
{
    const QString action = operands.value(0);
    if (action == "list" && operands.size() == 1) return List(cli);
    if (action == "show" && operands.size() == 2) return Show(cli, operands[1]);
    if (action == "export" && operands.size() == 3) return Export(cli, operands[1], operands[2]);
    if (action == "import" && operands.size() == 2) return Import(cli, operands[1]);
    if (action == "edit" && operands.size() == 2) return Edit(cli, operands[1]);
    return cli.Fail(ExitCode::Usage, QCoreApplication::translate(
                                         "CliLibrary",
                                         "library aceita: list [--search TEXTO], show SERIAL, export SERIAL[@N] "
                                         "ARQUIVO, import ARQUIVO, edit SERIAL [--customer TEXTO] [--address TEXTO] "
                                         "[--notes TEXTO]"));
}

// Writes an HTML or PDF report for one snapshot to the file given by -o.
int RunReport(CliContext& cli, const QString& referenceText)
{
    std::optional<int> failed;
    const std::optional<SnapshotReference> reference = Reference(cli, referenceText, failed);
    if (!reference) return *failed;
    const QString file = cli.Value("output");
    // The output file is required; there is no default name.
    if (file.isEmpty())
        return cli.Fail(ExitCode::Usage,
                        QCoreApplication::translate("CliLibrary", "informe o arquivo do relatório com -o ARQUIVO"));
    if (const std::string problem = CheckWriteDestination(file.toStdString()); !problem.empty()) {
        return cli.Fail(ExitCode::BadFile, CannotWrite(file, QString::fromStdString(problem)));
    }
    // PDF output is refused when the running application is not a QGuiApplication, unless --html
    // is given, and this check happens before the library is opened.
    if (!cli.IsSet("html") && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return cli.Fail(ExitCode::Usage,
                        QCoreApplication::translate(
                            "CliLibrary", "um relatório em PDF precisa das bibliotecas gráficas; use --html"));
    }
    if (const auto refused = cli.RefuseLibraryFile(file)) return *refused;
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    // The current time from the environment's clock is passed in, so the report's time comes from
    // that clock.
    ReportRequest request = RequestReport(*library, reference->serial, reference->number, cli.Env().clock.Now());
    // Each missing case gets its own message; only Nothing continues.
    switch (request.missing) {
    case ReportRequest::Missing::Nothing: break;
    case ReportRequest::Missing::Panel:
        return cli.Fail(ExitCode::BadFile, NoSuchPanel(reference->serial, library->Location().text));
    case ReportRequest::Missing::Snapshots:
        return cli.Fail(ExitCode::BadFile,
                        QCoreApplication::translate(
                            "CliLibrary", "a central %1 não tem instantâneo na biblioteca %2; tire um com backup")
                            .arg(QString::number(reference->serial), library->Location().text));
    case ReportRequest::Missing::Snapshot:
        return cli.Fail(ExitCode::BadFile,
                        QCoreApplication::translate("CliLibrary", "a biblioteca %1 não tem o instantâneo %2")
                            .arg(library->Location().text, PrintableText(referenceText)));
    }
    // Even when nothing is missing, input can be absent; in that case request.error is reported.
    if (!request.input) return cli.Fail(ExitCode::BadFile, request.error);
    ReportInput& input = *request.input;
    // Set on the input before rendering, so both the HTML and the PDF paths see it.
    input.showSecrets = cli.IsSet("show-secrets");
    const SnapshotInfo& chosen = input.info;
    // newest is true when the reference named no particular snapshot (number 0); chosen.number
    // then tells which snapshot was used.
    const bool newest = reference->number == 0;

    // pages stays 0 for HTML, which selects the confirmation message without a page count.
    int pages = 0;
    QByteArray bytes;
    if (cli.IsSet("html")) {
        bytes = ReportHtml(input);
    } else {
        ReportPdf pdf = ReportToPdf(input);
        bytes = std::move(pdf.bytes);
        pages = pdf.pages;
    }
    // The whole report is built in memory first, then written in one atomic call, so a failed
    // write gives the message saying the file was left as it was.
    if (const std::string error = WriteFileAtomically(file.toStdString(), {bytes.constData(), static_cast<std::size_t>(bytes.size())});
        !error.empty()) {
        return cli.Fail(ExitCode::BadFile, LeftAsItWas(file, QString::fromStdString(error)));
    }
    if (cli.Json()) {
        QJsonObject json{{"file", file}, {"snapshot", SnapshotJson(chosen)}, {"pages", pages}, {"newest", newest}};
        if (input.olderWithRf) json.insert("olderWithRf", SnapshotJson(*input.olderWithRf));
        cli.PrintJson(json);
    } else {
        QTextStream& out = cli.Env().out;
        // Built from chosen.number, not the number typed: a bare 1234 whose newest snapshot is 7
        // prints 1234@7.
        const QString written = QStringLiteral("%1@%2").arg(reference->serial).arg(chosen.number);
        out << (pages > 0
                    ? QCoreApplication::translate("CliLibrary", "Relatório de %1 gravado em %2 (%3 páginas)")
                          .arg(written, PrintableText(file), QString::number(pages))
                    : QCoreApplication::translate("CliLibrary", "Relatório de %1 gravado em %2")
                          .arg(written, PrintableText(file)))
            << '\n';
        // Only for a bare serial, this states which snapshot counted as newest, with its time and
        // reason.
        if (newest) {
            out << QCoreApplication::translate("CliLibrary",
                                               "%1 é o instantâneo mais recente da central, tirado em %2 (%3)")
                       .arg(written, LocalTime(chosen.taken), SnapshotReasonShown(chosen.reason))
                << '\n';
        }
        // Printed whenever the input carries olderWithRf, naming that snapshot as serial@number
        // with its local time.
        if (const auto& older = input.olderWithRf) {
            out << QCoreApplication::translate("CliLibrary",
                                               "Ele não tem sensores RF; %1, tirado em %2, tem (o relatório diz isso)")
                       .arg(QStringLiteral("%1@%2").arg(older->serial).arg(older->number), LocalTime(older->taken))
                << '\n';
        }
        out.flush();
    }
    return Code(ExitCode::Done);
}
