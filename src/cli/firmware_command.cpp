// flash: the firmware window's update, headless. The same driver runs it,
// so the checks, the sequence and the texts are the window's; this file
// only prints what the window would show and turns the end of the run into
// an exit code and advice.

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/cli_job.h"
#include "cli/terminal_text.h"
#include "cli/interrupt_watch.h"
#include "core/panel/block_table.h"
#include "jobs/keep_before_change.h"
#include "library/panel_library.h"
#include "session/clock.h"
#include "session/firmware_update_driver.h"
#include "session/panel_exchange.h"
#include "session/panel_session.h"

namespace {

// The update's words as a person reads them; the JSON keeps the tool's own.
QString MachineText(const std::string& text)
{
    // Only a wrapper around UpdateMachineText. The JSON output never goes through it:
    // run_.messages and the model-mismatch entry keep the update's raw text, and only the printed
    // lines use this one.
    return UpdateMachineText(text);
}
// Joins the readable form of each message with single spaces, so two messages become one line. An
// empty list gives an empty string, which leaves Finish's "%1 %2" failure text starting with a
// space.
QString MachineTexts(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts) shown << MachineText(text.toStdString());
    return shown.join(QLatin1Char(' '));
}

// How a run went, as the window would have shown it.
struct FlashRun {
    // Filled only by Show, and only when an effect carries a message, so the JSON "messages" array
    // stays empty for a run that stopped before any box.
    QStringList messages;  // the window's boxes, in order
    bool succeeded = false;
    // Set from an effect's Cancelled end. Advice reads it only in the stalled case, to choose
    // between the two stall texts.
    bool cancelled = false;  // the panel acknowledged the cancel
    // Set by the driver's Stalled signal alone. Advice checks interrupted before it, so a Ctrl-C
    // run that also stalled is reported as cancelled by the user.
    bool stalled = false;
    // Handed by reference to EndOnPortLoss. Finish checks it before anything else, so a port loss
    // outranks any message the run produced.
    bool portFailed = false;
    bool interrupted = false;  // the user pressed Ctrl-C
    // Only updated while the machine reports UpdateRunning. The StartBootloader default makes a
    // run that never got going count as "before SendingPackets" in Advice.
    UpdateState lastState = UpdateState::StartBootloader;  // the state the run was in when it ended
    // Copied from the machine on every effect. Zero makes Where say no packet was requested yet.
    std::uint32_t lastPacket = 0;
};

// The header fields of an accepted image. RefuseImage does not use it because its image was not
// accepted, and its JSON carries only the file.
QJsonObject ImageJson(const QString& path, const FirmwareImage& image)
{
    const ImageHeader& header = image.Header();
    return {{"file", path},
            {"model", header.modelCode},
            {"modelName", QString::fromStdString(ModelDisplayName(header.modelCode))},
            {"firmwareId", header.firmwareId},
            {"versionText", QString::fromStdString(VersionText(header.firmwareId))},
            {"packets", header.packetCount}};
}

QString Where(const FlashRun& run, int packets)
{
    // With lastPacket 12 and packets 400, this gives "no pacote 12 de 400"; with lastPacket 0 it
    // gives the "before any packet" text.
    return run.lastPacket == 0
               ? QCoreApplication::translate("CliFlash", "antes de qualquer pacote ser pedido")
               : QCoreApplication::translate("CliFlash", "no pacote %1 de %2").arg(run.lastPacket).arg(packets);
}

// What state the panel is left in and what to do, after a failed run.
QString Advice(const FlashRun& run, int packets, int stallMs)
{
    // Appended to every case except "nothing was sent", since only after sending can the panel be
    // left without working firmware.
    const QString inBootloader =
        QCoreApplication::translate("CliFlash",
                                    "A central pode ter ficado no bootloader sem um firmware que funcione: mantenha-a "
                                    "alimentada, confira o cabo e rode o flash de novo.");
    // The order of the checks is interrupted, then stalled, then state; the first that holds picks
    // the text.
    if (run.interrupted) {
        return QCoreApplication::translate("CliFlash", "Você cancelou a atualização (Ctrl-C) %1. %2")
            .arg(Where(run, packets), inBootloader);
    }
    if (run.stalled) {
        // Locale-formatted seconds: 30000 ms gives "30", and 2500 ms gives "2.5" or "2,5",
        // depending on the locale's decimal sign.
        const QString seconds = QLocale().toString(stallMs / 1000.0);
        return (run.cancelled ? QCoreApplication::translate(
                                    "CliFlash",
                                    "A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi "
                                    "cancelada. %3")
                              : QCoreApplication::translate(
                                    "CliFlash",
                                    "A central não pediu nenhum pacote novo por %1 s %2, então a atualização foi "
                                    "cancelada e a central não respondeu ao cancelamento. %3"))
            .arg(seconds, Where(run, packets), inBootloader);
    }
    // Relies on the enum's order: any state declared before SendingPackets means no packet data
    // went out.
    if (run.lastState < UpdateState::SendingPackets) {
        return QCoreApplication::translate(
            "CliFlash",
            "Nada da imagem foi enviado. A central pode estar esperando no bootloader: confira o cabo, a "
            "alimentação da central e a --speed, depois rode o flash de novo.");
    }
    // What remains is a run that reached SendingPackets and ended with no stall and no Ctrl-C, so
    // the bootloader itself ended it.
    return QCoreApplication::translate("CliFlash", "O bootloader da central encerrou a atualização %1. %2")
        .arg(Where(run, packets), inBootloader);
}

