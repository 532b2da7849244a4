// "Portas de rede": a network address given a COM number is listed in
// "Numero porta", marked, with its address as tooltip, and opens like any
// other port; a number a device holds, and an address out of shape, are
// refused; the first free number is proposed. Opening one never holds the
// window while it connects, and its connection dropping is told once, as
// such.

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/fake_serial_server.h"
#include "jobs/panel_job.h"
#include "tool_harness.h"
#include "ui/library/library_window.h"
#include "ui/main/network_ports_window.h"

// Adds network addresses as numbered ports through the Portas de rede window and opens them from
// the main window, either against a local FakeSerialServer in its Rfc2217 mode or against a plain
// QTcpServer that never answers. The tests check the window's grid and its refusals, the map
// handed to the rememberNetworkPorts callback, and the port menu entry. They also check an open
// that keeps the event loop turning and gives up within its time-out, and a dropped connection
// reported in exactly one box. Dialogs are recorded by the harness rather than shown, so the tests
// read and clear them through dialogs.
class NetworkPortsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aNetworkPortIsAddedOpenedAndRemoved();
    void aServerThatNeverAnswersHoldsNothingAndFailsWithinTheTimeOut();
    void aConnectionDroppedDuringASaveIsToldOnceAsSuch();
};

namespace {

// Opens the window through its menu, types the number and the address, and clicks add; it checks
// nothing itself, so callers look at the dialogs and the ports.
void AddNetworkPort(ToolHarness& tool, int number, const QString& address)
{
    tool.Trigger("MenuPortasRede");
    NetworkPortsWindow& window = tool.App().NetworkPortsWindow();
    window.findChild<QSpinBox*>("EditNumeroPortaRede")->setValue(number);
    window.findChild<QLineEdit*>("EditEnderecoRede")->setText(address);
    window.findChild<QPushButton*>("BtnAdicionarPortaRede")->click();
}

}  // namespace

