/*
 * The library window opens a panel library, either a SQLite file or a team PostgreSQL database,
 * and lists the panels that match the search. For the selected panel it shows the customer fields
 * and the snapshot history, and it compares, exports, imports and reports on the snapshots in that
 * history. Control runs from UseLibrary into FillPanels, which refills the panel grid and calls
 * PanelSelected; that refills the customer fields and calls FillHistory. All three share
 * historySerial_, the serial whose history is on screen, which lets them tell a reread of the same
 * panel from a new choice. Library results are checked with Ok(), and their errors are shown
 * through Dialogs.
 */
#include "ui/library/form_biblioteca.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/bytes/text_controls.h"
#include "core/config/panel_backup.h"
#include "core/files/safe_file.h"
#include "core/panel/block_table.h"
#include "core/panel/model_capabilities.h"
#include "core/panel/device_identity.h"
#include "library/backup_compare.h"
#include "library/installation_report.h"
#include "library/report_request.h"
#include "jobs/seen_recorder.h"
#include "session/clock.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/dialogs.h"

namespace {

// Builds a grid the user cannot edit. It selects whole rows, has no row-number column, stretches
// its last column and carries a object name.
QTableWidget* NamedGrid(const QString& name, const QStringList& header, QWidget* parent)
{
    auto* grid = new QTableWidget(0, static_cast<int>(header.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(header);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Writes one row of text cells. The column sizes are recomputed only when the last row of the grid
// is written, so a fill of three rows resizes once, after row 2, as long as callers write the rows
// in order.
void SetRow(QTableWidget* grid, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        // Customer text and network names are shown, never obeyed: a
        // right-to-left override or an escape would reorder the row.
        QString text = cells[column];
        // The loop walks UTF-16 code units, so each half of a surrogate pair is checked on its
        // own. Any flagged unit becomes U+FFFD.
        for (QChar& c : text) {
            if (IsReplacedWhenShown(c.unicode())) c = QChar::ReplacementCharacter;
        }
        grid->setItem(row, column, new QTableWidgetItem(text));
    }
    // Every text whole, one line a row; the last column takes what is left.
    if (row == grid->rowCount() - 1) {
        // Fitting columns to their contents before the rows lets wrapped or multi-line cells
        // settle into their final row heights.
        grid->resizeColumnsToContents();
        grid->resizeRowsToContents();
    }
}

QString LocalTime(const QDateTime& time) { return ShownDateTime(time); }

// As the status bar shows them, in the program's language.
QString Version(int version) { return QString::fromStdString(SpokenVersionText(static_cast<std::uint8_t>(version))); }
QString Model(int model) { return QString::fromStdString(SpokenModelName(static_cast<std::uint8_t>(model))); }

}  // namespace

// The job is a child of the window and is created before BuildLayout. The lease and session
// signals are connected only after the controls they touch exist.
TFormBiblioteca::TFormBiblioteca(PanelSession& session, Dialogs& dialogs, const Clock& clock, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs), clock_(clock)
{
    setObjectName(QStringLiteral("FormBiblioteca"));
    setWindowTitle(tr("Biblioteca de centrais"));
    job_ = new PanelJob(session_, clock_, this);
    BuildLayout();
    connect(job_, &PanelJob::Progress, this, &TFormBiblioteca::JobProgress);
    connect(job_, &PanelJob::Finished, this, &TFormBiblioteca::JobFinished);
    connect(&session_.Lease(), &PanelLease::BusyChanged, this, &TFormBiblioteca::ShowBusy);
    // This first call matches the controls to the lease's current state. Without it they would
    // stay as built until the next BusyChanged arrived.
    ShowBusy(session_.Lease().Busy());
    // Both a closed port and a lapsed identification mean the connected panel is gone, so both
    // signals lead to the same handler.
    connect(&session_, &PanelSession::PortClosed, this, &TFormBiblioteca::ConnectedPanelGone);
    connect(&session_, &PanelSession::IdentificationLapsed, this, &TFormBiblioteca::ConnectedPanelGone);
}

TFormBiblioteca::~TFormBiblioteca()
{
    // Its job ends here, while the buttons it frees still exist.
    asked_ = Asked::Nothing;
    // Qt removes a deleted child from its parent's list, so the QDialog destructor does not delete
    // the job a second time.
    delete job_;
}

// Builds the whole window top to bottom: the location row, search, panel grid, customer fields,
// snapshot grid, the connected-panel row, the job row, the action buttons and the comparison area.
void TFormBiblioteca::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);

    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(new QLabel(tr("Biblioteca:"), this));
    locationEdit_ = new QLineEdit(this);
    locationEdit_->setObjectName(QStringLiteral("EditLocal"));
    locationEdit_->setToolTip(tr("Um arquivo SQLite, ou postgresql://usuario@servidor/banco para a equipe "
                                 "(a senha fica em ~/.pgpass)"));
    locationRow->addWidget(locationEdit_, 1);
    // "Usar" only parses and opens the typed location. Nothing is opened while the user is typing.
    QPushButton* useLocation = MakeNamedButton(QStringLiteral("BtnUsarLocal"), tr("Usar"), this);
    connect(useLocation, &QPushButton::clicked, this, &TFormBiblioteca::UseLocationClick);
    locationRow->addWidget(useLocation);
    layout->addLayout(locationRow);
    locationLabel_ = new QLabel(this);
    locationLabel_->setObjectName(QStringLiteral("LabelBiblioteca"));
    locationLabel_->setWordWrap(true);
    layout->addWidget(locationLabel_);

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("EditBusca"));
    searchEdit_->setPlaceholderText(tr("Buscar por serial, cliente ou endereço"));
    connect(searchEdit_, &QLineEdit::textChanged, this, &TFormBiblioteca::SearchChanged);
    layout->addWidget(searchEdit_);

    // The panel grid allows one row at a time. SelectedSerial reads only the first selected item.
    panelGrid_ = NamedGrid(QStringLiteral("GridCentrais"),
                           {tr("Serial"), tr("Modelo"), tr("Versão"), tr("Vista em"), tr("Cliente")},
                           this);
    panelGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(panelGrid_, &QTableWidget::itemSelectionChanged, this, &TFormBiblioteca::PanelSelected);
    layout->addWidget(panelGrid_, 2);

    auto* fields = new QGridLayout;
    customerEdit_ = new QLineEdit(this);
    customerEdit_->setObjectName(QStringLiteral("EditCliente"));
    addressEdit_ = new QLineEdit(this);
    addressEdit_->setObjectName(QStringLiteral("EditEndereco"));
    // The library keeps fields up to these lengths; the edits take no more.
    customerEdit_->setMaxLength(kMaxCustomerLength);
    addressEdit_->setMaxLength(kMaxAddressLength);
    notesEdit_ = new QPlainTextEdit(this);
    notesEdit_->setObjectName(QStringLiteral("MemoObservacoes"));
    notesEdit_->setMaximumHeight(60);
    fields->addWidget(new QLabel(tr("Cliente:"), this), 0, 0);
    fields->addWidget(customerEdit_, 0, 1);
    fields->addWidget(new QLabel(tr("Endereço:"), this), 1, 0);
    fields->addWidget(addressEdit_, 1, 1);
    fields->addWidget(new QLabel(tr("Observações:"), this), 2, 0);
    fields->addWidget(notesEdit_, 2, 1);
    saveCustomerButton_ = MakeNamedButton(QStringLiteral("BtnSalvarDados"), tr("Salvar dados do cliente"), this);
    connect(saveCustomerButton_, &QPushButton::clicked, this, &TFormBiblioteca::SaveCustomerClick);
    fields->addWidget(saveCustomerButton_, 3, 1, Qt::AlignRight);
    layout->addLayout(fields);

    snapshotGrid_ = NamedGrid(QStringLiteral("GridRetratos"),
                              {tr("Nº"), tr("Data"), tr("Versão"), tr("Por"), tr("Motivo"), tr("Sensores RF"),
                               tr("Observação")},
                              this);
    // Extended selection lets the installer pick two snapshots for "Comparar", or one for export
    // and report.
    snapshotGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(snapshotGrid_, 2);

    // The connected panel: saved, compared, restored.
    auto* panelRow = new QHBoxLayout;
    QPushButton* savePanel = MakeNamedButton(QStringLiteral("BtnSalvarCentral"), tr("Salvar configuração da central"), this);
    connect(savePanel, &QPushButton::clicked, this, &TFormBiblioteca::SavePanelClick);
    rfCheck_ = new QCheckBox(tr("Incluir sensores RF"), this);
    rfCheck_->setObjectName(QStringLiteral("CheckRf"));
    // The installer field starts with the system user's name, and the user can change it.
    installerEdit_ = new QLineEdit(SystemUserName(), this);
    installerEdit_->setObjectName(QStringLiteral("EditInstalador"));
    noteEdit_ = new QLineEdit(this);
    noteEdit_->setObjectName(QStringLiteral("EditNota"));
    noteEdit_->setPlaceholderText(tr("Observação"));
    panelRow->addWidget(savePanel);
    panelRow->addWidget(rfCheck_);
    panelRow->addWidget(new QLabel(tr("Instalador:"), this));
    panelRow->addWidget(installerEdit_);
    panelRow->addWidget(noteEdit_, 1);
    layout->addLayout(panelRow);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressCentral"));
    progress_->setValue(0);
    // While a job talks to the panel: what it does, and a way to stop it.
    auto* jobRow = new QHBoxLayout;
    jobRow->addWidget(progress_, 1);
    jobLabel_ = new QLabel(this);
    jobLabel_->setObjectName(QStringLiteral("LabelTarefa"));
    jobRow->addWidget(jobLabel_);
    cancelJobButton_ = MakeNamedButton(QStringLiteral("BtnCancelar"), tr("Cancelar"), this);
    cancelJobButton_->setEnabled(false);
    connect(cancelJobButton_, &QPushButton::clicked, this, &TFormBiblioteca::CancelJob);
    jobRow->addWidget(cancelJobButton_);
    layout->addLayout(jobRow);

    auto* buttons = new QHBoxLayout;
    QPushButton* comparePanel = MakeNamedButton(QStringLiteral("BtnCompararCentral"), tr("Comparar com a central"), this);
    connect(comparePanel, &QPushButton::clicked, this, &TFormBiblioteca::ComparePanelClick);
    QPushButton* restore = MakeNamedButton(QStringLiteral("BtnRestaurar"), tr("Restaurar na central"), this);
    connect(restore, &QPushButton::clicked, this, &TFormBiblioteca::RestoreClick);
    buttons->addWidget(comparePanel);
    buttons->addWidget(restore);
    // These three buttons are kept together because they all act on the connected panel.
    panelButtons_ = {savePanel, comparePanel, restore};
    compareButton_ = MakeNamedButton(QStringLiteral("BtnComparar"), tr("Comparar"), this);
    compareButton_->setToolTip(tr("Selecione duas configurações para compará-las"));
    connect(compareButton_, &QPushButton::clicked, this, &TFormBiblioteca::CompareClick);
    exportButton_ = MakeNamedButton(QStringLiteral("BtnExportar"), tr("Exportar…"), this);
    connect(exportButton_, &QPushButton::clicked, this, &TFormBiblioteca::ExportClick);
    QPushButton* importButton = MakeNamedButton(QStringLiteral("BtnImportar"), tr("Importar…"), this);
    connect(importButton, &QPushButton::clicked, this, &TFormBiblioteca::ImportClick);
    reportButton_ = MakeNamedButton(QStringLiteral("BtnRelatorio"), tr("Relatório…"), this);
    connect(reportButton_, &QPushButton::clicked, this, &TFormBiblioteca::ReportClick);
    for (QPushButton* button : {compareButton_, exportButton_, importButton, reportButton_}) buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    differenceNote_ = new QLabel(this);
    differenceNote_->setObjectName(QStringLiteral("LabelComparacao"));
    differenceNote_->setWordWrap(true);
    layout->addWidget(differenceNote_);
    differenceGrid_ = NamedGrid(QStringLiteral("GridDiferencas"),
                                {tr("Onde"), tr("Campo"), tr("Antes"), tr("Depois")},
                                this);
    layout->addWidget(differenceGrid_, 2);
    // Within a 1366x768 screen, with room for the taskbar and the title.
    resize(900, 640);
}

