#pragma once
// The library window "Biblioteca": the panels the tool has met, searched by
// serial, customer or address; the selected panel's customer fields and its
// snapshots; two snapshots compared field by field; a snapshot exported to
// a backup file, a backup file imported, a snapshot's report; all of it
// without a panel connected. With one: its whole configuration saved as a
// snapshot, compared with a snapshot, or a snapshot restored to it (the
// plan shown first, what it held kept before anything is written).

// The window is its layout and the browsing of the library; the customer
// fields (CustomerFields) and the work with the connected panel
// (LibraryPanelJobs) are parts of their own.

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/config/panel_backup.h"
#include "core/panel/device_identity.h"
#include "library/library_location.h"
#include "library/panel_library.h"

class Clock;
class CustomerFields;
class Dialogs;
class LibraryPanelJobs;
class PanelSession;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SeenRecorder;

class LibraryWindow : public QDialog {
    Q_OBJECT
public:
    LibraryWindow(PanelSession& session, Dialogs& dialogs, const Clock& clock, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Opens the library there and shows its panels; an error box (unless
    // quiet) and an empty list when it cannot be opened (nothing is written
    // to it then).
    void UseLibrary(const LibraryLocation& location, bool quiet = false);
    PanelLibrary* Library() const { return library_.get(); }
    // The panel selected in the list, if any.
    std::optional<quint32> SelectedSerial() const;
    void SelectPanel(quint32 serial);
    // A snapshot of that panel stored (here or by another window): the
    // whole list shown again, the panel and its newest snapshot selected.
    void ShowStored(quint32 serial);

    // Who keeps a snapshot, why, with what note and tool version.
    SnapshotMeta Origin(SnapshotReason reason, const QString& note) const;
    // Stops the running job between two exchanges.
    void CancelJob();
    bool JobRunning() const;
    // A panel identified on the port: recorded as seen, when a library is
    // open, and the one the window opens on.
    void RecordSeen(const Identification& panel);

    // ---- For the window's parts ----
    // The list of panels read again, the selected one kept selected.
    void FillPanels();
    // The one snapshot selected, read from the library; nothing, with a box
    // (selectFirst when not exactly one is selected), otherwise.
    struct ChosenSnapshot {
        SnapshotInfo info;
        PanelBackup backup;
    };
    std::optional<ChosenSnapshot> ChooseSnapshot(const QString& selectFirst);
    // Each side of a comparison as the grid's heading names it ("Nº 3",
    // "Central") and as a sentence does.
    struct Side {
        QString heading;
        QString inText;
    };
    static Side SnapshotSide(int number);
    static Side PanelSide();
    void ShowDifferences(const PanelBackup& before, const Side& beforeSide, const PanelBackup& after,
                         const Side& afterSide);

signals:
    // Another library was chosen: the tool remembers it for the next run.
    void LibraryChosen(const QString& location);

private slots:
    void SearchChanged();
    void PanelSelected();
    void SaveCustomer(const InstallerFields& fields);
    void UseLocationClick();
    void CompareClick();
    void ExportClick();
    void ImportClick();
    void ReportClick();

private:
    void BuildLayout();
    // The selected panel's snapshots; the same ones stay selected when the
    // panel is the same, the newest is selected otherwise.
    void FillHistory();
    void SelectNewestSnapshot();
    // The snapshots selected in the history, oldest first.
    std::vector<SnapshotInfo> SelectedSnapshots() const;
    void ClearDifferences();
    // A file chosen to write that is the library's own: refused in a box.
    bool RefusedOverLibrary(const QString& path);
    void ConnectedPanelGone();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    PanelSession& session_;
    Dialogs& dialogs_;
    const Clock& clock_;
    std::unique_ptr<PanelLibrary> library_;
    std::unique_ptr<SeenRecorder> seen_;  // of library_, gone before it
    CustomerFields* customerFields_ = nullptr;
    LibraryPanelJobs* panelJobs_ = nullptr;
    std::vector<PanelRecord> panels_;
    std::vector<SnapshotInfo> history_;
    std::optional<quint32> historySerial_;  // whose snapshots history_ holds
    std::optional<quint32> connected_;      // identified on the port, still answering

    QLineEdit* locationEdit_ = nullptr;
    QLabel* locationLabel_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QTableWidget* panelGrid_ = nullptr;
    QTableWidget* snapshotGrid_ = nullptr;
    QTableWidget* differenceGrid_ = nullptr;
    QLabel* differenceNote_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* reportButton_ = nullptr;
};
