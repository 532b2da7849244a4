// The library window, opened from the main menu with no panel connected:
// browse and search the panels, edit a customer's fields, compare two
// snapshots, export one, import a backup file, write a report; and a
// library file that is not one, reported and left untouched.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include "app/language.h"
#include "core/config/panel_backup.h"
#include "jobs/panel_job.h"
#include "ui/firmware/form_atualizacao.h"
#include "library/panel_library.h"
#include "support/planted_password.h"
#include "support/sample_backup.h"
#include "support/test_files.h"
#include "tool_harness.h"
#include "ui/library/library_window.h"

namespace {


// The program speaking language ("C": no catalogue at all) for as long as
// it lives, as at a start with that language chosen.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& language)
        : installed_(language == "C" ? std::vector<QTranslator*>{}
                                     : ApplyLanguage(*QCoreApplication::instance(), *LanguageFromCode(language)))
    {
    }
    ~SpokenLanguage()
    {
        for (QTranslator* translator : installed_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(before_);
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    QLocale before_;
    std::vector<QTranslator*> installed_;
};

QString HeaderText(const QTableWidget* grid, int column) { return grid->horizontalHeaderItem(column)->text(); }

// The row of a panel in the library's list, or -1.
int RowOf(const QTableWidget* panels, quint32 serial)
{
    for (int row = 0; row < panels->rowCount(); ++row) {
        if (panels->item(row, 0)->text() == QString::number(serial)) return row;
    }
    return -1;
}

// The numbers of the snapshots selected, as a report or an export would take them.
QList<int> SelectedNumbers(const QTableWidget* snapshots)
{
    QList<int> numbers;
    for (int row = 0; row < snapshots->rowCount(); ++row) {
        if (snapshots->item(row, 0)->isSelected()) numbers << snapshots->item(row, 0)->text().toInt();
    }
    return numbers;
}

// Loads a 3-packet image for model 51 in the firmware window and clicks
// "Iniciar"; false when the image could not be written.
bool StartUpdate(ToolHarness& tool, const QString& image)
{
    if (!LoadFirmwareImage(tool, image)) return false;
    tool.App().FirmwareWindow().findChild<QPushButton*>("Button3")->click();
    return true;
}

}  // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void browsesComparesExportsImportsAndReports();
    void aFileThatIsNoLibraryIsLeftAlone();
    void exportAndReportAreRefusedOverTheLibrary();
    void savesComparesAndRestoresTheConnectedPanel();
    void keepsThePanelBeforeAFirmwareUpdate();
    void closingTheWindowDuringASaveCancelsIt();
    void cancelStopsASaveAndKeepsNothing();
    void opensOnTheConnectedPanelAsTheStatusBarShowsIt_data();
    void opensOnTheConnectedPanelAsTheStatusBarShowsIt();
    void snapshotsSayWhatTheyHoldAndComparisonsWhichSideIsWhich();
    void theSnapshotBeforeAnUpdateCanBeCancelled();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

void LibraryWindowTest::browsesComparesExportsImportsAndReports()
{
    QTemporaryDir dir;
    const QString location = dir.filePath("library.sqlite");
    {
        auto library = PanelLibrary::Open(*ParseLibraryLocation(location).location);
        QVERIFY2(library.Ok(), qPrintable(library.error));
        for (int i = 0; i < 2; ++i) {
            PanelBackup backup = MakeBackup(2024011501, 0x12, At(i), i == 0 ? 0x2C : 0x2D);
            // The Wi-Fi set up between the two: compared as bytes, which hold the password.
            backup.blocks[6] = i == 0 ? std::vector<std::uint8_t>{6, 0, 0} : WifiBlockWithPassword();
            QVERIFY((*library.value)
                        ->StoreSnapshot(backup, Meta())
                        .Ok());
        }
    }
    ToolHarness tool;
    QString remembered;
    tool.Start({.library = location, .rememberLibrary = [&](const QString& chosen) { remembered = chosen; }});
    tool.Trigger("Biblioteca1");
    QCOMPARE(tool.dialogs.WindowsShown(), QStringList{"FormBiblioteca"});
    LibraryWindow& window = tool.App().LibraryWindow();
    auto* panels = window.findChild<QTableWidget*>("GridCentrais");
    auto* snapshots = window.findChild<QTableWidget*>("GridRetratos");
    auto* differences = window.findChild<QTableWidget*>("GridDiferencas");
    QCOMPARE(panels->rowCount(), 1);
    QCOMPARE(panels->item(0, 0)->text(), QStringLiteral("2024011501"));

    // The customer's fields, saved and found by the search.
    window.SelectPanel(2024011501);
    QCOMPARE(snapshots->rowCount(), 2);
    // A right-to-left override in it is shown, not obeyed, in the list.
    window.findChild<QLineEdit*>("EditCliente")->setText(QStringLiteral("Padaria Estrela \u202Eolos"));
    window.findChild<QPlainTextEdit*>("MemoObservacoes")->setPlainText(QStringLiteral("Sirene no fundo"));
    window.findChild<QPushButton*>("BtnSalvarDados")->click();
    auto* search = window.findChild<QLineEdit*>("EditBusca");
    search->setText(QStringLiteral("ESTRELA"));
    QCOMPARE(panels->rowCount(), 1);
    search->setText(QStringLiteral("nada assim"));
    QCOMPARE(panels->rowCount(), 0);
    search->clear();
    QCOMPARE(panels->item(0, 4)->text(), QStringLiteral("Padaria Estrela \uFFFDolos"));
    window.SelectPanel(2024011501);
    QCOMPARE(window.findChild<QPlainTextEdit*>("MemoObservacoes")->toPlainText(), QStringLiteral("Sirene no fundo"));
    // Fields past the library's bounds: the edits take no more, and notes
    // too long are refused whole, with nothing saved.
    QCOMPARE(window.findChild<QLineEdit*>("EditCliente")->maxLength(), kMaxCustomerLength);
    QCOMPARE(window.findChild<QLineEdit*>("EditEndereco")->maxLength(), kMaxAddressLength);
    tool.dialogs.Clear();
    window.findChild<QPlainTextEdit*>("MemoObservacoes")->setPlainText(QString(kMaxNotesLength + 1, 'n'));
    window.findChild<QPushButton*>("BtnSalvarDados")->click();
    QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("As observações têm 4001 caracteres; o máximo é 4000. Os "
                                                              "dados do cliente não foram salvos.")});
    tool.dialogs.Clear();
    QCOMPARE(window.findChild<QPlainTextEdit*>("MemoObservacoes")->toPlainText().size(), kMaxNotesLength + 1);
    window.findChild<QPlainTextEdit*>("MemoObservacoes")->setPlainText(QStringLiteral("Sirene no fundo"));

    // Two snapshots compared field by field.
    snapshots->selectAll();
    window.findChild<QPushButton*>("BtnComparar")->click();
    QCOMPARE(differences->rowCount(), 2);
    QCOMPARE(differences->item(0, 1)->text(), QStringLiteral("Intervalo de envio msg polling"));
    QCOMPARE(differences->item(0, 2)->text(), QStringLiteral("300"));
    QCOMPARE(differences->item(0, 3)->text(), QStringLiteral("301"));
    QCOMPARE(differences->item(1, 1)->text(), QStringLiteral("Bytes"));
    QCOMPARE(differences->item(1, 2)->text(), QStringLiteral("(oculto)"));
    QCOMPARE(differences->item(1, 3)->text(), QStringLiteral("(oculto)"));

    // The first exported, then imported under another panel's serial.
    snapshots->clearSelection();
    snapshots->selectRow(0);
    const QString exported = dir.filePath("exported.json");
    tool.dialogs.saveAnswers.push_back(exported);
    window.findChild<QPushButton*>("BtnExportar")->click();
    QByteArray json = ReadAll(exported);
    QVERIFY(json.contains("\"serial\": 2024011501"));
    json.replace("\"serial\": 2024011501", "\"serial\": 77");
    const QString other = dir.filePath("other.json");
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    tool.dialogs.files.push_back(other);
    window.findChild<QPushButton*>("BtnImportar")->click();
    QCOMPARE(panels->rowCount(), 2);
    QCOMPARE(window.SelectedSerial(), std::optional<quint32>(77));
    QCOMPARE(snapshots->item(0, 4)->text(), QStringLiteral("importado"));

    // A report of the selected snapshot, offered to be opened (declined).
    const QString report = dir.filePath("relatorio.pdf");
    tool.dialogs.saveAnswers.push_back(report);
    window.findChild<QPushButton*>("BtnRelatorio")->click();
    QVERIFY(ReadAll(report).startsWith("%PDF-"));
    const QStringList boxes = tool.dialogs.Texts();
    QVERIFY2(boxes.filter(QStringLiteral("Relatório gravado em %1").arg(report)).size() == 1, qPrintable(boxes.join('\n')));
    QCOMPARE(remembered, QString());
    tool.dialogs.FailOnUnseenBoxes();
}