// Switches to another library. If it fails to open, library_ stays null, the grids empty out and
// the label says the library is unavailable. An error box is shown only when quiet is false.
void TFormBiblioteca::UseLibrary(const LibraryLocation& location, bool quiet)
{
    // The recorder was built on *library_, so it is released first. That way it never outlives the
    // library it points to.
    seen_.reset();
    library_.reset();
    historySerial_.reset();  // another library's panel of that serial is another record
    locationEdit_->setText(location.given);
    auto opened = PanelLibrary::Open(location);
    if (!opened.Ok()) {
        locationLabel_->setText(tr("Biblioteca indisponível."));
        if (!quiet) dialogs_.Error(this, tr("Não foi possível abrir a biblioteca: %1").arg(opened.error));
    } else {
        // The recorder is created only once a library is open, and it is bound to that library.
        library_ = std::move(*opened.value);
        seen_ = std::make_unique<SeenRecorder>(*library_, clock_);
        const QStringList lines{location.kind == LibraryLocation::Kind::Sqlite
                              ? tr("Biblioteca neste computador: %1").arg(location.text)
                              : tr("Biblioteca da equipe: %1").arg(location.text)};
        // The first line names the kind and place of the library, and any notices the library
        // gives follow one per line.
        locationLabel_->setText((lines + library_->Notices()).join(QLatin1Char('\n')));
    }
    FillPanels();
}

