/*
 * Runs the library window's jobs with the connected panel: saving its configuration as a snapshot,
 * comparing it with a chosen snapshot, and restoring a snapshot to it. The constructor builds the
 * controls as children of the window and hands their rows to the window for layout. Each click
 * starts one PanelJob and records in asked_ what was asked, so that JobFinished can send the
 * outcome to the matching handler. A compare or restore keeps its chosen snapshot in jobSnapshot_
 * from the click until the outcome. A restore takes two jobs: PrepareRestore reads the panel and
 * plans the writes, and Restore runs only after RestorePlanned shows the plan and the installer
 * confirms it.
 */
#include "ui/library/library_panel_jobs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include "core/config/panel_backup.h"
#include "core/panel/block_table.h"
#include "core/panel/device_identity.h"
#include "core/panel/model_capabilities.h"
#include "library/panel_library.h"
#include "session/clock.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/dialogs.h"
#include "ui/common/job_failure_text.h"

namespace {

// "Wifi (bloco 6), Atuadores / Sirene (bloco 24)": a list of numbers alone read as a count.
QString BlockNames(const std::vector<std::uint8_t>& ids)
{
    // Each id becomes its BlockPlace name followed by its number; an empty vector gives "nenhum"
    // instead of an empty string.
    QStringList list;
    for (std::uint8_t id : ids) {
        list << LibraryPanelJobs::tr("%1 (bloco %2)").arg(QString::fromStdString(BlockPlace(id)), QString::number(id));
    }
    return list.isEmpty() ? LibraryPanelJobs::tr("nenhum") : list.join(QStringLiteral(", "));
}

QString StopReason(const JobOutcome& outcome)
{
    // Cancellation is checked first, so a cancelled restore reads "cancelada" whatever
    // written.result holds; any result other than ReadBackDiffers or Refused reads as "sem
    // resposta".
    if (outcome.end == JobOutcome::End::Cancelled) return LibraryPanelJobs::tr("cancelada");
    switch (outcome.written.result) {
    case WriteOutcome::Result::ReadBackDiffers:
        return LibraryPanelJobs::tr("a leitura de volta não confere");
    case WriteOutcome::Result::Refused: return LibraryPanelJobs::tr("a central recusou");
    default: return LibraryPanelJobs::tr("sem resposta");
    }
}

QString StageText(PanelJob::Stage stage)
{
    switch (stage) {
    case PanelJob::Stage::Identifying: return LibraryPanelJobs::tr("Identificando a central…");
    case PanelJob::Stage::ReadingBlocks:
        return LibraryPanelJobs::tr("Lendo os blocos de configuração…");
    case PanelJob::Stage::ReadingRf: return LibraryPanelJobs::tr("Lendo os sensores RF…");
    case PanelJob::Stage::Storing: return LibraryPanelJobs::tr("Guardando na biblioteca…");
    case PanelJob::Stage::Writing:
        return LibraryPanelJobs::tr("Gravando os blocos na central…");
    }
    // Reached only for a value outside the enum; the label is then cleared.
    return {};
}

}  // namespace

