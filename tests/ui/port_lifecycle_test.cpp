// Opening, closing and losing a port through the main window's menus, with a
// software panel on a pseudo-terminal at the other end of the line.

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/link/commands.h"
#include "session/serial_link.h"
#include "tool_harness.h"
#include "ui/main/form_principal.h"

namespace {


// Asserts the menu and status-bar state of an open or a closed port.
void VerifyPortState(ToolHarness& tool, bool open)
{
    // An open port disables the choice of port and speed and the open entry, and enables close,
    // firmware update and Debug; both session flags and the TimeoutSerial timer follow the port
    // the same way.
    QCOMPARE(tool.Action("MenuSerialAbrir")->isEnabled(), !open);
    QCOMPARE(tool.Action("MenuNumPorta")->isEnabled(), !open);
    QCOMPARE(tool.Action("MenuVelocidadePorta")->isEnabled(), !open);
    QCOMPARE(tool.Action("MenuSerialFechar")->isEnabled(), open);
    QCOMPARE(tool.Action("Atualizaodefirmware1")->isEnabled(), open);
    QCOMPARE(tool.Action("Debug1")->isEnabled(), open);
    QCOMPARE(tool.Session().IsPortOpen(), open);
    QCOMPARE(tool.Session().LinkOpen(), open);
    QCOMPARE(tool.Window().findChild<QTimer*>(QStringLiteral("TimeoutSerial"))->isActive(), open);
    // The clock keeps ticking whatever the port does.
    QVERIFY(tool.Window().findChild<QTimer*>(QStringLiteral("TimerPolling"))->isActive());
}

}  // namespace

class PortLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void listsRegisteredPortsAndSelectsTheLowest();
    void opensWithOneIdentificationRequestAndCloses();
    void opensAtTheChosenSpeed();
    void aPortThatIsNotASerialDeviceFailsToOpen();
    void aPortFolderOthersCanWriteToIsIgnoredAndTheMenuSaysWhy();
    void aVanishingDeviceClosesThePortWithOneMessage();
    void exitClosesThePortAndStopsTheTimers();
};

void PortLifecycleTest::listsRegisteredPortsAndSelectsTheLowest()
{
    ToolHarness tool;
    // Panel 7 is registered before panel 3, so the menu order and the default selection of 3 show
    // that both come from the numbers, not from the order of registration.
    PanelHost& com7 = tool.AddPanel(7);
    tool.AddPanel(3);
    TFormPrincipal& window = tool.Start();

    const QList<QAction*> entries = tool.Action("MenuNumPorta")->menu()->actions();
    QStringList names;
    for (QAction* entry : entries) names << entry->text();
    QCOMPARE(names, (QStringList{"COM3", "COM7"}));
    // Each entry's objectName is its text, which is how Action("COM3") finds a port entry in the
    // other tests.
    QCOMPARE(entries[1]->objectName(), QStringLiteral("COM7"));
    // The device shows as a tooltip; a status tip would blank the status bar.
    QCOMPARE(entries[1]->toolTip(), com7.DevicePath());
    QVERIFY(entries[1]->statusTip().isEmpty());
    QVERIFY(tool.Action("MenuNumPorta")->menu()->toolTipsVisible());
    QVERIFY(entries[0]->isChecked());
    QCOMPARE(window.SelectedPortNumber(), 3);

    // Triggering an entry moves the check mark exclusively and updates the selected number in the
    // same step.
    entries[1]->trigger();
    QVERIFY(entries[1]->isChecked() && !entries[0]->isChecked());
    QCOMPARE(window.SelectedPortNumber(), 7);
}

void PortLifecycleTest::opensWithOneIdentificationRequestAndCloses()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    tool.Start();

    QVERIFY(tool.OpenPort());
    // Status panel 2 names the open port here and is emptied again on close.
    VerifyPortState(tool, true);
    QCOMPARE(tool.StatusPanel(2), QStringLiteral("Porta: COM3"));
    // Waits for the first identification request, then drains events so that a second request, if
    // one were sent, would break the count of exactly one frame.
    QVERIFY(WaitForCommand(panel.Panel(), kIdentify, 1));
    DrainEvents();
    QCOMPARE(panel.Panel().ReceivedFrames().size(), std::size_t{1});
    // The whole frame is compared byte for byte, not only its command byte.
    QCOMPARE(panel.Panel().ReceivedFrames().front().raw, (std::vector<std::uint8_t>{0xDF, 0x04, 0x8C, 0x9C, 0xC0, 0xFD}));

    tool.Trigger("MenuSerialFechar");
    VerifyPortState(tool, false);
    QVERIFY(tool.StatusPanel(2).isEmpty());
    // The list is scanned again and the selection kept.
    QCOMPARE(tool.Window().SelectedPortNumber(), 3);
    QVERIFY(tool.Action("COM3")->isChecked());
    QVERIFY(tool.dialogs.Boxes().empty());
}

