#pragma once
// The library window's work with the connected panel: saved, compared,
// restored. Each runs as a job of the jobs layer; this part of the window
// holds its controls (what is kept and by whom, the bar, "Cancelar", the
// buttons that talk to the panel), shows what the job does and puts its
// outcome into words. A job the installer cancelled says so beside its
// bar; one whose window was closed tells nothing.

#include <QObject>
#include <optional>

#include "jobs/panel_job.h"
#include "ui/library/library_window.h"

class Clock;
class Dialogs;
class PanelSession;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class LibraryPanelJobs : public QObject {
    Q_OBJECT
public:
    // Its controls are the window's children, laid out by the window.
    LibraryPanelJobs(LibraryWindow& window, PanelSession& session, Dialogs& dialogs, const Clock& clock);
    ~LibraryPanelJobs() override;

    // "Salvar configuração da central", the RF choice, the installer and the note.
    QHBoxLayout* PanelRow() const { return panelRow_; }
    // The bar, what the job does, "Cancelar".
    QHBoxLayout* JobRow() const { return jobRow_; }
    // "Comparar com a central" and "Restaurar na central", placed among the library's buttons.
    QPushButton* ComparePanelButton() const { return comparePanelButton_; }
    QPushButton* RestoreButton() const { return restoreButton_; }

    // Who keeps a snapshot, why, with what note and tool version.
    SnapshotMeta Origin(SnapshotReason reason, const QString& note) const;
    // Stops the running job between two exchanges.
    void CancelJob();
    bool JobRunning() const { return job_->Running(); }
    // The window shown again: the bar as when no job has run, unless one runs.
    void WindowShown();
    // The window closed: its job is cancelled and tells nothing afterwards.
    void WindowClosed();

private:
    void SavePanelClick();
    void ComparePanelClick();
    void RestoreClick();
    void JobProgress(PanelJob::Stage stage, int done, int total);
    void JobFinished(const JobOutcome& outcome);
    // The job's outcome, for each thing the window asked of it.
    void Saved(const JobOutcome& outcome);
    void ComparedWithPanel(const JobOutcome& outcome);
    void RestorePlanned(const JobOutcome& outcome);
    void Restored(const JobOutcome& outcome);
    // A read that did not end with the panel's configuration, in a box.
    void TellReadFailed(const JobOutcome& outcome, const QString& nothingKept);
    // Buttons that talk to the panel follow the panel's lease;
    // "Cancelar" follows this window's own job.
    void ShowBusy(bool busy);
    // The progress bar and its label as when no job has run.
    void ResetProgress();

    LibraryWindow& window_;
    PanelSession& session_;
    Dialogs& dialogs_;
    const Clock& clock_;
    PanelJob* job_ = nullptr;
    enum class Asked { Nothing, Save, Compare, Prepare, Restore };
    Asked asked_ = Asked::Nothing;
    std::optional<LibraryWindow::ChosenSnapshot> jobSnapshot_;  // compared or restored

    QHBoxLayout* panelRow_ = nullptr;
    QHBoxLayout* jobRow_ = nullptr;
    QLineEdit* installerEdit_ = nullptr;
    QLineEdit* noteEdit_ = nullptr;
    QCheckBox* rfCheck_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* jobLabel_ = nullptr;
    QPushButton* cancelJobButton_ = nullptr;
    QPushButton* comparePanelButton_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    std::vector<QPushButton*> panelButtons_;  // those that talk to the panel
};