// A location that cannot be parsed leaves the current library in place. LibraryChosen is emitted
// only after a successful open, carrying the text as the user gave it.
void TFormBiblioteca::UseLocationClick()
{
    const LocationParse parse = ParseLibraryLocation(locationEdit_->text());
    if (!parse.location) {
        dialogs_.Error(this, tr("Local da biblioteca inválido: %1").arg(parse.error));
        return;
    }
    UseLibrary(*parse.location);
    if (library_) emit LibraryChosen(parse.location->given);
}

void TFormBiblioteca::SearchChanged() { FillPanels(); }

// Reads the panel list again for the current search and puts the same serial back in the
// selection. If that serial is no longer listed, nothing is selected and PanelSelected clears the
// fields.
void TFormBiblioteca::FillPanels()
{
    // The serial is read before panels_ is cleared, because SelectedSerial maps a grid row into
    // panels_.
    const std::optional<quint32> selected = SelectedSerial();
    panels_.clear();
    if (library_) {
        auto panels = library_->Panels(searchEdit_->text());
        if (panels.Ok()) {
            panels_ = std::move(*panels.value);
        } else {
            // On a read error the list stays empty, and the error box is shown before the grid is
            // emptied.
            dialogs_.Error(this, panels.error);
        }
    }
    // The blocker stops itemSelectionChanged from firing for every row written and for the
    // reselection. That is why PanelSelected is called directly once at the end.
    const QSignalBlocker blocker(panelGrid_);
    panelGrid_->setRowCount(static_cast<int>(panels_.size()));
    for (int row = 0; row < static_cast<int>(panels_.size()); ++row) {
        const PanelRecord& panel = panels_[static_cast<std::size_t>(row)];
        SetRow(panelGrid_, row,
               {QString::number(panel.serial), Model(panel.model), Version(panel.version), LocalTime(panel.lastSeen),
                panel.customer});
    }
    if (selected) SelectPanel(*selected);
    PanelSelected();
}

