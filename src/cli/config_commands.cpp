#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>

#include "library/backup_file.h"
#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/cli_job.h"
#include "cli/terminal_text.h"
#include "core/config/block_fields.h"
#include "core/config/panel_backup.h"
#include "core/files/safe_file.h"
#include "library/panel_library.h"
#include "library/snapshot_reference.h"
#include "core/panel/block_table.h"
#include "library/backup_compare.h"
#include "session/clock.h"

namespace {

// Prints what differs under its name (not for JSON) and gives it as JSON,
// in the tool's own words whatever the language; a secret masked unless
// --show-secrets.
QJsonArray ShowChanges(CliContext& cli, const QString& name, const std::vector<FieldChange>& changes)
{
    QTextStream& out = cli.Env().out;
    if (!cli.Json()) out << PrintableText(name) << '\n';
    QJsonArray fields;
    const bool showSecrets = cli.IsSet("show-secrets");
    for (const FieldChange& change : changes) {
        const QString caption = QString::fromStdString(change.caption);
        const QString before = QString::fromStdString(ShownValue(change.caption, change.before, change.secret, showSecrets));
        const QString after = QString::fromStdString(ShownValue(change.caption, change.after, change.secret, showSecrets));
        QJsonObject field{{"caption", caption}, {"before", before}, {"after", after}};
        // A script tells a masked value from a password of dots.
        if (change.secret) field.insert("secret", true);
        fields.append(field);
        // A person reads the captions and the tool's words in the language spoken.
        if (!cli.Json()) {
            out << "  " << PrintableText(QString::fromStdString(ShownCaption(change.caption))) << ": "
                << PrintableText(QString::fromStdString(ShownValue(change, change.before, showSecrets))) << " -> "
                << PrintableText(QString::fromStdString(ShownValue(change, change.after, showSecrets))) << '\n';
        }
    }
    return fields;
}

}  // namespace

std::optional<int> LoadBackupFile(CliContext& cli, const QString& file, PanelBackup& backup)
{
    BackupFileRead read = ReadBackupFile(file);
    if (!read.readable)
        return cli.Fail(ExitCode::BadFile,
                        QCoreApplication::translate("CliBackup", "não foi possível ler %1: %2")
                            .arg(PrintableText(file), read.error));
    if (!read.backup) {
        return cli.Fail(
            ExitCode::BadFile,
            QCoreApplication::translate("CliBackup", "%1 recusado: %2; nada foi gravado")
                .arg(PrintableText(file), read.error));
    }
    backup = std::move(*read.backup);
    return std::nullopt;
}

namespace {

// The backup a restore writes: a file, or a snapshot of the library named
// SERIAL or SERIAL@N when no such file exists (a malformed reference is a
// usage error, as in every command that takes one).
std::optional<int> LoadRestoreSource(CliContext& cli, const QString& source, PanelBackup& backup)
{
    if (!LooksLikeSnapshotReference(source) || QFileInfo::exists(source)) return LoadBackupFile(cli, source, backup);
    const ReferenceParse reference = ParseSnapshotReference(source);
    if (!reference.reference) return cli.Fail(ExitCode::Usage, reference.error);
    PanelLibrary* library = cli.Library();
    if (!library) return cli.LibraryFailure();
    const auto snapshot = library->Snapshot(reference.reference->serial, reference.reference->number);
    if (!snapshot.Ok())
        return cli.Fail(ExitCode::BadFile,
                        QCoreApplication::translate("CliBackup", "%1; nada foi gravado").arg(snapshot.error));
    backup = *snapshot.value;
    return std::nullopt;
}

}  // namespace