LibraryPanelJobs::LibraryPanelJobs(LibraryWindow& window, PanelSession& session, Dialogs& dialogs, const Clock& clock)
    : QObject(&window), window_(window), session_(session), dialogs_(dialogs), clock_(clock)
{
    // The job is this object's QObject child, but the destructor deletes it explicitly so that it
    // goes before the buttons.
    job_ = new PanelJob(session_, clock_, this);

    panelRow_ = new QHBoxLayout;
    QPushButton* savePanel =
        MakeNamedButton(QStringLiteral("BtnSalvarCentral"), tr("Salvar configuração da central"), &window_);
    connect(savePanel, &QPushButton::clicked, this, &LibraryPanelJobs::SavePanelClick);
    rfCheck_ = new QCheckBox(tr("Incluir sensores RF"), &window_);
    rfCheck_->setObjectName(QStringLiteral("CheckRf"));
    installerEdit_ = new QLineEdit(SystemUserName(), &window_);
    installerEdit_->setObjectName(QStringLiteral("EditInstalador"));
    noteEdit_ = new QLineEdit(&window_);
    noteEdit_->setObjectName(QStringLiteral("EditNota"));
    noteEdit_->setPlaceholderText(tr("Observação"));
    panelRow_->addWidget(savePanel);
    panelRow_->addWidget(rfCheck_);
    panelRow_->addWidget(new QLabel(tr("Instalador:"), &window_));
    panelRow_->addWidget(installerEdit_);
    panelRow_->addWidget(noteEdit_, 1);
    progress_ = new QProgressBar(&window_);
    progress_->setObjectName(QStringLiteral("ProgressCentral"));
    progress_->setValue(0);
    // While a job talks to the panel: what it does, and a way to stop it.
    jobRow_ = new QHBoxLayout;
    jobRow_->addWidget(progress_, 1);
    jobLabel_ = new QLabel(&window_);
    jobLabel_->setObjectName(QStringLiteral("LabelTarefa"));
    jobRow_->addWidget(jobLabel_);
    cancelJobButton_ = MakeNamedButton(QStringLiteral("BtnCancelar"), tr("Cancelar"), &window_);
    cancelJobButton_->setEnabled(false);
    connect(cancelJobButton_, &QPushButton::clicked, this, &LibraryPanelJobs::CancelJob);
    jobRow_->addWidget(cancelJobButton_);

    comparePanelButton_ =
        MakeNamedButton(QStringLiteral("BtnCompararCentral"), tr("Comparar com a central"), &window_);
    connect(comparePanelButton_, &QPushButton::clicked, this, &LibraryPanelJobs::ComparePanelClick);
    restoreButton_ = MakeNamedButton(QStringLiteral("BtnRestaurar"), tr("Restaurar na central"), &window_);
    connect(restoreButton_, &QPushButton::clicked, this, &LibraryPanelJobs::RestoreClick);
    // "Cancelar" is left out because it follows this object's own job, not the lease.
    panelButtons_ = {savePanel, comparePanelButton_, restoreButton_};

    connect(job_, &PanelJob::Progress, this, &LibraryPanelJobs::JobProgress);
    connect(job_, &PanelJob::Finished, this, &LibraryPanelJobs::JobFinished);
    connect(&session_.Lease(), &PanelLease::BusyChanged, this, &LibraryPanelJobs::ShowBusy);
    // The lease may already be busy with another window's job when this object is built, so the
    // buttons start in the matching state.
    ShowBusy(session_.Lease().Busy());
}

LibraryPanelJobs::~LibraryPanelJobs()
{
    // Its job ends here, while the buttons it frees still exist.
    asked_ = Asked::Nothing;
    delete job_;
}

SnapshotMeta LibraryPanelJobs::Origin(SnapshotReason reason, const QString& note) const
{
    // The installer named in the window, or whoever is logged in.
    return MakeSnapshotMeta(installerEdit_->text(), reason, note, clock_.Now());
}

void LibraryPanelJobs::ShowBusy(bool busy)
{
    // These buttons are disabled whenever any job holds the lease, including jobs started by other
    // windows.
    for (QPushButton* button : panelButtons_) button->setEnabled(!busy);
    // Another window's job holds the panel too, but only this one's can be
    // stopped here; once stopping, a second click would say nothing new.
    cancelJobButton_->setEnabled(busy && job_->Running() && !job_->Cancelling());
}

void LibraryPanelJobs::ResetProgress()
{
    progress_->setMaximum(100);
    progress_->setValue(0);
    jobLabel_->clear();
}