void NetworkPortsWindowTest::aNetworkPortIsAddedOpenedAndRemoved()
{
    ToolHarness tool;
    // Panels on 1 and 3 leave 2 as the first free number, which the window proposes.
    tool.AddPanel(1);
    const QString device = tool.AddPanel(3).DevicePath();
    FakeSerialServer server(FakeSerialServer::Mode::Rfc2217);
    const QString address = server.Start();
    // The map is seeded with one entry so that a size of 1 before any add shows the callback has
    // not run yet; once called, it replaces the whole map.
    std::map<int, NetworkAddress> remembered{{99, {}}};
    tool.Start({.rememberNetworkPorts = [&remembered](const std::map<int, NetworkAddress>& ports) { remembered = ports; }});

    tool.Trigger("MenuPortasRede");
    QCOMPARE(tool.dialogs.WindowsShown(), QStringList{"FormPortasRede"});
    NetworkPortsWindow& window = tool.App().NetworkPortsWindow();
    auto* number = window.findChild<QSpinBox*>("EditNumeroPortaRede");
    auto* edit = window.findChild<QLineEdit*>("EditEnderecoRede");
    auto* add = window.findChild<QPushButton*>("BtnAdicionarPortaRede");
    auto* grid = window.findChild<QTableWidget*>("GridPortasRede");
    QVERIFY(number && edit && add && grid && window.findChild<QPushButton*>("BtnRemoverPortaRede") &&
            window.findChild<QPushButton*>("BtnFecharPortasRede"));
    // The first number no device has is proposed.
    QCOMPARE(number->value(), 2);
    auto* help = window.findChild<QLabel*>("LabelAjudaPortasRede");
    QVERIFY(help && help->text().contains("rfc2217://") && help->text().contains("socket://") &&
            help->text().contains("ser2net"));

    const struct {
        int number;
        QString address;
        QString box;
    } refused[] = {
        {3, address, "A porta COM3 já é usada pelo dispositivo " + device + ". Escolha outro número."},
        {20, "rfc2217://host", "Endereço de rede inválido: falta a porta."},
        {20, "rfc2217://ana@host:4001", "Endereço de rede inválido: o endereço não leva usuário nem senha."},
    };
    // Each refusal raises exactly one error box, which is cleared before the next try so the count
    // starts again from zero.
    for (const auto& r : refused) {
        number->setValue(r.number);
        edit->setText(r.address);
        add->click();
        QCOMPARE(tool.dialogs.Boxes().size(), std::size_t{1});
        QCOMPARE(tool.dialogs.Boxes().back().kind, QStringLiteral("Erro"));
        QVERIFY2(tool.dialogs.Boxes().back().text.startsWith(r.box), qPrintable(tool.dialogs.Boxes().back().text));
        tool.dialogs.Clear();
    }
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(remembered.size(), std::size_t{1});  // nothing changed yet

    number->setValue(20);
    edit->setText(address);
    add->click();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("COM20"));
    QCOMPARE(grid->item(0, 1)->text(), address);
    QCOMPARE(remembered.size(), std::size_t{1});
    // The callback now holds only port 20, with its address given back as the same text.
    QCOMPARE(QString::fromStdString(remembered.at(20).Text()), address);

    // 20 is not the next free number, so the proposal stays 2.
    QCOMPARE(number->value(), 2);
    QAction* entry = tool.Action("COM20");
    QVERIFY(entry);
    QCOMPARE(entry->toolTip(), address);
    // Marked as a network port; a local one keeps its plain name.
    QCOMPARE(entry->text(), QStringLiteral("COM20 (rede)"));
    QCOMPARE(tool.Action("COM3")->text(), QStringLiteral("COM3"));
    // A network port is selected and opened by number, like a local one.
    QVERIFY(tool.Window().SelectPort(20));
    QVERIFY(tool.OpenPort());
    QVERIFY(QTest::qWaitFor([&tool] { return tool.Session().IsEquipmentConnected(); }, 3000));
    QCOMPARE(tool.StatusPanel(2), QStringLiteral("Porta: COM20"));

    // The connection drops: one box, naming it, and the port closed.
    server.Stop();
    // Waiting for the first box and then draining events makes sure no second box follows.
    QVERIFY(QTest::qWaitFor([&tool] { return !tool.dialogs.Boxes().empty(); }, 3000));
    DrainEvents();
    QCOMPARE(tool.dialogs.Boxes().size(), std::size_t{1});
    QCOMPARE(tool.dialogs.Boxes().back().text,
             QStringLiteral("A conexão de rede da porta COM20 (%1) caiu. Confira a rede e o servidor serial, e abra a "
                            "porta de novo.")
                 .arg(address));
    QVERIFY(!tool.Session().IsPortOpen());
    tool.dialogs.Clear();

    grid->selectRow(0);
    // Removing the selected row empties the grid, hands an empty map to the callback and takes
    // COM20 out of the port menu.
    window.findChild<QPushButton*>("BtnRemoverPortaRede")->click();
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(remembered.empty());
    QVERIFY(!tool.Window().findChild<QAction*>("COM20"));
}

