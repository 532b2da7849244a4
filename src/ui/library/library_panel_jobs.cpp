// The library window's work with the connected panel: saved, compared,
// restored. Each runs as a job of the jobs layer; the window shows what it
// does, offers "Cancelar", and puts its outcome into words. A job the
// installer cancelled says so beside its bar; one whose window was closed
// tells nothing.

#include <QCloseEvent>
#include <QShowEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "core/config/panel_backup.h"
#include "core/panel/block_table.h"
#include "core/panel/device_identity.h"
#include "core/panel/model_capabilities.h"
#include "jobs/seen_recorder.h"
#include "library/panel_library.h"
#include "session/clock.h"
#include "session/panel_session.h"
#include "ui/common/dialogs.h"
#include "ui/common/job_failure_text.h"
#include "ui/library/form_biblioteca.h"

namespace {

// "Wifi (bloco 6), Atuadores / Sirene (bloco 24)": a list of numbers alone read as a count.
QString BlockNames(const std::vector<std::uint8_t>& ids)
{
    QStringList list;
    for (std::uint8_t id : ids) {
        list << TFormBiblioteca::tr("%1 (bloco %2)").arg(QString::fromStdString(BlockPlace(id)), QString::number(id));
    }
    return list.isEmpty() ? TFormBiblioteca::tr("nenhum") : list.join(QStringLiteral(", "));
}

QString StopReason(const JobOutcome& outcome)
{
    if (outcome.end == JobOutcome::End::Cancelled) return TFormBiblioteca::tr("cancelada");
    switch (outcome.written.result) {
    case WriteOutcome::Result::ReadBackDiffers:
        return TFormBiblioteca::tr("a leitura de volta não confere");
    case WriteOutcome::Result::Refused: return TFormBiblioteca::tr("a central recusou");
    default: return TFormBiblioteca::tr("sem resposta");
    }
}

QString StageText(PanelJob::Stage stage)
{
    switch (stage) {
    case PanelJob::Stage::Identifying: return TFormBiblioteca::tr("Identificando a central…");
    case PanelJob::Stage::ReadingBlocks:
        return TFormBiblioteca::tr("Lendo os blocos de configuração…");
    case PanelJob::Stage::ReadingRf: return TFormBiblioteca::tr("Lendo os sensores RF…");
    case PanelJob::Stage::Storing: return TFormBiblioteca::tr("Guardando na biblioteca…");
    case PanelJob::Stage::Writing:
        return TFormBiblioteca::tr("Gravando os blocos na central…");
    }
    return {};
}

}  // namespace

SnapshotMeta TFormBiblioteca::Origin(SnapshotReason reason, const QString& note) const
{
    // The installer named in the window, or whoever is logged in.
    return MakeSnapshotMeta(installerEdit_->text(), reason, note, clock_.Now());
}

void TFormBiblioteca::RecordSeen(const Identification& panel)
{
    connected_ = panel.serial;
    if (seen_ && seen_->Record(panel) && isVisible()) FillPanels();
}

void TFormBiblioteca::ConnectedPanelGone() { connected_.reset(); }

void TFormBiblioteca::ShowBusy(bool busy)
{
    for (QPushButton* button : panelButtons_) button->setEnabled(!busy);
    // Another window's job holds the panel too, but only this one's can be
    // stopped here; once stopping, a second click would say nothing new.
    cancelJobButton_->setEnabled(busy && job_->Running() && !job_->Cancelling());
}

void TFormBiblioteca::ResetProgress()
{
    progress_->setMaximum(100);
    progress_->setValue(0);
    jobLabel_->clear();
}

void TFormBiblioteca::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Brought back from the taskbar: as the installer left it.
    if (event->spontaneous()) return;
    // A job cancelled by closing may still await its last answer: it
    // resets the bar when it ends.
    if (!job_->Running()) ResetProgress();
    // Read again: a panel seen meanwhile with another version (an update,
    // another panel on the cable) is shown as the status bar shows it.
    FillPanels();
    if (!connected_ || !library_) return;
    const auto listed = [this] {
        return std::any_of(panels_.begin(), panels_.end(),
                           [this](const PanelRecord& panel) { return panel.serial == *connected_; });
    };
    // The connected panel is the one the installer came for; a search left
    // from before gives way when it hides a panel the library knows.
    if (!listed() && !searchEdit_->text().isEmpty()) {
        const auto known = library_->Panel(*connected_);
        if (known.Ok() && known.value->has_value()) searchEdit_->clear();
    }
    if (listed()) SelectPanel(*connected_);
}