// Gives no value when nothing is selected, or when the selected row has no entry in panels_, as
// can happen while the grid and the vector are out of step.
std::optional<quint32> TFormBiblioteca::SelectedSerial() const
{
    const QList<QTableWidgetItem*> items = panelGrid_->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    const int row = items.front()->row();
    if (row < 0 || row >= static_cast<int>(panels_.size())) return std::nullopt;
    return panels_[static_cast<std::size_t>(row)].serial;
}

// With single selection, each selectRow replaces the previous one, so if a serial appeared twice
// the last matching row would stay selected.
void TFormBiblioteca::SelectPanel(quint32 serial)
{
    for (int row = 0; row < static_cast<int>(panels_.size()); ++row) {
        if (panels_[static_cast<std::size_t>(row)].serial == serial) panelGrid_->selectRow(row);
    }
}

// Finds the record for the selected serial and enables the customer fields only when one exists.
// The check against historySerial_ has to run before FillHistory, which overwrites it with the new
// serial.
void TFormBiblioteca::PanelSelected()
{
    const std::optional<quint32> serial = SelectedSerial();
    const PanelRecord* panel = nullptr;
    for (const PanelRecord& record : panels_) {
        if (serial && record.serial == *serial) panel = &record;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{customerEdit_, addressEdit_, notesEdit_, saveCustomerButton_}) {
        control->setEnabled(panel != nullptr);
    }
    // The same panel after the list was read again (a panel seen, once a
    // minute while one is connected): what is being typed and the
    // comparison shown stay.
    if (!panel || serial != historySerial_) {
        customerEdit_->setText(panel ? panel->customer : QString());
        addressEdit_->setText(panel ? panel->address : QString());
        notesEdit_->setPlainText(panel ? panel->notes : QString());
        ClearDifferences();
    }
    FillHistory();
}