int RunBackup(CliContext& cli, const QString& file)
{
    // A typo in the destination fails now, not after the whole panel was read.
    if (const std::string problem = CheckWriteDestination(file.toStdString()); !problem.empty()) {
        return cli.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                               "CliBackup",
                                               "não foi possível gravar %1: %2; escolha um caminho gravável para um "
                                               "arquivo de backup novo ou existente")
                                               .arg(PrintableText(file), QString::fromStdString(problem)));
    }
    if (const auto failed = cli.CheckConnectionOptions()) return *failed;
    // The library is checked as the destination is: a backup that cannot be
    // kept fails before the panel is read and before the file changes.
    if (const auto failed = cli.CheckLibraryCanKeep()) return *failed;
    if (const auto failed = cli.RefuseLibraryFile(file)) return *failed;
    // Ctrl-C stops the reading; the file, old or absent, is left as it was.
    cli.CatchInterrupt();
    if (const auto failed = cli.Connect()) return *failed;
    const JobOutcome read = RunPanelJob(cli, [&cli](PanelJob& job) { return job.Read(cli.IsSet("rf")); });
    if (read.end != JobOutcome::End::Done) return ReadFailure(cli, read);
    // Once the panel is read, the file and its snapshot are finished whatever
    // Ctrl-C says meanwhile (a cut here would leave a file without its
    // snapshot); a press is then told, and the exit is the interrupted one.
    cli.HoldInterrupts();
    const PanelBackup& backup = *read.backup;
    const Identification& panel = backup.panel;
    // Written whole or not at all: a failed save leaves the old file as it was.
    if (const QString error = WriteBackupFile(file, backup); !error.isEmpty()) {
        return cli.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                               "CliBackup",
                                               "não foi possível gravar %1: %2; o arquivo ficou como estava, nada foi "
                                               "salvo")
                                               .arg(PrintableText(file), error));
    }
    if (const auto failed = cli.KeepSnapshot(backup, SnapshotReason::Manual, file)) return *failed;
    if (cli.Json()) {
        QJsonObject result{{"file", file}, {"panel", PanelJson(panel)}, {"blocks", static_cast<int>(backup.blocks.size())}};
        if (backup.rf) result.insert("rfSensors", static_cast<int>(backup.rf->size()));
        cli.PrintJson(result);
    } else {
        QTextStream& text = cli.Env().out;
        const auto blocks = static_cast<qulonglong>(backup.blocks.size());
        if (backup.rf) {
            text << QCoreApplication::translate("CliBackup", "Salvos %1 blocos e %2 sensores RF da central %3 em %4")
                        .arg(QString::number(blocks), QString::number(backup.rf->size()), PanelText(panel), file)
                 << '\n';
        } else {
            text << QCoreApplication::translate("CliBackup", "Salvos %1 blocos da central %2 em %3")
                        .arg(QString::number(blocks), PanelText(panel), file)
                 << '\n';
        }
        text.flush();
    }
    if (cli.Interrupted()) {
        return cli.Fail(ExitCode::PanelFailed,
                        QCoreApplication::translate("CliBackup",
                                                    "cancelado (Ctrl-C) com a central já lida: %1 foi gravado inteiro "
                                                    "antes de parar")
                            .arg(file));
    }
    return Code(ExitCode::Done);
}

namespace {

// Why a restore's plan writes nothing at all; an exit code. For an outcome
// of PrepareRestore that is refused for the configuration's sake.
int RestoreRefused(CliContext& cli, const QString& file, const PanelBackup& saved, const JobOutcome& outcome)
{
    if (outcome.refusal == JobOutcome::Refusal::OtherModel) {
        const Identification& panel = outcome.backup->panel;
        return cli.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                               "CliBackup",
                                               "%1 foi tirado de uma central do modelo %2 (%3); a central em %4 é do "
                                               "modelo %5 (%6); nada foi gravado")
                                               .arg(PrintableText(file), QString::number(saved.panel.model),
                                                    QString::fromStdString(SpokenModelName(saved.panel.model)),
                                                    cli.PortName(), QString::number(panel.model),
                                                    QString::fromStdString(SpokenModelName(panel.model))));
    }
    const RestorePlan::Mismatch& refusal = *outcome.plan.refusal;
    return cli.Fail(ExitCode::BadFile,
                    QCoreApplication::translate("CliBackup",
                                                "%1 tem o %2 com %3 bytes; o da central tem %4 bytes; nada foi "
                                                "gravado")
                        .arg(PrintableText(file), BlockName(refusal.block), QString::number(refusal.savedLength),
                             QString::number(refusal.panelLength)));
}