void LibraryPanelJobs::JobProgress(PanelJob::Stage stage, int done, int total)
{
    jobLabel_->setText(StageText(stage));
    // A total of 0 makes the maximum equal the minimum, which QProgressBar shows as a busy
    // indicator.
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void LibraryPanelJobs::CancelJob()
{
    // With no job running, or one already stopping, this does nothing, so WindowClosed can call it
    // unconditionally.
    if (!job_->Running() || job_->Cancelling()) return;
    job_->Cancel();
    // The exchange under way is answered first; the job ends after it.
    cancelJobButton_->setEnabled(false);
    jobLabel_->setText(tr("Cancelando…"));
}

void LibraryPanelJobs::WindowShown()
{
    // A job cancelled by closing may still await its last answer: it
    // resets the bar when it ends.
    if (!job_->Running()) ResetProgress();
}

void LibraryPanelJobs::WindowClosed()
{
    // A job whose window is gone is cancelled and tells nothing afterwards.
    CancelJob();
    // With asked_ at Nothing, JobFinished returns without a box when the cancelled job ends.
    asked_ = Asked::Nothing;
    jobSnapshot_.reset();
}

void LibraryPanelJobs::SavePanelClick()
{
    PanelLibrary* library = window_.Library();
    if (!library) {
        dialogs_.Error(&window_, tr("A biblioteca não está aberta: escolha o local da biblioteca."));
        return;
    }
    // A second click while a job runs starts nothing.
    if (job_->Save(*library, rfCheck_->isChecked(), Origin(SnapshotReason::Manual, noteEdit_->text())) ==
        PanelStart::Busy) {
        return;
    }
    // Set only after the job has actually started, so a Busy refusal leaves any earlier request
    // untouched.
    asked_ = Asked::Save;
}

void LibraryPanelJobs::ComparePanelClick()
{
    // Checked before ChooseSnapshot so that a busy panel neither reads a snapshot from the library
    // nor shows a selection box.
    if (session_.Lease().Busy()) return;
    std::optional<LibraryWindow::ChosenSnapshot> chosen =
        window_.ChooseSnapshot(tr("Selecione uma configuração da lista para compará-la com a central."));
    // The panel's RF sensors are read only when the snapshot carries RF data, so both sides of the
    // comparison hold the same parts.
    if (!chosen || job_->Read(chosen->backup.rf.has_value()) == PanelStart::Busy) return;
    jobSnapshot_ = std::move(chosen);
    asked_ = Asked::Compare;
}

void LibraryPanelJobs::RestoreClick()
{
    if (session_.Lease().Busy()) return;
    std::optional<LibraryWindow::ChosenSnapshot> chosen =
        window_.ChooseSnapshot(tr("Selecione uma configuração da lista para restaurá-la na central."));
    // This job only reads the panel and builds the plan; nothing is written until RestorePlanned
    // gets a confirmation.
    if (!chosen || job_->PrepareRestore(chosen->backup) == PanelStart::Busy) return;
    jobSnapshot_ = std::move(chosen);
    asked_ = Asked::Prepare;
}

void LibraryPanelJobs::JobFinished(const JobOutcome& outcome)
{
    ResetProgress();
    // asked_ is cleared before any handler runs, so RestorePlanned can set it to Restore for the
    // next job without being overwritten here.
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    // Cancelled from "Cancelar" before anything was written: said beside
    // the bar, not in a box the installer would have to dismiss. A restore
    // stopped between two writes says in its box what was written.
    if (asked != Asked::Nothing && asked != Asked::Restore && outcome.end == JobOutcome::End::Cancelled) {
        jobSnapshot_.reset();
        jobLabel_->setText(asked == Asked::Save ? tr("Cancelado: nada foi guardado.") : tr("Cancelado."));
        return;
    }
    switch (asked) {
    // Reached when WindowClosed cleared asked_: the outcome is dropped silently.
    case Asked::Nothing: return;  // its window closed
    case Asked::Save: Saved(outcome); break;
    case Asked::Compare: ComparedWithPanel(outcome); break;
    case Asked::Prepare: RestorePlanned(outcome); break;
    case Asked::Restore: Restored(outcome); break;
    }
}

void LibraryPanelJobs::TellReadFailed(const JobOutcome& outcome, const QString& nothingKept)
{
    // JobFailureText may return an empty string, for example for a cancellation; in that case no
    // box is shown.
    if (const QString text = JobFailureText(outcome, nothingKept); !text.isEmpty()) dialogs_.Error(&window_, text);
}

void LibraryPanelJobs::Saved(const JobOutcome& outcome)
{
    if (outcome.end != JobOutcome::End::Done) {
        TellReadFailed(outcome, tr("nada foi guardado."));
        return;
    }
    // The note is cleared only after a successful save, so a failed save keeps it for a retry.
    noteEdit_->clear();
    window_.ShowStored(outcome.snapshot->serial);
    dialogs_.Information(&window_, tr("Configuração da central %1 salva na biblioteca (nº %2).")
                                   .arg(outcome.snapshot->serial)
                                   .arg(outcome.snapshot->number));
}

void LibraryPanelJobs::ComparedWithPanel(const JobOutcome& outcome)
{
    // The snapshot is taken out of jobSnapshot_ first, so jobSnapshot_ is empty after every
    // outcome of a comparison.
    const std::optional<LibraryWindow::ChosenSnapshot> chosen = std::exchange(jobSnapshot_, std::nullopt);
    if (outcome.end != JobOutcome::End::Done) {
        TellReadFailed(outcome, tr("nada foi guardado."));
        return;
    }
    if (chosen && outcome.backup) {
        window_.ShowDifferences(chosen->backup, LibraryWindow::SnapshotSide(chosen->info.number), *outcome.backup,
                                LibraryWindow::PanelSide());
    }
}

void LibraryPanelJobs::RestorePlanned(const JobOutcome& outcome)
{
    // Without a chosen snapshot there is nothing to plan against, so no box is shown.
    if (!jobSnapshot_) return;
    const PanelBackup& saved = jobSnapshot_->backup;
    // The refusals are checked before outcome.end; the OtherModel message names the connected
    // panel's model from the backup the job read.
    if (outcome.refusal == JobOutcome::Refusal::OtherModel) {
        dialogs_.Error(&window_, tr("Esta configuração é de uma central %1; a central conectada é %2. Nada foi gravado.")
                                 .arg(QString::fromStdString(SpokenModelName(saved.panel.model)),
                                      QString::fromStdString(SpokenModelName(outcome.backup->panel.model))));
        return;
    }
    if (outcome.refusal == JobOutcome::Refusal::BlockLength) {
        // Names the first block whose saved length differs from the panel's; no block is written.
        const RestorePlan::Mismatch& refusal = *outcome.plan.refusal;
        dialogs_.Error(&window_, tr("O bloco %1 desta configuração tem %2 bytes; o da central tem %3. Nada foi gravado.")
                                 .arg(refusal.block)
                                 .arg(refusal.savedLength)
                                 .arg(refusal.panelLength));
        return;
    }
    if (outcome.refusal == JobOutcome::Refusal::NothingToWrite) {
        dialogs_.Information(&window_, tr("A central já tem esta configuração; nada a gravar."));
        return;
    }
    if (outcome.end != JobOutcome::End::Done) {
        TellReadFailed(outcome, tr("nada foi guardado."));
        return;
    }
    const PanelBackup& current = *outcome.backup;
    const std::vector<std::uint8_t>& toWrite = outcome.plan.toWrite;
    // The plan: the fields that will change, then a confirmation.
    PanelBackup planned = current;
    for (std::uint8_t id : toWrite) planned.blocks[id] = saved.blocks.at(id);
    // The panel is the "before" side here, the reverse of a plain comparison, because the panel is
    // what changes.
    window_.ShowDifferences(current, LibraryWindow::PanelSide(), planned,
                            LibraryWindow::SnapshotSide(jobSnapshot_->info.number));
    QStringList titles;
    for (std::uint8_t id : toWrite) {
        const BlockEntry* entry = FindBlock(id);
        // A block missing from the block table is listed by its number alone.
        titles << (entry ? QString::fromUtf8(entry->title) : QString::number(id));
    }
    QString question = tr("Serão gravados na central %1 os blocos:\n%2\n\nA configuração atual da central "
                          "será guardada antes na biblioteca.")
                           .arg(current.panel.serial)
                           .arg(titles.join(QLatin1Char('\n')));
    // The RF warning appears only when the snapshot actually holds sensors.
    if (saved.rf && !saved.rf->empty()) question += tr(" Os sensores RF não são restaurados.");
    // Declining ends the restore; the snapshot is dropped and nothing is written.
    if (!dialogs_.Question(&window_, tr("Restaurar na central"), question + tr(" Continuar?"))) {
        jobSnapshot_.reset();
        return;
    }
    PanelLibrary* library = window_.Library();
    // The library may have been closed while the question was open, and without it the panel's
    // current configuration could not be kept first.
    if (!library) {
        jobSnapshot_.reset();
        return;
    }
    // The library and a BeforeRestore origin go with the job, so it can store the panel's current
    // configuration before writing any block.
    if (job_->Restore(library, current, saved, toWrite, Origin(SnapshotReason::BeforeRestore, QString())) ==
        PanelStart::Busy) {
        // Another took the panel while the question was open: the answer
        // cannot be carried out, and saying nothing would read as done.
        jobSnapshot_.reset();
        dialogs_.Error(&window_, tr("Outro trabalho está usando a central; nada foi gravado."));
        return;
    }
    asked_ = Asked::Restore;
}

void LibraryPanelJobs::Restored(const JobOutcome& outcome)
{
    const std::optional<LibraryWindow::ChosenSnapshot> chosen = std::exchange(jobSnapshot_, std::nullopt);
    // When the panel's current configuration could not be stored, no write was attempted, so the
    // box says that nothing was written.
    if (outcome.end == JobOutcome::End::StorageFailed) {
        dialogs_.Error(&window_, tr("A configuração atual da central não foi guardada na biblioteca: %1. Nada foi "
                                "gravado.")
                                 .arg(outcome.storageError));
        return;
    }
    // The list is refilled because the job stored a BeforeRestore snapshot, and the restored panel
    // is selected again.
    window_.FillPanels();
    if (outcome.snapshot) window_.SelectPanel(outcome.snapshot->serial);
    const WriteOutcome& written = outcome.written;
    const QString report = tr("Blocos gravados: %1. Não gravados: %2.")
                               .arg(BlockNames(written.written), BlockNames(written.notWritten));
    if (written.result == WriteOutcome::Result::Done) {
        dialogs_.Information(&window_, tr("Configuração restaurada na central. %1").arg(report));
        return;
    }
    // A partial restore names the block where it stopped and the reason; a second restore writes
    // only the blocks that still differ.
    dialogs_.Error(&window_, tr("A restauração parou no bloco %1 (%2). %3 Restaure de novo: só os blocos que "
                            "ainda diferem são gravados.")
                             .arg(written.block)
                             .arg(StopReason(outcome), report));
}