// The library's own file, by any name, never takes an export or a report:
// one box says why, and every snapshot is still there.
void LibraryWindowTest::exportAndReportAreRefusedOverTheLibrary()
{
    QTemporaryDir dir;
    const QString location = dir.filePath("library.sqlite");
    {
        auto library = PanelLibrary::Open(*ParseLibraryLocation(location).location);
        QVERIFY2(library.Ok(), qPrintable(library.error));
        QVERIFY((*library.value)
                    ->StoreSnapshot(MakeBackup(2024011501, 0x12, At(0)), Meta())
                    .Ok());
    }
    const QString link = dir.filePath("link.sqlite");
    QVERIFY(QFile::link(location, link));
    ToolHarness tool;
    tool.Start({.library = location});
    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    window.SelectPanel(2024011501);
    window.findChild<QTableWidget*>("GridRetratos")->selectRow(0);
    const QByteArray before = ReadAll(location);
    for (const char* button : {"BtnExportar", "BtnRelatorio"}) {
        for (const QString& path : {location, link, location + "-wal"}) {
            const QString what = QStringLiteral("%1 over %2").arg(button, path);
            tool.dialogs.Clear();
            tool.dialogs.saveAnswers.push_back(path);
            window.findChild<QPushButton*>(button)->click();
            // The file dialog, then one box.
            QCOMPARE(tool.dialogs.Texts().mid(1),
                     QStringList{QStringLiteral("%1 é o próprio arquivo da biblioteca de centrais; gravar nele destruiria "
                                                "a biblioteca: escolha outro arquivo")
                                     .arg(path)});
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(what));
        }
    }
    QCOMPARE(ReadAll(location), before);
    QVERIFY(window.Library()->Snapshot(2024011501, 1).Ok());
    tool.dialogs.FailOnUnseenBoxes();
}