void TFormBiblioteca::JobProgress(PanelJob::Stage stage, int done, int total)
{
    jobLabel_->setText(StageText(stage));
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void TFormBiblioteca::CancelJob()
{
    if (!job_->Running() || job_->Cancelling()) return;
    job_->Cancel();
    // The exchange under way is answered first; the job ends after it.
    cancelJobButton_->setEnabled(false);
    jobLabel_->setText(tr("Cancelando…"));
}

void TFormBiblioteca::closeEvent(QCloseEvent* event)
{
    // A job whose window is gone is cancelled and tells nothing afterwards.
    CancelJob();
    asked_ = Asked::Nothing;
    jobSnapshot_.reset();
    QDialog::closeEvent(event);
}

void TFormBiblioteca::reject()
{
    CancelJob();
    asked_ = Asked::Nothing;
    jobSnapshot_.reset();
    QDialog::reject();
}

void TFormBiblioteca::ShowStored(quint32 serial)
{
    searchEdit_->clear();
    FillPanels();
    SelectPanel(serial);
    SelectNewestSnapshot();
}

void TFormBiblioteca::SavePanelClick()
{
    if (!library_) {
        dialogs_.Error(this, tr("A biblioteca não está aberta: escolha o local da biblioteca."));
        return;
    }
    // A second click while a job runs starts nothing.
    if (job_->Save(*library_, rfCheck_->isChecked(), Origin(SnapshotReason::Manual, noteEdit_->text())) ==
        PanelStart::Busy) {
        return;
    }
    asked_ = Asked::Save;
}

void TFormBiblioteca::ComparePanelClick()
{
    if (session_.Lease().Busy()) return;
    std::optional<ChosenSnapshot> chosen = ChooseSnapshot(tr("Selecione uma configuração da lista para compará-la com a central."));
    if (!chosen || job_->Read(chosen->backup.rf.has_value()) == PanelStart::Busy) return;
    jobSnapshot_ = std::move(chosen);
    asked_ = Asked::Compare;
}

void TFormBiblioteca::RestoreClick()
{
    if (session_.Lease().Busy()) return;
    std::optional<ChosenSnapshot> chosen = ChooseSnapshot(tr("Selecione uma configuração da lista para restaurá-la na central."));
    if (!chosen || job_->PrepareRestore(chosen->backup) == PanelStart::Busy) return;
    jobSnapshot_ = std::move(chosen);
    asked_ = Asked::Prepare;
}

void TFormBiblioteca::JobFinished(const JobOutcome& outcome)
{
    ResetProgress();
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
    case Asked::Nothing: return;  // its window closed
    case Asked::Save: Saved(outcome); break;
    case Asked::Compare: ComparedWithPanel(outcome); break;
    case Asked::Prepare: RestorePlanned(outcome); break;
    case Asked::Restore: Restored(outcome); break;
    }
}

void TFormBiblioteca::TellReadFailed(const JobOutcome& outcome, const QString& nothingKept)
{
    if (const QString text = JobFailureText(outcome, nothingKept); !text.isEmpty()) dialogs_.Error(this, text);
}

void TFormBiblioteca::Saved(const JobOutcome& outcome)
{
    if (outcome.end != JobOutcome::End::Done) {
        TellReadFailed(outcome, tr("nada foi guardado."));
        return;
    }
    noteEdit_->clear();
    ShowStored(outcome.snapshot->serial);
    dialogs_.Information(this, tr("Configuração da central %1 salva na biblioteca (nº %2).")
                                   .arg(outcome.snapshot->serial)
                                   .arg(outcome.snapshot->number));
}