// Runs one flash. Run must come first, because it creates driver_, which every other member
// dereferences.
class Flash {
public:
    Flash(CliContext& cli, const QString& path) : cli_(cli), path_(path) {}
    int Run();

private:
    int RefuseImage(const ImageLoadReport& report);
    // panel: as identified last.
    int RefuseModel(const Identification& panel);
    int DryRun();
    std::optional<int> KeepPanel();
    int NotKept(const KeepOutcome& outcome);
    void Show(const UpdateEffects& fx);
    void Line(const QString& text);
    int Finish();

    CliContext& cli_;
    QString path_;
    std::unique_ptr<FirmwareUpdateDriver> driver_;
    // Null until Run creates it after KeepPanel. Line checks for null; Show does not, and Show is
    // only connected once the bar exists.
    std::unique_ptr<Progress> progress_;
    FlashRun run_;
    // Empty at first, so the first running state is always printed. After that, a state is printed
    // only when it differs from the last one printed.
    std::optional<UpdateState> printedState_;
};

int Flash::Run()
{
    // Checked before the image loads, so bad options fail without reading the file.
    if (const auto failed = cli_.CheckConnectionOptions()) return *failed;
    CliEnvironment& env = cli_.Env();
    // The tick and stall timings come from the environment rather than being fixed here; Advice
    // reports the same updateStallMs.
    driver_ = std::make_unique<FirmwareUpdateDriver>(
        cli_.Session(), FirmwareUpdateDriver::Options{.secondMs = env.updateSecondMs, .stallMs = env.updateStallMs});
    // The image is checked before the port opens: a bad file sends nothing.
    const ImageLoadReport report = driver_->LoadImage(path_);
    if (!report.accepted) return RefuseImage(report);
    // The window accepts such an image; a script that runs it would report
    // success for an update that sent nothing.
    if (driver_->Image().Header().packetCount == 0) {
        if (cli_.Json()) {
            // The JSON goes out before Fail, so a script gets both the object and the BadFile exit
            // code.
            cli_.PrintJson({{"image", ImageJson(path_, driver_->Image())}, {"succeeded", false}, {"messages", QJsonArray{}}});
        }
        return cli_.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                                "CliFlash",
                                                "%1 recusado: não tem pacotes, então não há firmware nele. Nada foi "
                                                "enviado à central; escolha um arquivo de imagem inteiro.")
                                                .arg(PrintableText(path_)));
    }
    // Line prints nothing in JSON mode either; this guard only skips building the texts.
    if (!cli_.Json()) {
        Line(QCoreApplication::translate("CliFlash", "Arquivo: %1").arg(PrintableText(path_)));
        Line(QCoreApplication::translate("CliFlash", "Modelo: %1").arg(QString::fromStdString(report.info.model)));
        Line(QCoreApplication::translate("CliFlash", "Versão: %1").arg(QString::fromStdString(report.info.version)));
        Line(QCoreApplication::translate("CliFlash", "Data: %1")
                 .arg(QString::fromStdString(report.info.buildDate).trimmed()));
        Line(QString::fromStdString(report.info.packets));
    }

    // A dry run keeps nothing, so the library is not required for it.
    if (!cli_.IsSet("dry-run")) {
        if (const auto failed = cli_.CheckLibraryCanKeep()) return *failed;
    }
    if (const auto failed = cli_.Connect()) return *failed;
    // Only possible after Connect, because the panel's model is known from its identification.
    if (!ImageFitsPanel(driver_->Image(), cli_.Panel().model)) return RefuseModel(cli_.Panel());
    if (cli_.IsSet("dry-run")) return DryRun();
    // Reading the panel happens before the progress bar below exists, so KeepPanel's own "Lendo"
    // bar and this one never overlap.
    if (const auto failed = KeepPanel()) return *failed;

    // The bar's total is the packet count, and Show steps it with the gauge value.
    progress_ =
        cli_.MakeProgress(QCoreApplication::translate("CliFlash", "Pacotes"), driver_->Image().Header().packetCount);
    QEventLoop loop;
    // Only an effect with stopped ends the wait. Every other effect is printed and recorded, and
    // the loop goes on.
    QObject::connect(driver_.get(), &FirmwareUpdateDriver::Effects, &loop, [this, &loop](const UpdateEffects& fx) {
        Show(fx);
        if (fx.stopped) loop.quit();
    });
    // Records the stall but does not quit the loop; the run ends on a later stopped effect.
    QObject::connect(driver_.get(), &FirmwareUpdateDriver::Stalled, &loop, [this] { run_.stalled = true; });
    cli_.EndOnPortLoss(loop, run_.portFailed);
    // The same call cancels once the update is running, which the Ctrl-C handler relies on.
    if (driver_->StartOrCancel() == PanelStart::Busy) return PanelBusy(cli_);
    // The first Ctrl-C cancels as "Cancelar" does; a second one quits at once.
    const InterruptWatch interrupt([this] {
        // A second press does nothing here, which lets the interrupt watch's "quit at once" take
        // over, and a press after the run ended is ignored.
        if (run_.interrupted || !driver_->Machine().UpdateRunning()) return;
        run_.interrupted = true;
        Line(QCoreApplication::translate(
            "CliFlash", "Ctrl-C: cancelando a atualização com a central; tecle Ctrl-C de novo para sair na hora."));
        driver_->StartOrCancel();
    });
    // The machine bounds every wait but the panel's own pace, and the stall
    // watch bounds that.
    if (driver_->Machine().UpdateRunning()) loop.exec();
    // Closes the bar whatever the outcome, before Finish prints its lines.
    progress_->Done();
    return Finish();
}