void PortLifecycleTest::opensAtTheChosenSpeed()
{
    ToolHarness tool;
    tool.AddPanel(3);
    tool.Start();
    tool.Trigger("ConfigBaud9600");
    QVERIFY(tool.Action("ConfigBaud9600")->isChecked());
    QVERIFY(!tool.Action("ConfigBaud115200")->isChecked());
    QVERIFY(tool.OpenPort());
    // A pseudo-terminal takes any speed: check what the port was given.
    QCOMPARE(tool.Session().Baud(), 9600);
}

void PortLifecycleTest::aPortThatIsNotASerialDeviceFailsToOpen()
{
    ToolHarness tool;
    // A port with no serial device behind it is still listed and selected; only opening it fails,
    // with a single box, and the selection survives the failure.
    tool.AddBogusPort(5);
    tool.Start();
    QCOMPARE(tool.Window().SelectedPortNumber(), 5);

    QVERIFY(!tool.OpenPort());
    QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("Erro ao tentar abrir a porta.")});
    VerifyPortState(tool, false);
    QCOMPARE(tool.Window().SelectedPortNumber(), 5);
}

void PortLifecycleTest::aPortFolderOthersCanWriteToIsIgnoredAndTheMenuSaysWhy()
{
    ToolHarness tool;
    tool.AddBogusPort(5);
    tool.AddPanel(3);
    // Group write on the port folder makes the tool skip that folder: the bogus port 5 in it is
    // left out of the menu, and the tooltip of the menu and of its action names the folder.
    std::filesystem::permissions(tool.PortFolder(), std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::add);
    tool.Start();

    QMenu* menu = tool.Action("MenuNumPorta")->menu();
    QStringList names;
    for (QAction* entry : menu->actions()) names << entry->text();
    QCOMPARE(names, QStringList{"COM3"});  // the pin in memory stays
    QVERIFY(menu->menuAction()->toolTip().contains(QString::fromStdString(tool.PortFolder().string())));
    QCOMPARE(menu->toolTip(), menu->menuAction()->toolTip());
}

void PortLifecycleTest::aVanishingDeviceClosesThePortWithOneMessage()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    tool.Start();
    QVERIFY(tool.OpenPort());
    QVERIFY(WaitForCommand(panel.Panel(), kIdentify, 1));

    // Vanish removes the device under the open port; the read error is awaited for up to 3000 ms,
    // then events are drained so that a second message would be caught.
    panel.Vanish();
    QTRY_VERIFY_WITH_TIMEOUT(!tool.dialogs.Boxes().empty(), 3000);
    DrainEvents();
    QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("Erro ao tentar ler da porta.")});
    VerifyPortState(tool, false);
    QVERIFY(tool.StatusPanel(2).isEmpty());
    // The rescan no longer finds the device, so nothing stays selected.
    QCOMPARE(tool.Window().SelectedPortNumber(), 0);
    // The only device is gone, so the rebuilt menu has no entries at all.
    QVERIFY(tool.Action("MenuNumPorta")->menu()->actions().isEmpty());
}

void PortLifecycleTest::exitClosesThePortAndStopsTheTimers()
{
    ToolHarness tool;
    tool.AddPanel(3);
    TFormPrincipal& window = tool.Start();
    // Shown first so that hiding on exit can be observed.
    window.show();
    QVERIFY(tool.OpenPort());
    QVERIFY(window.findChild<QTimer*>(QStringLiteral("TimeoutSerial"))->isActive());

    // Sair1 closes the port, hides the window and stops both timers, all without raising a box.
    tool.Trigger("Sair1");
    QVERIFY(!tool.Session().IsPortOpen());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.findChild<QTimer*>(QStringLiteral("TimerPolling"))->isActive());
    QVERIFY(!window.findChild<QTimer*>(QStringLiteral("TimeoutSerial"))->isActive());
    QVERIFY(tool.dialogs.Boxes().empty());
}

QTEST_MAIN(PortLifecycleTest)
#include "port_lifecycle_test.moc"