// Reloads the selected panel's snapshots. For the same panel, the snapshot numbers that were
// selected are selected again; otherwise, or when none of them survive, the last row is selected.
void TFormBiblioteca::FillHistory()
{
    const std::optional<quint32> serial = SelectedSerial();
    // The same panel's list read again (its customer saved, a snapshot
    // stored by another window): what the installer chose stays chosen, so
    // a report or an export is still of that snapshot.
    std::vector<int> kept;
    // The chosen numbers are collected before history_ is cleared, because SelectedSnapshots reads
    // history_ together with the grid.
    if (serial && serial == historySerial_) {
        for (const SnapshotInfo& info : SelectedSnapshots()) kept.push_back(info.number);
    }
    history_.clear();
    // Set even when there is no serial or no library. A later selection of a real panel then
    // counts as a new panel.
    historySerial_ = serial;
    if (library_ && serial) {
        auto history = library_->History(*serial);
        if (history.Ok()) {
            history_ = std::move(*history.value);
        } else {
            dialogs_.Error(this, history.error);
        }
    }
    snapshotGrid_->setRowCount(static_cast<int>(history_.size()));
    for (int row = 0; row < static_cast<int>(history_.size()); ++row) {
        const SnapshotInfo& info = history_[static_cast<std::size_t>(row)];
        SetRow(snapshotGrid_, row,
               {QString::number(info.number), LocalTime(info.taken), Version(info.panelVersion), info.takenBy,
                SnapshotReasonShown(info.reason), info.hasRf ? tr("RF") : QString(), info.note});
    }
    // setRowCount keeps the rows that already exist, and their selection with them, even though
    // those rows may now hold other snapshots. Clearing first means only the kept numbers end up
    // chosen.
    snapshotGrid_->clearSelection();
    bool anyKept = false;
    for (int row = 0; row < static_cast<int>(history_.size()); ++row) {
        // Snapshots are matched by number, not by row, so rows that moved after a store in another
        // window still find their snapshot.
        if (std::find(kept.begin(), kept.end(), history_[static_cast<std::size_t>(row)].number) == kept.end()) continue;
        snapshotGrid_->selectionModel()->select(snapshotGrid_->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        anyKept = true;
    }
    if (!anyKept) SelectNewestSnapshot();
}

void TFormBiblioteca::SelectNewestSnapshot()
{
    // Does nothing on an empty history.
    if (!history_.empty()) snapshotGrid_->selectRow(static_cast<int>(history_.size()) - 1);
}

// Returns the selected snapshots in grid order, judged by each row's first cell. With two
// selected, the upper row comes first.
std::vector<SnapshotInfo> TFormBiblioteca::SelectedSnapshots() const
{
    std::vector<SnapshotInfo> chosen;
    for (int row = 0; row < static_cast<int>(history_.size()); ++row) {
        if (snapshotGrid_->item(row, 0) && snapshotGrid_->item(row, 0)->isSelected()) {
            chosen.push_back(history_[static_cast<std::size_t>(row)]);
        }
    }
    return chosen;
}

// Saves the typed fields for the selected panel, provided the notes fit. FillPanels then rereads
// the list, and since the serial is unchanged, the typed text and the comparison stay.
void TFormBiblioteca::SaveCustomerClick()
{
    const std::optional<quint32> serial = SelectedSerial();
    if (!library_ || !serial) return;
    // A text edit has no length of its own: the notes are checked here, and
    // nothing typed is cut away.
    if (const qsizetype length = CharacterCount(notesEdit_->toPlainText()); length > kMaxNotesLength) {
        dialogs_.Error(this, tr("As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não "
                                "foram salvos.")
                                 .arg(length)
                                 .arg(kMaxNotesLength));
        notesEdit_->setFocus();
        return;
    }
    // The customer and address need no check here, because their edits already cap them at the
    // library's lengths.
    const auto saved = library_->SetInstallerFields(
        *serial, {customerEdit_->text(), addressEdit_->text(), notesEdit_->toPlainText()});
    if (!saved.Ok()) {
        dialogs_.Error(this, tr("Os dados do cliente não foram salvos: %1").arg(saved.error));
        return;
    }
    FillPanels();
}

// Needs exactly two snapshots. The upper row in the grid is "before" and the lower row is "after".
void TFormBiblioteca::CompareClick()
{
    const std::vector<SnapshotInfo> chosen = SelectedSnapshots();
    if (!library_ || chosen.size() != 2) {
        dialogs_.Information(this, tr("Selecione duas configurações da lista para compará-las."));
        return;
    }
    const auto before = library_->Snapshot(chosen[0].serial, chosen[0].number);
    const auto after = library_->Snapshot(chosen[1].serial, chosen[1].number);
    if (!before.Ok() || !after.Ok()) {
        // When both reads fail, only the first error is shown.
        dialogs_.Error(this, before.Ok() ? after.error : before.error);
        return;
    }
    ShowDifferences(*before.value, SnapshotSide(chosen[0].number), *after.value, SnapshotSide(chosen[1].number));
}

// Gives a heading and an in-sentence name for a snapshot: number 7 gives "Nº 7" for the column and
// "a configuração nº 7" for the note.
TFormBiblioteca::Side TFormBiblioteca::SnapshotSide(int number)
{
    return {tr("Nº %1").arg(number), tr("a configuração nº %1").arg(number)};
}

TFormBiblioteca::Side TFormBiblioteca::PanelSide() { return {tr("Central"), tr("a central")}; }

void TFormBiblioteca::ClearDifferences()
{
    // Besides the rows, the value headings go back to the generic "Antes"/"Depois" in place of the
    // sides of the last comparison.
    differenceGrid_->setRowCount(0);
    differenceGrid_->setHorizontalHeaderLabels({tr("Onde"), tr("Campo"), tr("Antes"), tr("Depois")});
    differenceNote_->clear();
}

// Fills the difference grid and the note. The information box appears only when CompareBackups
// finds nothing, and the sensor note is added to it then.
void TFormBiblioteca::ShowDifferences(const PanelBackup& before, const Side& beforeSide, const PanelBackup& after,
                                      const Side& afterSide)
{
    // Each value column names whose it is: "Antes" alone left the installer
    // guessing which snapshot, or whether the panel, was which.
    differenceGrid_->setHorizontalHeaderLabels({tr("Onde"), tr("Campo"), beforeSide.heading, afterSide.heading});
    // Sensors are compared only when both sides hold them; one side without
    // them says nothing of the other's, and "iguais" must not claim it did.
    QString note;
    if (before.rf.has_value() != after.rf.has_value()) {
        // If before has sensors and after does not, the note names the after side, for example "a
        // central", as the one lacking them.
        note = tr("Os sensores RF não foram comparados: %1 não os contém.")
                   .arg(before.rf ? afterSide.inText : beforeSide.inText);
    }
    differenceNote_->setText(note);
    const std::vector<BackupDifference> differences = CompareBackups(before, after);
    differenceGrid_->setRowCount(static_cast<int>(differences.size()));
    for (int row = 0; row < static_cast<int>(differences.size()); ++row) {
        const BackupDifference& difference = differences[static_cast<std::size_t>(row)];
        const FieldChange& change = difference.change;
        SetRow(differenceGrid_, row,
               {difference.where, QString::fromStdString(ShownCaption(change.caption)),
                QString::fromStdString(ShownValue(change, change.before, false)),
                QString::fromStdString(ShownValue(change, change.after, false))});
    }
    if (differences.empty()) {
        const QString same = tr("As configurações são iguais.");
        dialogs_.Information(this, note.isEmpty() ? same : same + QLatin1Char(' ') + note);
    }
}

// Needs exactly one snapshot in the selection. Otherwise it shows selectFirst and gives nothing. A
// failed read shows the library's error instead.
std::optional<TFormBiblioteca::ChosenSnapshot> TFormBiblioteca::ChooseSnapshot(const QString& selectFirst)
{
    const std::vector<SnapshotInfo> chosen = SelectedSnapshots();
    if (!library_ || chosen.size() != 1) {
        dialogs_.Information(this, selectFirst);
        return std::nullopt;
    }
    auto snapshot = library_->Snapshot(chosen[0].serial, chosen[0].number);
    if (!snapshot.Ok()) {
        dialogs_.Error(this, snapshot.error);
        return std::nullopt;
    }
    return ChosenSnapshot{chosen[0], std::move(*snapshot.value)};
}

// An empty refusal means the path may be written. With no library open, nothing is refused.
bool TFormBiblioteca::RefusedOverLibrary(const QString& path)
{
    const QString refusal = library_ ? RefuseWritingOverLibrary(library_->Location(), path) : QString();
    if (!refusal.isEmpty()) dialogs_.Error(this, refusal);
    return !refusal.isEmpty();
}

// The suggested file name comes from the serial and the snapshot number, so serial 1234 with
// snapshot 3 gives Central_1234_3.json.
void TFormBiblioteca::ExportClick()
{
    const std::optional<ChosenSnapshot> chosen = ChooseSnapshot(tr("Selecione uma configuração da lista para exportá-la."));
    if (!chosen) return;
    const QString path = dialogs_.SaveFileName(
        this, QStringLiteral("Central_%1_%2.json").arg(chosen->info.serial).arg(chosen->info.number));
    // A cancelled dialog gives an empty path and nothing is written. A path refused over the
    // library has already been reported by RefusedOverLibrary.
    if (path.isEmpty() || RefusedOverLibrary(path)) return;
    if (const QString error = WriteBackupFile(path, chosen->backup); !error.isEmpty()) {
        dialogs_.Error(this, tr("O arquivo %1 não foi gravado: %2").arg(path, error));
    }
}

// Reads a JSON backup and stores it as an Imported snapshot, passing the file's name, without its
// folder, to MakeSnapshotMeta. Nothing is stored when the file cannot be parsed.
void TFormBiblioteca::ImportClick()
{
    if (!library_) return;
    const QString path = dialogs_.OpenFile(this, tr("Cópia de configuração (*.json)"));
    if (path.isEmpty()) return;
    const BackupFileRead parse = ReadBackupFile(path);
    if (!parse.backup) {
        dialogs_.Error(this, tr("O arquivo %1 não foi importado: %2").arg(path, parse.error));
        return;
    }
    const auto stored = library_->StoreSnapshot(
        *parse.backup, MakeSnapshotMeta(QString(), SnapshotReason::Imported, QFileInfo(path).fileName(), clock_.Now()));
    if (!stored.Ok()) {
        dialogs_.Error(this, tr("O arquivo %1 não foi importado: %2").arg(path, stored.error));
        return;
    }
    // The search is cleared so the imported panel is listed even if it did not match the old
    // filter. Selecting it afterwards runs PanelSelected, because no blocker is active at that
    // point.
    searchEdit_->clear();
    FillPanels();
    SelectPanel(parse.backup->panel.serial);
}

// Needs one snapshot and a selected panel. The report is built from the library for that serial
// and number, written to disk, and then offered to be opened.
void TFormBiblioteca::ReportClick()
{
    const std::vector<SnapshotInfo> chosen = SelectedSnapshots();
    const std::optional<quint32> serial = SelectedSerial();
    if (!library_ || chosen.size() != 1 || !serial) {
        dialogs_.Information(this, tr("Selecione uma configuração da lista para o relatório."));
        return;
    }
    const ReportRequest request = RequestReport(*library_, *serial, chosen[0].number, clock_.Now());
    if (!request.input) {
        // An empty error next to a missing input means the snapshot is no longer in the library.
        dialogs_.Error(this, request.error.isEmpty() ? tr("A configuração não está mais na biblioteca.")
                                                     : request.error);
        return;
    }
    const ReportInput& input = *request.input;
    const QString path = dialogs_.SaveFileName(this, SuggestedReportName(*serial, TakenTime(input.snapshot)));
    if (path.isEmpty() || RefusedOverLibrary(path)) return;
    const ReportPdf pdf = ReportToPdf(input);
    // The PDF bytes go through WriteFileAtomically. A non-empty returned text is the failure,
    // shown with the path.
    const std::string error =
        WriteFileAtomically(path.toStdString(), {pdf.bytes.constData(), static_cast<std::size_t>(pdf.bytes.size())});
    if (!error.empty()) {
        dialogs_.Error(this, tr("O relatório %1 não foi gravado: %2").arg(path, QString::fromStdString(error)));
        return;
    }
    // Only when the user says yes is the written file opened in the system's default viewer.
    if (dialogs_.Question(this, tr("Relatório"),
                          tr("Relatório gravado em %1 (%2 páginas). Abrir agora?").arg(path, QString::number(pdf.pages)))) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}