// Why a restore stopped, or nothing. For a person in the language chosen;
// untranslated for the JSON, which reads the same in every language.
QString WriteFailure(const WriteOutcome& outcome, bool translated = true)
{
    const char* text = nullptr;
    switch (outcome.result) {
    case WriteOutcome::Result::Done: return {};
    case WriteOutcome::Result::Stopped:
        text = QT_TRANSLATE_NOOP("CliBackup", "cancelado (Ctrl-C) antes de gravar %1");
        break;
    case WriteOutcome::Result::Refused:
        text = QT_TRANSLATE_NOOP("CliBackup", "a central recusou a gravação de %1");
        break;
    case WriteOutcome::Result::NoAnswer:
        text = QT_TRANSLATE_NOOP("CliBackup", "a central não respondeu à gravação de %1");
        break;
    case WriteOutcome::Result::ReadBackDiffers:
        text = QT_TRANSLATE_NOOP("CliBackup", "%1 não foi lido de volta como gravado");
        break;
    }
    if (!text) return {};
    return (translated ? QCoreApplication::translate("CliBackup", text) : QString::fromUtf8(text))
        .arg(BlockName(outcome.block, translated));
}

QString AlreadyHeld(const QString& file)
{
    return QCoreApplication::translate("CliBackup", "A central já tem todos os blocos de %1").arg(PrintableText(file));
}

QJsonArray IdList(const std::vector<std::uint8_t>& ids)
{
    QJsonArray list;
    for (std::uint8_t id : ids) list.append(id);
    return list;
}

}  // namespace

int RunRestore(CliContext& cli, const QString& file)
{
    PanelBackup backup;
    if (const auto failed = LoadRestoreSource(cli, file, backup)) return *failed;
    if (const auto failed = cli.CheckConnectionOptions()) return *failed;
    if (!cli.IsSet("dry-run")) {
        if (const auto failed = cli.CheckLibraryCanKeep()) return *failed;
    }
    // Ctrl-C lets the block being written finish, then stops and says what
    // was written; a second one quits at once.
    cli.CatchInterrupt();
    if (const auto failed = cli.Connect()) return *failed;
    // The whole configuration is read, not only what may be written: it is
    // kept in the library before anything changes.
    const JobOutcome prepared = RunPanelJob(cli, [&backup](PanelJob& job) { return job.PrepareRestore(backup); });
    const bool nothingToWrite = prepared.refusal == JobOutcome::Refusal::NothingToWrite;
    if (prepared.refusal == JobOutcome::Refusal::OtherModel || prepared.refusal == JobOutcome::Refusal::BlockLength) {
        return RestoreRefused(cli, file, backup, prepared);
    }
    if (prepared.end != JobOutcome::End::Done && !nothingToWrite) return ReadFailure(cli, prepared);
    const std::vector<std::uint8_t>& differing = prepared.plan.toWrite;

    QTextStream& out = cli.Env().out;
    // Sensors are devices of the site where they were enrolled: a copy on
    // another panel would answer for sensors that are not there.
    const int rfSensors = backup.rf ? static_cast<int>(backup.rf->size()) : 0;
    if (rfSensors > 0 && !cli.Json()) {
        out << QCoreApplication::translate(
                   "CliBackup",
                   "%1 tem %2 sensores RF; o restore não os grava: cadastre os sensores deste local na própria "
                   "central")
                   .arg(PrintableText(file), QString::number(rfSensors))
            << '\n';
    }
    if (cli.IsSet("dry-run")) {
        if (cli.Json()) {
            cli.PrintJson({{"dryRun", true}, {"wouldWrite", IdList(differing)}, {"rfSensorsNotRestored", rfSensors}});
        } else {
            if (differing.empty()) out << AlreadyHeld(file) << '\n';
            for (std::uint8_t id : differing)
                out << QCoreApplication::translate("CliBackup", "Gravaria %1").arg(BlockName(id)) << '\n';
            out.flush();
        }
        return Code(ExitCode::Done);
    }

    WriteOutcome outcome;
    if (!nothingToWrite) {
        // Checked before the panel was read; a library wanted is never skipped.
        if (cli.LibraryWanted() && !cli.Library()) return cli.LibraryFailure();
        // Nothing an installer changes is without a way back.
        const JobOutcome restored = RunPanelJob(cli, [&](PanelJob& job) {
            return job.Restore(cli.LibraryWanted() ? cli.Library() : nullptr, *prepared.backup, backup, differing,
                               cli.SnapshotOrigin(SnapshotReason::BeforeRestore));
        });
        if (restored.end == JobOutcome::End::StorageFailed) {
            cli.Fail(ExitCode::BadFile, cli.KeepFailureText(restored.storageError));
            cli.Env().err << "quorvel-cli: " << QCoreApplication::translate("CliBackup", "nada foi gravado") << '\n';
            return Code(ExitCode::BadFile);
        }
        outcome = restored.written;
    }
    const QString failure = WriteFailure(outcome);
    if (cli.Json()) {
        cli.PrintJson({{"written", IdList(outcome.written)},
                       {"notWritten", IdList(outcome.notWritten)},
                       {"error", WriteFailure(outcome, /*translated=*/false)},
                       {"rfSensorsNotRestored", rfSensors}});
    } else {
        if (differing.empty()) out << AlreadyHeld(file) << '\n';
        for (std::uint8_t id : outcome.written)
            out << QCoreApplication::translate("CliBackup", "Gravado %1").arg(BlockPlaceName(id)) << '\n';
        for (std::uint8_t id : outcome.notWritten)
            out << QCoreApplication::translate("CliBackup", "Não gravado %1").arg(BlockPlaceName(id)) << '\n';
        out.flush();
    }
    if (!failure.isEmpty()) {
        return cli.Fail(
            ExitCode::PanelFailed,
            (cli.Interrupted()
                 ? QCoreApplication::translate("CliBackup",
                                               "%1; rode o restore de novo para gravar o resto: ele grava só os blocos "
                                               "que ainda diferem")
                 : QCoreApplication::translate(
                       "CliBackup",
                       "%1; confira o cabo e rode o restore de novo: ele grava só os blocos que "
                       "ainda diferem"))
                .arg(failure));
    }
    return Code(ExitCode::Done);
}