void TFormBiblioteca::ComparedWithPanel(const JobOutcome& outcome)
{
    const std::optional<ChosenSnapshot> chosen = std::exchange(jobSnapshot_, std::nullopt);
    if (outcome.end != JobOutcome::End::Done) {
        TellReadFailed(outcome, tr("nada foi guardado."));
        return;
    }
    if (chosen && outcome.backup) {
        ShowDifferences(chosen->backup, SnapshotSide(chosen->info.number), *outcome.backup, PanelSide());
    }
}

void TFormBiblioteca::RestorePlanned(const JobOutcome& outcome)
{
    if (!jobSnapshot_) return;
    const PanelBackup& saved = jobSnapshot_->backup;
    if (outcome.refusal == JobOutcome::Refusal::OtherModel) {
        dialogs_.Error(this, tr("Esta configuração é de uma central %1; a central conectada é %2. Nada foi gravado.")
                                 .arg(QString::fromStdString(SpokenModelName(saved.panel.model)),
                                      QString::fromStdString(SpokenModelName(outcome.backup->panel.model))));
        return;
    }
    if (outcome.refusal == JobOutcome::Refusal::BlockLength) {
        const RestorePlan::Mismatch& refusal = *outcome.plan.refusal;
        dialogs_.Error(this, tr("O bloco %1 desta configuração tem %2 bytes; o da central tem %3. Nada foi gravado.")
                                 .arg(refusal.block)
                                 .arg(refusal.savedLength)
                                 .arg(refusal.panelLength));
        return;
    }
    if (outcome.refusal == JobOutcome::Refusal::NothingToWrite) {
        dialogs_.Information(this, tr("A central já tem esta configuração; nada a gravar."));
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
    ShowDifferences(current, PanelSide(), planned, SnapshotSide(jobSnapshot_->info.number));
    QStringList titles;
    for (std::uint8_t id : toWrite) {
        const BlockEntry* entry = FindBlock(id);
        titles << (entry ? QString::fromUtf8(entry->title) : QString::number(id));
    }
    QString question = tr("Serão gravados na central %1 os blocos:\n%2\n\nA configuração atual da central "
                          "será guardada antes na biblioteca.")
                           .arg(current.panel.serial)
                           .arg(titles.join(QLatin1Char('\n')));
    if (saved.rf && !saved.rf->empty()) question += tr(" Os sensores RF não são restaurados.");
    if (!dialogs_.Question(this, tr("Restaurar na central"), question + tr(" Continuar?"))) {
        jobSnapshot_.reset();
        return;
    }
    if (!library_) {
        jobSnapshot_.reset();
        return;
    }
    if (job_->Restore(library_.get(), current, saved, toWrite, Origin(SnapshotReason::BeforeRestore, QString())) ==
        PanelStart::Busy) {
        // Another took the panel while the question was open: the answer
        // cannot be carried out, and saying nothing would read as done.
        jobSnapshot_.reset();
        dialogs_.Error(this, tr("Outro trabalho está usando a central; nada foi gravado."));
        return;
    }
    asked_ = Asked::Restore;
}

void TFormBiblioteca::Restored(const JobOutcome& outcome)
{
    const std::optional<ChosenSnapshot> chosen = std::exchange(jobSnapshot_, std::nullopt);
    if (outcome.end == JobOutcome::End::StorageFailed) {
        dialogs_.Error(this, tr("A configuração atual da central não foi guardada na biblioteca: %1. Nada foi "
                                "gravado.")
                                 .arg(outcome.storageError));
        return;
    }
    FillPanels();
    if (outcome.snapshot) SelectPanel(outcome.snapshot->serial);
    const WriteOutcome& written = outcome.written;
    const QString report = tr("Blocos gravados: %1. Não gravados: %2.")
                               .arg(BlockNames(written.written), BlockNames(written.notWritten));
    if (written.result == WriteOutcome::Result::Done) {
        dialogs_.Information(this, tr("Configuração restaurada na central. %1").arg(report));
        return;
    }
    dialogs_.Error(this, tr("A restauração parou no bloco %1 (%2). %3 Restaure de novo: só os blocos que "
                            "ainda diferem são gravados.")
                             .arg(written.block)
                             .arg(StopReason(outcome), report));
}