void LibraryWindowTest::aFileThatIsNoLibraryIsLeftAlone()
{
    QTemporaryDir dir;
    const QString location = dir.filePath("library.sqlite");
    const QByteArray garbage(2048, 'x');
    {
        QFile file(location);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    ToolHarness tool;
    tool.Start({.library = location});
    tool.Trigger("Biblioteca1");
    const QStringList boxes = tool.dialogs.Texts();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith("Não foi possível abrir a biblioteca") && boxes[0].contains(location) &&
                 boxes[0].contains("danificada ou não é uma biblioteca"),
             qPrintable(boxes[0]));
    QCOMPARE(ReadAll(location), garbage);
    QCOMPARE(tool.App().LibraryWindow().findChild<QTableWidget*>("GridCentrais")->rowCount(), 0);
}

// Against a software panel: its configuration saved, changed on the panel,
// compared, then restored with the plan shown and read back, what the panel
// held kept first.
void LibraryWindowTest::savesComparesAndRestoresTheConnectedPanel()
{
    ToolHarness tool;
    PanelHost& host = tool.StartConnected();
    // Identified on the port: recorded before anyone opens the library.
    {
        auto library = PanelLibrary::Open(tool.App().LibraryWindow().Library()->Location());
        QVERIFY((*library.value)->Panel(2024011501).value->has_value());
    }
    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    auto* snapshots = window.findChild<QTableWidget*>("GridRetratos");
    auto* differences = window.findChild<QTableWidget*>("GridDiferencas");
    window.findChild<QLineEdit*>("EditInstalador")->setText(QStringLiteral("Bia"));
    auto* save = window.findChild<QPushButton*>("BtnSalvarCentral");
    save->click();
    QVERIFY(window.findChild<QPushButton*>("BtnCancelar")->isEnabled());
    // A second click while the panel is read starts no second job.
    QVERIFY(!save->isEnabled());
    QVERIFY(!tool.Find<QPushButton>("BtnLer2")->isEnabled());
    save->click();
    QTRY_COMPARE_WITH_TIMEOUT(tool.dialogs.Texts(), QStringList{"Configuração da central 2024011501 salva na biblioteca (nº 1)."}, 5000);
    QVERIFY(save->isEnabled());
    QVERIFY(tool.Find<QPushButton>("BtnLer2")->isEnabled());
    QCOMPARE(window.SelectedSerial(), std::optional<quint32>(2024011501));
    QCOMPARE(snapshots->rowCount(), 1);
    QCOMPARE(snapshots->item(0, 3)->text(), QStringLiteral("Bia"));

    // Changed on the panel since: the comparison names the field.
    host.Panel().SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    snapshots->selectRow(0);
    window.findChild<QPushButton*>("BtnCompararCentral")->click();
    QTRY_COMPARE_WITH_TIMEOUT(differences->rowCount(), 1, 5000);
    QCOMPARE(HeaderText(differences, 2), QStringLiteral("Nº 1"));
    QCOMPARE(differences->item(0, 2)->text(), QStringLiteral("300"));
    QCOMPARE(HeaderText(differences, 3), QStringLiteral("Central"));
    QCOMPARE(differences->item(0, 3)->text(), QStringLiteral("60"));

    // Declined: nothing written, nothing kept.
    const std::size_t writes = host.Panel().CommandCount(kWrite);
    window.findChild<QPushButton*>("BtnRestaurar")->click();
    QTRY_COMPARE_WITH_TIMEOUT(tool.dialogs.Texts().size(), 2, 5000);
    QStringList boxes = tool.dialogs.Texts();
    QVERIFY2(boxes[1].startsWith("Serão gravados na central 2024011501 os blocos:\nCONFIGURAÇÃO INTERVALO DE POLLING\n"),
             qPrintable(boxes[1]));
    // The plan: what the panel holds, then what the snapshot would make of it.
    QCOMPARE(HeaderText(differences, 2), QStringLiteral("Central"));
    QCOMPARE(HeaderText(differences, 3), QStringLiteral("Nº 1"));
    QCOMPARE(host.Panel().CommandCount(kWrite), writes);
    QCOMPARE(snapshots->rowCount(), 1);

    // Confirmed: the block written and read back, the panel's own kept first.
    tool.dialogs.answers.push_back(true);
    window.findChild<QPushButton*>("BtnRestaurar")->click();
    QTRY_COMPARE_WITH_TIMEOUT(tool.dialogs.Texts().size(), 4, 5000);
    boxes = tool.dialogs.Texts();
    QCOMPARE(boxes.last(), QStringLiteral("Configuração restaurada na central. Blocos gravados: Intervalo de polling (bloco 2). "
                                           "Não gravados: nenhum."));
    QCOMPARE(host.Panel().Block(2), (std::optional<std::vector<std::uint8_t>>{{2, 0x01, 0x2C, 0x00, 0x3C}}));
    QCOMPARE(host.Panel().CommandCount(kWrite), writes + 1);
    QCOMPARE(snapshots->rowCount(), 2);
    QCOMPARE(snapshots->item(1, 4)->text(), QStringLiteral("antes de restaurar"));
    tool.dialogs.FailOnUnseenBoxes();
}