void NetworkPortsWindowTest::aServerThatNeverAnswersHoldsNothingAndFailsWithinTheTimeOut()
{
    // Takes the connection and never says a word: the line's settings wait
    // for their time-out. The server runs on this thread, so it accepts
    // only while the event loop turns.
    QTcpServer server;
    // Port 0 lets the system pick a free port, which is read back with serverPort.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    int accepted = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&accepted] { ++accepted; });
    ToolHarness tool;
    tool.Start();
    AddNetworkPort(tool, 20, QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.serverPort()));
    QVERIFY(tool.dialogs.Boxes().empty());
    QVERIFY(tool.Window().SelectPort(20));

    // A 50 ms timer counts beats while the port opens, to show that the event loop kept turning.
    int beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, &beat, [&beats] { ++beats; });
    beat.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    tool.Trigger("MenuSerialAbrir");
    // The trigger must return within 500 ms, leaving the open in progress.
    QVERIFY2(elapsed.elapsed() < 500, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(tool.Session().IsPortOpening());
    QCOMPARE(tool.StatusPanel(2), QStringLiteral("Abrindo COM20..."));
    // While the port is opening, Abrir is disabled and Fechar enabled, so the open can be given
    // up.
    QVERIFY(!tool.Action("MenuSerialAbrir")->isEnabled());
    QVERIFY(tool.Action("MenuSerialFechar")->isEnabled());

    QVERIFY(QTest::qWaitFor([&tool] { return !tool.Session().IsPortOpening(); }, 6000));
    const qint64 took = elapsed.elapsed();
    // The failure comes after the time-out, between 2900 and 5000 ms, and at least half the
    // possible beats must have fired: for 3000 ms that is 3000 / 50 / 2 = 30 beats.
    QVERIFY2(took >= 2900 && took < 5000, qPrintable(QString::number(took)));
    QVERIFY2(beats >= took / 50 / 2, qPrintable(QStringLiteral("%1 beats in %2 ms").arg(beats).arg(took)));
    // One accepted connection shows that the server was reached and that the failure came from its
    // silence.
    QCOMPARE(accepted, 1);
    QVERIFY(!tool.Session().IsPortOpen());
    QCOMPARE(tool.Session().OpenFailure()->kind, LinkOpenFailure::Kind::NotAnswered);
    QCOMPARE(tool.dialogs.Boxes().size(), std::size_t{1});
    QCOMPARE(tool.dialogs.Boxes().back().kind, QStringLiteral("Erro"));
    QCOMPARE(tool.dialogs.Boxes().back().text, QStringLiteral("Erro ao tentar abrir a porta."));
    // On failure the port panel is blanked and Abrir becomes available again.
    QCOMPARE(tool.StatusPanel(2), QString());
    QVERIFY(tool.Action("MenuSerialAbrir")->isEnabled());
    tool.dialogs.Clear();

    // "Fechar" while it opens gives the open up, without a word.
    tool.Trigger("MenuSerialAbrir");
    QVERIFY(tool.Session().IsPortOpening());
    tool.Trigger("MenuSerialFechar");
    QVERIFY(!tool.Session().IsPortOpening() && !tool.Session().IsPortOpen());
    QVERIFY(tool.dialogs.Boxes().empty());
    QCOMPARE(tool.StatusPanel(2), QString());
    QVERIFY(tool.Action("MenuSerialAbrir")->isEnabled());
}

void NetworkPortsWindowTest::aConnectionDroppedDuringASaveIsToldOnceAsSuch()
{
    // The library window reads the panel while the connection drops: the
    // main window names the lost connection, and nothing blames the panel.
    QTemporaryDir dir;
    FakeSerialServer server(FakeSerialServer::Mode::Rfc2217);
    const QString address = server.Start();
    ToolHarness tool;
    tool.Start({.library = dir.filePath("library.sqlite")});
    AddNetworkPort(tool, 20, address);
    QVERIFY(tool.Window().SelectPort(20));
    QVERIFY(tool.OpenPort());
    QVERIFY(QTest::qWaitFor([&tool] { return tool.Session().IsEquipmentConnected(); }, 3000));
    tool.StopPollingTimer();

    tool.Trigger("Biblioteca1");
    LibraryWindow& window = tool.App().LibraryWindow();
    // The job is looked up before saving so that its progress can be watched.
    auto* job = window.findChild<PanelJob*>();
    QVERIFY(job);
    // Stops the server when the third block has been read, so the drop lands in the middle of the
    // save.
    QObject::connect(job, &PanelJob::Progress, &window, [&server](PanelJob::Stage stage, int done) {
        if (stage == PanelJob::Stage::ReadingBlocks && done == 3) server.Stop();
    });
    window.findChild<QPushButton*>("BtnSalvarCentral")->click();
    // Waits up to 5000 ms for the job to end, then drains events so that every box has been raised
    // before the boxes are counted.
    QTRY_VERIFY_WITH_TIMEOUT(!window.JobRunning(), 5000);
    DrainEvents();
    // The only box is the main window's drop message; none speaks of the panel.
    QCOMPARE(tool.dialogs.Texts(),
             QStringList{QStringLiteral("A conexão de rede da porta COM20 (%1) caiu. Confira a rede e o servidor serial, e "
                                        "abra a porta de novo.")
                             .arg(address)});
    QVERIFY(!tool.Session().IsPortOpen());
}

QTEST_MAIN(NetworkPortsWindowTest)
#include "network_ports_window_test.moc"
