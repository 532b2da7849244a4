/*
 * Implements three command handlers: listing the serial ports found by a scan, connecting to a
 * panel and printing its model, version and serial, and printing a diagnostic log file as CSV.
 * Each handler writes either one JSON object through cli.PrintJson or plain text on the
 * environment's out stream. On success it returns Code(ExitCode::Done), and on error it returns
 * the value of cli.Fail. RunLog checks the reader's Problem twice, once before any row and once
 * after the last, so a log damaged part way still has its earlier rows printed.
 */
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "core/diagnostics/diagnostic_log.h"
#include "core/files/safe_file.h"
#include "ports/port_catalogue.h"

int RunPorts(CliContext& cli)
{
    CliEnvironment& env = cli.Env();
    const std::vector<PortEntry> entries = env.ports.Scan();
    if (cli.Json()) {
        QJsonArray array;
        for (const PortEntry& entry : entries) {
            array.append(QJsonObject{{"com", entry.number}, {"device", QString::fromStdString(entry.devicePath)}});
        }
        cli.PrintJson({{"ports", array}});
        return Code(ExitCode::Done);
    }
    // With no ports, the notice goes to the error stream and standard output stays empty, so a
    // script reading it sees no lines; the exit code is still Done.
    if (entries.empty()) env.err << QCoreApplication::translate("CliInfo", "nenhuma porta serial encontrada") << '\n';
    for (const PortEntry& entry : entries) {
        env.out << "COM" << entry.number << '\t' << PrintableText(QString::fromStdString(entry.devicePath)) << '\n';
    }
    env.out.flush();
    return Code(ExitCode::Done);
}

int RunIdentify(CliContext& cli)
{
    // Connect yields a value only when connecting failed. That code is returned unchanged and
    // Panel is never read.
    if (const auto failed = cli.Connect()) return *failed;
    const Identification& panel = cli.Panel();
    if (cli.Json()) {
        cli.PrintJson({{"port", cli.PortName()}, {"panel", PanelJson(panel)}});
    } else {
        QTextStream& out = cli.Env().out;
        // One text, so a translation keeps the values in a column of its own.
        out << QCoreApplication::translate("CliInfo", "Modelo: %1 (%2)\nVersão: %3\nSerial: %4\n")
                   .arg(QString::number(panel.model),
                        PrintableText(QString::fromStdString(SpokenModelName(panel.model))),
                        PrintableText(QString::fromStdString(SpokenVersionText(panel.version))),
                        QString::number(panel.serial));
        out.flush();
    }
    return Code(ExitCode::Done);
}

int RunLog(CliContext& cli, const QString& file)
{
    // A FIFO or a device would hang or never end: only a regular file.
    OpenedFile opened = OpenRegularFileForReading(file.toStdString(), UINT64_MAX);
    // On failure, file is null and error holds the reason, which is reported with exit code
    // BadFile.
    if (!opened.file) {
        return cli.Fail(ExitCode::BadFile, QCoreApplication::translate("CliInfo", "não foi possível ler %1: %2")
                                               .arg(PrintableText(file), QString::fromStdString(opened.error)));
    }
    // setvbuf must come before any other operation on the stream, so it runs before the reader is
    // built; 1 << 16 gives a full buffer of 65536 bytes.
    std::setvbuf(opened.file.get(), nullptr, _IOFBF, 1 << 16);
    DiagnosticLogReader reader(opened.file.get());
    if (!reader.Problem().empty()) {
        return cli.Fail(ExitCode::BadFile,
                        QStringLiteral("%1: %2").arg(PrintableText(file), QString::fromStdString(reader.Problem())));
    }
    QTextStream& out = cli.Env().out;
    // Flushing first keeps any text already queued in the stream ahead of the bytes written
    // straight to its device.
    out.flush();
    // The CSV is ASCII: straight to the output's device when it has one
    // (the program's standard output), else through the stream as Latin-1.
    QIODevice* device = out.device();
    const std::size_t count = WriteLogCsv(reader, [&out, device](std::string_view text) {
        if (device) {
            device->write(text.data(), static_cast<qint64>(text.size()));
        } else {
            out << QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
        }
    });
    out.flush();
    // count is the number of rows written before the fault; with 120, the message says those 120
    // records are printed above.
    if (!reader.Problem().empty()) {
        return cli.Fail(
            ExitCode::BadFile,
            QCoreApplication::translate("CliInfo", "%1: %2; o(s) %3 registro(s) antes dele estão impressos acima")
                .arg(PrintableText(file), QString::fromStdString(reader.Problem()), QString::number(count)));
    }
    return Code(ExitCode::Done);
}