int Flash::RefuseImage(const ImageLoadReport& report)
{
    // Scripts read the refusal as written; a person in the chosen language.
    QStringList texts, shown;
    // Only Error steps are reported. Info or warning steps from the load are left out of both
    // lists.
    for (const ImageLoadStep& step : report.steps) {
        if (step.kind != ImageLoadStep::Kind::Error) continue;
        texts << QString::fromStdString(step.text);
        // The step's raw text is the translation source key, so the person reads the chosen
        // language while texts keeps the original for JSON.
        shown << QCoreApplication::translate(kFirmwareImageContext, step.text.c_str());
    }
    if (cli_.Json()) {
        cli_.PrintJson({{"image", QJsonObject{{"file", path_}}},
                        {"succeeded", false},
                        {"messages", QJsonArray::fromStringList(texts)}});
    }
    return cli_.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                            "CliFlash",
                                            "%1 recusado: %2 Nada foi enviado à central; escolha um arquivo de imagem "
                                            "inteiro, feito para o modelo da central.")
                                            .arg(PrintableText(path_), shown.join(QLatin1Char(' '))));
}

int Flash::RefuseModel(const Identification& panel)
{
    // Both codes are printed as numbers and as spoken names, so the user can tell which image file
    // to choose.
    const std::uint8_t imageModel = driver_->Image().Header().modelCode;
    const std::uint8_t panelModel = panel.model;
    if (cli_.Json()) {
        cli_.PrintJson({{"image", ImageJson(path_, driver_->Image())},
                        {"port", cli_.PortName()},
                        {"panel", PanelJson(panel)},
                        {"succeeded", false},
                        {"messages", QJsonArray{QString::fromUtf8(kModelMismatchText)}}});
    }
    // The mismatch text leads, then the file, the image's model, the port and the panel's model.
    return cli_.Fail(ExitCode::BadFile, QCoreApplication::translate(
                                            "CliFlash",
                                            "%1 %2 é uma imagem para o modelo %3 (%4); a central em %5 é do modelo "
                                            "%6 (%7). Nada foi enviado; escolha a imagem feita para o modelo desta "
                                            "central.")
                                            .arg(MachineText(kModelMismatchText), PrintableText(path_),
                                                 QString::number(imageModel),
                                                 QString::fromStdString(SpokenModelName(imageModel)), cli_.PortName(),
                                                 QString::number(panelModel),
                                                 QString::fromStdString(SpokenModelName(panelModel))));
}