void LibraryWindowTest::keepsThePanelBeforeAFirmwareUpdate()
{
    QTemporaryDir dir;
    ToolHarness tool;
    tool.StartConnected();
    TFormAtualizacao& firmware = tool.App().FirmwareWindow();
    auto* start = firmware.findChild<QPushButton*>("Button3");
    QVERIFY(StartUpdate(tool, dir.filePath("nova.bin")));
    // The snapshot is part of the run: the window is running from the click.
    QCOMPARE(start->text(), QStringLiteral("Cancelar"));
    QCOMPARE(firmware.findChild<QLabel*>("Label3")->text(), QStringLiteral("Guardando a configuração da central na biblioteca…"));
    QVERIFY(!firmware.findChild<QPushButton*>("Button1")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(firmware.Machine().UpdateRunning(), 5000);
    auto library = PanelLibrary::Open(tool.App().LibraryWindow().Library()->Location());
    const auto history = (*library.value)->History(2024011501);
    QCOMPARE(history.value->size(), std::size_t{1});
    QCOMPARE(history.value->front().reason, SnapshotReason::BeforeFirmwareUpdate);
}

// Closed three exchanges into a save: the read stops, nothing is stored,
// no box comes later, and the panel is free again.
void LibraryWindowTest::closingTheWindowDuringASaveCancelsIt()
{
    ToolHarness tool;
    PanelHost& host = tool.StartConnected();
    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    // Closed from the third block's progress, while the read is under way.
    auto* job = window.findChild<PanelJob*>();
    QVERIFY(job);
    QObject::connect(job, &PanelJob::Progress, &window, [&window](PanelJob::Stage stage, int done) {
        if (stage == PanelJob::Stage::ReadingBlocks && done == 3) window.close();
    });
    window.findChild<QPushButton*>("BtnSalvarCentral")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.JobRunning(), 5000);
    QVERIFY(tool.Find<QPushButton>("BtnLer2")->isEnabled());
    const std::size_t readsAfter = host.Panel().CommandCount(kRead);
    // Whatever the cancelled job left queued runs now: it asks and tells nothing.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(host.Panel().CommandCount(kRead), readsAfter);
    QVERIFY2(tool.dialogs.Texts().isEmpty(), qPrintable(tool.dialogs.Texts().join('|')));
    auto library = PanelLibrary::Open(window.Library()->Location());
    QCOMPARE((*library.value)->History(2024011501).value->size(), std::size_t{0});
    // Opened again: the bar and its label start afresh.
    tool.Trigger("Biblioteca1");
    QCOMPARE(window.findChild<QProgressBar*>("ProgressCentral")->value(), 0);
    QCOMPARE(window.findChild<QLabel*>("LabelTarefa")->text(), QString());
    QVERIFY(!window.findChild<QPushButton*>("BtnCancelar")->isEnabled());
}