int RunDiff(CliContext& cli, const QString& file, const QString& other)
{
    if (other.isEmpty() && !cli.IsSet("port")) {
        return cli.Fail(ExitCode::Usage,
                        QCoreApplication::translate("CliBackup",
                                                    "diff: falta com o que comparar %1: dê --port PORTA ou um segundo "
                                                    "arquivo")
                            .arg(PrintableText(file)));
    }
    if (!other.isEmpty() && cli.IsSet("port")) {
        return cli.Fail(
            ExitCode::Usage,
            QCoreApplication::translate("CliBackup",
                                        "compare um arquivo com --port PORTA ou com um segundo arquivo, não com os "
                                        "dois"));
    }
    PanelBackup left;
    if (const auto failed = LoadBackupFile(cli, file, left)) return *failed;
    PanelBackup right;
    QString rightName = other;
    if (!other.isEmpty()) {
        if (const auto failed = LoadBackupFile(cli, other, right)) return *failed;
    } else {
        if (const auto failed = cli.Connect()) return *failed;
        rightName = cli.PortName();
        // The panel's sensors are read only to compare them with a file's.
        const JobOutcome read = RunPanelJob(cli, [&left](PanelJob& job) { return job.Read(left.rf.has_value()); });
        if (read.end != JobOutcome::End::Done) return ReadFailure(cli, read);
        right = *read.backup;
    }

    const BackupDifferences found = CompareConfigurations(left, right, SensorChanges::ByField);
    QJsonArray differences;
    for (const BackupDifferences::Block& block : found.blocks) {
        differences.append(QJsonObject{{"id", block.id},
                                       {"title", BlockTitle(block.id, /*translated=*/false)},
                                       {"fields", ShowChanges(cli, BlockName(block.id), block.changes)}});
    }
    QJsonArray rfDifferences;
    for (const BackupDifferences::Sensor& sensor : found.sensors) {
        const QString name = QCoreApplication::translate("CliBackup", "Sensor RF da posição %1").arg(sensor.slot);
        rfDifferences.append(QJsonObject{{"slot", sensor.slot}, {"fields", ShowChanges(cli, name, sensor.changes)}});
    }
    QTextStream& out = cli.Env().out;
    if (cli.Json()) {
        QJsonObject result{{"left", file}, {"right", rightName}, {"identical", found.Empty()}, {"blocks", differences}};
        if (found.sensorsCompared) result.insert("rf", rfDifferences);
        cli.PrintJson(result);
    } else if (found.Empty()) {
        out << QCoreApplication::translate("CliBackup", "Nenhuma diferença entre %1 e %2")
                   .arg(PrintableText(file), PrintableText(rightName))
            << '\n';
    }
    out.flush();
    return Code(ExitCode::Done);
}