// The image and the panel were checked and only the identification was
// sent: says what a real run would do.
int Flash::DryRun()
{
    // Only the identification was exchanged, so the header and cli_.Panel() are all there is to
    // report; the exit code is Done in both output modes.
    const ImageHeader& header = driver_->Image().Header();
    const Identification& panel = cli_.Panel();
    if (cli_.Json()) {
        cli_.PrintJson({{"dryRun", true},
                        {"image", ImageJson(path_, driver_->Image())},
                        {"port", cli_.PortName()},
                        {"panel", PanelJson(panel)}});
        return Code(ExitCode::Done);
    }
    Line(QCoreApplication::translate(
             "CliFlash",
             "Atualizaria a central em %1, %2, para a versão %3 com %4 pacotes; nada que altere a central foi "
             "enviado.")
             .arg(cli_.PortName(), PanelText(panel), QString::fromStdString(SpokenVersionText(header.firmwareId)),
                  QString::number(header.packetCount)));
    return Code(ExitCode::Done);
}

// What the panel holds is kept before its firmware changes, as the window
// keeps it. Where the window would ask, the answer was given beforehand:
// --no-library goes on without; otherwise nothing is sent.
std::optional<int> Flash::KeepPanel()
{
    // Reads the panel's configuration into the library before the firmware changes it; the bar
    // counts the configuration blocks.
    KeepBeforeChange keep(cli_.Session(), cli_.Env().clock);
    const std::unique_ptr<Progress> progress = cli_.MakeProgress(QCoreApplication::translate("CliFlash", "Lendo"),
                                                                 static_cast<int>(ConfigurationBlockIds().size()));
    // Only the block-reading stage moves the bar; other stages are not shown.
    QObject::connect(&keep, &KeepBeforeChange::Progress, &keep, [&progress](PanelJob::Stage stage, int done) {
        if (stage == PanelJob::Stage::ReadingBlocks) progress->Step(done);
    });
    // Filled by Finished, and the switch below dereferences it after the loop returns.
    std::optional<KeepOutcome> kept;
    QEventLoop loop;
    QObject::connect(&keep, &KeepBeforeChange::Finished, &loop, [&kept, &loop](const KeepOutcome& outcome) {
        kept = outcome;
        loop.quit();
    });
    // With the port gone there is nothing to keep; the update says so.
    if (!keep.Start([this] { return cli_.Library(); }, cli_.SnapshotOrigin(SnapshotReason::BeforeFirmwareUpdate),
                    driver_->Image().Header().modelCode)) {
        // Start refused, as with a lost port: the function returns empty, the update goes on, and
        // its own effects report the loss.
        return std::nullopt;
    }
    loop.exec();
    progress->Done();
    // NextStep maps the outcome to GoOn, Ask, Refuse or Stop, and only Ask asks for the answer
    // given beforehand.
    switch (NextStep(*kept)) {
    case AfterKeep::GoOn: return std::nullopt;
    case AfterKeep::Ask:
        // A missing library is accepted only when the library was not wanted. Any other Ask
        // becomes a failure through NotKept.
        if (kept->why == KeepOutcome::Why::NoLibrary && !cli_.LibraryWanted()) return std::nullopt;
        return NotKept(*kept);
    // Uses the panel identified during the read when there is one, since it is the latest
    // identification.
    case AfterKeep::Refuse: return RefuseModel(kept->job.backup ? kept->job.backup->panel : cli_.Panel());
    // Stop falls out of the switch to the "cancelled while reading" failure.
    case AfterKeep::Stop: break;
    }
    return cli_.Fail(ExitCode::PanelFailed, QCoreApplication::translate(
                                                "CliFlash", "cancelado enquanto a central era lida; nada foi enviado"));
}

// Turns a keep that was not accepted into an exit code. Only NotIdentified gets its own text;
// other read failures go to ReadFailure.
int Flash::NotKept(const KeepOutcome& outcome)
{
    const JobOutcome& job = outcome.job;
    switch (outcome.why) {
    case KeepOutcome::Why::NoLibrary: return cli_.LibraryFailure();
    case KeepOutcome::Why::StorageFailed: return cli_.Fail(ExitCode::BadFile, cli_.KeepFailureText(job.storageError));
    case KeepOutcome::Why::ReadFailed:
        if (job.refusal == JobOutcome::Refusal::NotIdentified) {
            return cli_.Fail(
                ExitCode::PanelFailed,
                QCoreApplication::translate("CliFlash",
                                            "a central não respondeu à identificação; confira o cabo e rode o "
                                            "comando de novo"));
        }
        return ReadFailure(cli_, job);
    case KeepOutcome::Why::None:
    case KeepOutcome::Why::PortClosed:
    // These reasons share the general "could not read" failure below.
    case KeepOutcome::Why::Busy: break;
    }
    return cli_.Fail(
        ExitCode::PanelFailed,
        QCoreApplication::translate("CliFlash", "não foi possível ler a configuração da central; nada foi enviado"));
}