// "Cancelar" while the RF sensors are read (the longest part of a save, at
// the panel's speed): the blocks already read are not stored, the window
// says so beside a bar at rest, and the panel is free for the next save.
void LibraryWindowTest::cancelStopsASaveAndKeepsNothing()
{
    ToolHarness tool;
    PanelHost& host = tool.StartConnected();
    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    auto* save = window.findChild<QPushButton*>("BtnSalvarCentral");
    auto* cancel = window.findChild<QPushButton*>("BtnCancelar");
    auto* progress = window.findChild<QProgressBar*>("ProgressCentral");
    auto* label = window.findChild<QLabel*>("LabelTarefa");
    QVERIFY(!cancel->isEnabled());
    // The panel holds its answer to the fifth sensor's read.
    auto* job = window.findChild<PanelJob*>();
    QObject::connect(job, &PanelJob::Progress, &window, [&host](PanelJob::Stage stage, int done) {
        if (stage == PanelJob::Stage::ReadingRf && done == 4) host.Panel().SetSilent(true);
    });
    window.findChild<QCheckBox*>("CheckRf")->setChecked(true);
    save->click();
    QVERIFY(cancel->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(host.Panel().Silent(), 5000);
    QCOMPARE(label->text(), QStringLiteral("Lendo os sensores RF…"));
    QCOMPARE(progress->value(), 4);

    cancel->click();
    QVERIFY(!cancel->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("Cancelando…"));
    QVERIFY(window.JobRunning());
    // The held answer comes; the job stops there.
    host.Panel().SetSilent(false);
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Cancelado: nada foi guardado."), 5000);
    QVERIFY(!window.JobRunning());
    QCOMPARE(progress->value(), 0);
    QVERIFY(!cancel->isEnabled());
    QVERIFY(save->isEnabled());
    QVERIFY(tool.Find<QPushButton>("BtnLer2")->isEnabled());
    QCOMPARE(window.Library()->History(2024011501).value->size(), std::size_t{0});
    QCOMPARE(tool.dialogs.Texts(), QStringList{});

    // The next save runs whole, and its end leaves the bar at rest too.
    window.findChild<QCheckBox*>("CheckRf")->setChecked(false);
    save->click();
    QTRY_COMPARE_WITH_TIMEOUT(tool.dialogs.Texts(),
                              QStringList{"Configuração da central 2024011501 salva na biblioteca (nº 1)."}, 5000);
    QCOMPARE(progress->value(), 0);
    QCOMPARE(label->text(), QString());
}

void LibraryWindowTest::opensOnTheConnectedPanelAsTheStatusBarShowsIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("pt") << "C" << "V1.03 - (teste)" << "V1.05 - (teste)";
    QTest::newRow("es") << "es" << "V1.03 - (prueba)" << "V1.05 - (prueba)";
}

// Another panel looked at last, and a search that hides the connected one:
// the window opens on the connected panel, its version as the status bar
// shows it, also after the panel came back with another version.
void LibraryWindowTest::opensOnTheConnectedPanelAsTheStatusBarShowsIt()
{
    QFETCH(QString, language);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const SpokenLanguage speaking(language);
    ToolHarness tool;
    tool.StartConnected({.version = 0x13});
    LibraryWindow& window = tool.App().LibraryWindow();
    QVERIFY(window.Library()->StoreSnapshot(MakeBackup(77, 0x12, At(0), 0x2C), window.Origin(SnapshotReason::Manual, {})).Ok());
    auto* panels = window.findChild<QTableWidget*>("GridCentrais");
    tool.Trigger("Biblioteca1");
    QCOMPARE(window.SelectedSerial(), std::optional<quint32>(2024011501));
    QCOMPARE(panels->item(RowOf(panels, 2024011501), 2)->text(), before);
    QVERIFY2(tool.StatusPanel(1).contains(before), qPrintable(tool.StatusPanel(1)));

    window.findChild<QLineEdit*>("EditBusca")->setText(QStringLiteral("77"));
    window.SelectPanel(77);
    window.close();
    // Identified again with another version, as after an update, while the
    // window is closed.
    emit tool.Session().Identified(Identification{51, 0x15, 2024011501});
    QVERIFY2(tool.StatusPanel(1).contains(after), qPrintable(tool.StatusPanel(1)));
    tool.Trigger("Biblioteca1");
    QCOMPARE(window.SelectedSerial(), std::optional<quint32>(2024011501));
    QCOMPARE(panels->rowCount(), 2);
    QCOMPARE(panels->item(RowOf(panels, 2024011501), 2)->text(), after);
    // Seen again while the installer types the customer's name: the list
    // is read again, what is typed stays.
    auto* customer = window.findChild<QLineEdit*>("EditCliente");
    customer->setText(QStringLiteral("Padaria Estr"));
    emit tool.Session().Identified(Identification{51, 0x17, 2024011501});
    QVERIFY(panels->item(RowOf(panels, 2024011501), 2)->text().startsWith(QStringLiteral("V1.07")));
    QCOMPARE(customer->text(), QStringLiteral("Padaria Estr"));
    QCOMPARE(tool.dialogs.Texts(), QStringList{});
}

// Which snapshots hold the RF sensors, which side of a comparison is which,
// and a comparison that could not look at the sensors says so; saving the
// customer's fields leaves the chosen snapshot chosen.
void LibraryWindowTest::snapshotsSayWhatTheyHoldAndComparisonsWhichSideIsWhich()
{
    QTemporaryDir dir;
    const QString location = dir.filePath("library.sqlite");
    {
        auto library = PanelLibrary::Open(*ParseLibraryLocation(location).location);
        QVERIFY2(library.Ok(), qPrintable(library.error));
        // Nº 1 without the sensors, nº 2 the same blocks with them, nº 3 changed.
        for (int i = 0; i < 3; ++i) {
            PanelBackup backup = MakeBackup(2024011501, 0x12, At(i), i == 2 ? 0x2D : 0x2C);
            if (i == 1) backup.rf = RfSensorTable{};
            QVERIFY((*library.value)->StoreSnapshot(backup, Meta())
                        .Ok());
        }
    }
    ToolHarness tool;
    tool.Start({.library = location});
    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    auto* snapshots = window.findChild<QTableWidget*>("GridRetratos");
    auto* differences = window.findChild<QTableWidget*>("GridDiferencas");
    auto* note = window.findChild<QLabel*>("LabelComparacao");
    window.SelectPanel(2024011501);
    QCOMPARE(HeaderText(snapshots, 5), QStringLiteral("Sensores RF"));
    QCOMPARE((QStringList{snapshots->item(0, 5)->text(), snapshots->item(1, 5)->text(), snapshots->item(2, 5)->text()}),
             (QStringList{"", "RF", ""}));

    const struct {
        int first;
        int second;
        int rows;
        QString box;  // empty: none
        QString note;
    } cases[] = {
        {0, 1, 0,
         "As configurações são iguais. Os sensores RF não foram comparados: a configuração nº 1 não os contém.",
         "Os sensores RF não foram comparados: a configuração nº 1 não os contém."},
        {1, 2, 1, "", "Os sensores RF não foram comparados: a configuração nº 3 não os contém."},
        {0, 2, 1, "", ""},
    };
    for (const auto& c : cases) {
        tool.dialogs.Clear();
        snapshots->clearSelection();
        for (int row : {c.first, c.second}) {
            snapshots->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, snapshots->columnCount() - 1), true);
        }
        window.findChild<QPushButton*>("BtnComparar")->click();
        const QString pair = QStringLiteral("nº %1 with nº %2").arg(c.first + 1).arg(c.second + 1);
        QVERIFY2(differences->rowCount() == c.rows, qPrintable(pair));
        QCOMPARE(HeaderText(differences, 2), QStringLiteral("Nº %1").arg(c.first + 1));
        QCOMPARE(HeaderText(differences, 3), QStringLiteral("Nº %1").arg(c.second + 1));
        QCOMPARE(note->text(), c.note);
        QCOMPARE(tool.dialogs.Texts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
    }

    // The customer's fields saved with the oldest chosen: still the oldest.
    snapshots->clearSelection();
    snapshots->selectRow(0);
    window.findChild<QLineEdit*>("EditCliente")->setText(QStringLiteral("Padaria Estrela"));
    window.findChild<QPushButton*>("BtnSalvarDados")->click();
    QCOMPARE(window.findChild<QTableWidget*>("GridCentrais")->item(0, 4)->text(), QStringLiteral("Padaria Estrela"));
    QCOMPARE(SelectedNumbers(snapshots), QList<int>{1});
    tool.dialogs.FailOnUnseenBoxes();
}