void Flash::Line(const QString& text)
{
    if (cli_.Json()) return;
    // Closes any bar first so the text is not written into a progress line.
    if (progress_) progress_->Done();
    cli_.Env().out << PrintableLines(text) << '\n';
    cli_.Env().out.flush();
}

// Prints each state the run enters and each refused request, as Label3 and
// Label9 would show them; the gauge becomes the progress bar.
void Flash::Show(const UpdateEffects& fx)
{
    const UpdateMachine& machine = driver_->Machine();
    if (machine.UpdateRunning()) {
        // Not updated once the run stops, so lastState keeps the last state the run was in.
        run_.lastState = machine.State();
        // Comparing the optional with the state value is false while printedState_ is empty, so
        // the first state prints.
        if (machine.State() != printedState_) {
            printedState_ = machine.State();
            Line(MachineText(UpdateStateText(machine.State())));
        }
    }
    run_.lastPacket = machine.CurrentPacket();
    // An empty rejection is ignored, so only a refused request with text prints a line.
    if (fx.rejection && !fx.rejection->empty()) Line(MachineText(*fx.rejection));
    // The bar starts with the packets, not with Iniciar's empty gauge.
    if (fx.gaugeValue && machine.State() == UpdateState::SendingPackets) {
        progress_->Step(*fx.gaugeValue);
    }
    if (fx.ended == UpdateEffects::End::Cancelled) run_.cancelled = true;
    if (fx.message) {
        run_.messages << QString::fromStdString(fx.message->text);
        // Each message overwrites the result, so the last message's end decides success.
        run_.succeeded = fx.ended == UpdateEffects::End::Succeeded;
    }
}

int Flash::Finish()
{
    const int packets = driver_->Image().Header().packetCount;
    // Built once for every branch. "succeeded" is false on port loss even when the last message
    // said the update succeeded.
    QJsonObject result{{"image", ImageJson(path_, driver_->Image())},
                       {"port", cli_.PortName()},
                       {"succeeded", run_.succeeded && !run_.portFailed},
                       {"messages", QJsonArray::fromStringList(run_.messages)},
                       {"state", QString::fromUtf8(UpdateStateText(run_.lastState))},
                       {"lastPacket", static_cast<qint64>(run_.lastPacket)},
                       {"stalled", run_.stalled},
                       {"interrupted", run_.interrupted}};
    // Port loss is checked before success.
    if (run_.portFailed) {
        if (cli_.Json()) cli_.PrintJson(result);
        return cli_.Fail(
            ExitCode::PortError,
            QCoreApplication::translate("CliFlash",
                                        "a porta %1 falhou durante a atualização, %2. A central pode ter ficado "
                                        "no bootloader: reconecte o cabo e rode o flash de novo.")
                .arg(cli_.PortName(), Where(run_, packets)));
    }
    if (!run_.succeeded) {
        if (cli_.Json()) cli_.PrintJson(result);
        // Joins the run's messages and the advice; the advice depends on interrupted, stalled,
        // lastState and lastPacket.
        return cli_.Fail(ExitCode::PanelFailed, QStringLiteral("%1 %2").arg(
                                                    MachineTexts(run_.messages),
                                                    Advice(run_, packets, cli_.Env().updateStallMs)));
    }
    // The panel reports its new version once it answers again.
    const std::optional<Identification> after = cli_.Exchange().Identify();
    // The Identify just before this asks again after the update. The "panel" key is only added
    // when the panel answered.
    if (cli_.Json()) {
        if (after) result.insert("panel", PanelJson(*after));
        cli_.PrintJson(result);
        return Code(ExitCode::Done);
    }
    Line(MachineTexts(run_.messages));
    // If Identify got no answer, the run still counts as Done, and the text points to the identify
    // command.
    Line(after ? QCoreApplication::translate("CliFlash", "A central em %1 agora informa %2.")
                     .arg(cli_.PortName(), PanelText(*after))
               : QCoreApplication::translate(
                     "CliFlash",
                     "A central em %1 não respondeu desde então; confira a versão dela com \"quorvel-cli "
                     "identify\".")
                     .arg(cli_.PortName()));
    return Code(ExitCode::Done);
}

}  // namespace

// Builds a Flash for the given image path and returns Run's exit code.
int RunFlash(CliContext& cli, const QString& image)
{
    Flash flash(cli, image);
    return flash.Run();
}