// "Cancelar" during the snapshot before an update: no update, no box.
void LibraryWindowTest::theSnapshotBeforeAnUpdateCanBeCancelled()
{
    QTemporaryDir dir;
    ToolHarness tool;
    tool.StartConnected();
    TFormAtualizacao& firmware = tool.App().FirmwareWindow();
    auto* start = firmware.findChild<QPushButton*>("Button3");
    QVERIFY(StartUpdate(tool, dir.filePath("nova.bin")));
    QVERIFY(start->isEnabled());
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Iniciar"));
    // Back once the read's last exchange is answered, not before: a click
    // meanwhile would find the snapshot still running.
    QVERIFY(!start->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!tool.Session().Lease().Busy(), 5000);
    QVERIFY(start->isEnabled());
    QVERIFY(!firmware.Machine().UpdateRunning());
    QCOMPARE(tool.dialogs.Texts(), QStringList{});
}

// Rows: a language, a control by its objectName (a grid: its first column's
// header), and its text; Portuguese is the window as it was specified.
void LibraryWindowTest::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const struct {
        const char* control;
        const char* portuguese;
        const char* spanish;
        const char* english;
    } rows[] = {
        {"FormBiblioteca", "Biblioteca de centrais", "Biblioteca de centrales", "Panel library"},
        {"BtnSalvarCentral", "Salvar configuração da central", "Guardar configuración de la central",
         "Save the panel's configuration"},
        {"BtnRestaurar", "Restaurar na central", "Restaurar en la central", "Restore to the panel"},
        {"BtnRelatorio", "Relatório…", "Informe…", "Report…"},
        {"CheckRf", "Incluir sensores RF", "Incluir sensores RF", "Include RF sensors"},
        {"GridDiferencas", "Onde", "Dónde", "Where"},
    };
    for (const auto& row : rows) {
        for (const char* language : {"C", "pt_BR"}) {
            QTest::addRow("%s %s", language, row.control) << language << row.control << QString::fromUtf8(row.portuguese);
        }
        QTest::addRow("es %s", row.control) << "es" << row.control << QString::fromUtf8(row.spanish);
        QTest::addRow("en %s", row.control) << "en" << row.control << QString::fromUtf8(row.english);
    }
}

void LibraryWindowTest::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, text);
    // C: no language chosen at all, no catalogue installed.
    const SpokenLanguage speaking(language);
    ToolHarness tool;
    tool.Start();
    LibraryWindow& window = tool.App().LibraryWindow();
    QString shown;
    if (window.objectName() == control) {
        shown = window.windowTitle();
    } else if (auto* grid = window.findChild<QTableWidget*>(control)) {
        shown = grid->horizontalHeaderItem(0)->text();
    } else if (auto* button = window.findChild<QAbstractButton*>(control)) {
        shown = button->text();
    }
    QCOMPARE(shown, text);
}

QTEST_MAIN(LibraryWindowTest)
#include "library_window_test.moc"
