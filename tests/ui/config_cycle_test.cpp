// The read/edit/write/clear cycle shared by every tab, and tabs 1 to 3 that
// ride on it, driven through the main window against a software panel.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include "app/language.h"
#include "core/link/commands.h"
#include "tool_harness.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// Status-line text that the tests wait for as the sign that the answer to a tab 2 read ("BtnLer2")
// has been applied; the write tests wait for kWritten instead.
const QString kPollingTitle = QStringLiteral("CONFIGURAÇÃO INTERVALO DE POLLING");

// Looks up a line edit by object name through the harness; every field check below goes through
// it.
QLineEdit* Edit(ToolHarness& tool, const QString& name) { return tool.Find<QLineEdit>(name); }

// Puts the whole text in at once with setText and sends no key events, which is how the tests get
// text such as "abc", "1O" or " 7x" into a field to see what a write or a copy does with it.
void Type(ToolHarness& tool, const QString& name, const QString& text) { Edit(tool, name)->setText(text); }

// Shows the window and makes it active, so focus moves can be observed.
void ShowActive(ToolHarness& tool)
{
    tool.Window().show();
    tool.Window().activateWindow();
    // On timeout the failure is recorded here, but the calling test goes on, so its focus checks
    // then run against a window that may not be active.
    if (!QTest::qWaitForWindowActive(&tool.Window())) QTest::qFail("window not active", __FILE__, __LINE__);
}

// Types text as key presses, one character each, whatever its code point
// (QTest::keyClicks takes Latin-1 only).
void TypeKeys(QWidget* widget, const QString& text)
{
    // One event per code point, so a character that takes two UTF-16 units still arrives as a
    // single key press.
    for (char32_t c : text.toUcs4()) {
        // Key code 0 with the character as the event text, so the line edit inserts the text. No
        // release is sent, because the field inserts on the press.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(widget, &press);
    }
}

// What a control shows a person: a button's text, a list's first item, a
// page's caption on its notebook tab.
QString ShownText(QWidget* control)
{
    // Checked in this order: a button's own text first, then a combo box's first item, whichever
    // item is current.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->itemText(0);
    // Otherwise the walk climbs the parents to the nearest tab widget, because a page's direct
    // parent is the tab widget's internal stack. For a widget that is not itself a page, indexOf
    // gives -1 and tabText then gives an empty string.
    for (QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(above)) return tabs->tabText(tabs->indexOf(control));
    }
    // No button, no list and no enclosing tab widget gives an empty text, which matches none of
    // the expected captions, since all of them are non-empty.
    return {};
}

}  // namespace

// Each private slot is one Qt Test case, run in declaration order, and a slot ending in _data
// supplies the rows for the slot of the same name. Every case builds its own ToolHarness, so no
// state passes from one case to the next.
class ConfigCycleTest : public QObject {
    Q_OBJECT
private slots:
    void portAndDeviceChecksComeFirst();
    void readInEditStateKeepsEditingAndTheAnswerReplacesTheText();
    void answersOfTheWrongLengthAreIgnoredEntirely();
    void answersFillATabThatIsNotShowing();
    void clearInViewStateEmptiesAndKeepsFieldsLocked();
    void writeWithThePortClosedStillLeavesEditState();
    void conversionFailuresStopWhereTheyHappen();
    void aWriteLeavesTheFocusOnEdit();
    void pollingIntervalRange_data();
    void pollingIntervalRange();
    void serverAddressesWriteAndReadBack();
    void anotherPanelEmptiesTheTabs();
    void privateAddressesAskOnce();
    void copyRepeatsRowOneAsTyped();
    void wifiWritesNameAndPasswordAndReadsThemBack();
    void wifiRefusesOneEmptyField();
    void wifiFieldsTakeOnlyWhatTheLinkCarries();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

void ConfigCycleTest::portAndDeviceChecksComeFirst()
{
    ToolHarness tool;
    tool.Start();
    // The port was never opened, so read and edit are both refused before anything else is
    // checked.
    tool.Click("BtnLer2");
    tool.Click("BtnEditar2");
    // Two clicks give two identical messages, one from the read and one from the edit.
    QCOMPARE(tool.dialogs.Texts(), QStringList(2, QStringLiteral("Porta serial não está aberta.")));
    // The refused edit does not switch tab 2 into edit state.
    QVERIFY(!tool.InEditState(2));

    // With the port open but no panel identified, edit unlocks the fields
    // and write refuses, still in edit state.
    ToolHarness silent;
    PanelHost& panel = silent.AddPanel(3);
    // A silent panel never identifies itself, so the port is open but no equipment counts as
    // connected.
    panel.Panel().SetSilent(true);
    silent.Start();
    QVERIFY(silent.OpenPort());
    silent.Click("BtnEditar2");
    QVERIFY(silent.InEditState(2));
    QVERIFY(Edit(silent, "CfgTimerMsgPolling")->isEnabled());
    Type(silent, "CfgTimerMsgPolling", "60");
    Type(silent, "CfgTimerMsgPollingReduzido", "30");
    // The write checks for a connected device and refuses; the page stays in edit state and no
    // write reaches the panel.
    silent.Click("BtnGravar2");
    QCOMPARE(silent.dialogs.Texts(), QStringList{QStringLiteral("Equipamento não conectado.")});
    QVERIFY(silent.InEditState(2));
    QCOMPARE(panel.Panel().CommandCount(kWrite), std::size_t{0});
}

void ConfigCycleTest::readInEditStateKeepsEditingAndTheAnswerReplacesTheText()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    tool.Click("BtnEditar2");
    tool.Click("BtnEditar2");  // a second click changes nothing
    QVERIFY(tool.InEditState(2));
    // "999" marks the field so the read's answer can be seen replacing it.
    Type(tool, "CfgTimerMsgPolling", "999");

    // A read while editing overwrites the typed 999 with the panel's 300 and 60, and the page
    // stays editable.
    tool.Click("BtnLer2");
    QVERIFY(tool.WaitForStatus(kPollingTitle));
    QCOMPARE(Edit(tool, "CfgTimerMsgPolling")->text(), QStringLiteral("300"));
    QCOMPARE(Edit(tool, "CfgTimerMsgPollingReduzido")->text(), QStringLiteral("60"));
    QVERIFY(tool.InEditState(2));
    QVERIFY(Edit(tool, "CfgTimerMsgPolling")->isEnabled());
    // The read request carries only the byte 2, the same number the tab 2 write stores as the
    // first byte of Block(2).
    QCOMPARE(panel.Panel().ReceivedFrames().back().payload, (Bytes{2}));
    // A read answered normally shows no dialog.
    QVERIFY(tool.dialogs.Boxes().empty());
}

void ConfigCycleTest::answersOfTheWrongLengthAreIgnoredEntirely()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    // "keep" marks the field, so any part of a wrong answer that got applied would change it.
    Type(tool, "CfgTimerMsgPolling", "keep");
    // These answers are four and six bytes long. The tab 2 blocks accepted in pollingIntervalRange
    // are five bytes (2, interval high, interval low, reduced high, reduced low), so an answer one
    // byte short or one byte long is dropped whole.
    for (const Bytes& wrong : {Bytes{2, 0, 1, 0}, Bytes{2, 0, 1, 0, 1, 0}}) {
        // From here on the panel answers tab 2 reads with the wrong-length block.
        panel.Panel().SetBlock(wrong);
        tool.Click("BtnLer2");
        // The answer to a later read arrives after the wrong one: by then the
        // wrong one has been handled (and ignored).
        tool.Click("BtnLer1");
        QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")));
        QCOMPARE(Edit(tool, "CfgTimerMsgPolling")->text(), QStringLiteral("keep"));
        // Cleared so that the next round's WaitForStatus waits for a new answer instead of
        // matching this one.
        tool.StatusLine()->clear();
    }
}

void ConfigCycleTest::answersFillATabThatIsNotShowing()
{
    ToolHarness tool;
    tool.StartConnected();
    // Tab 0 is showing, so tab 3's page is hidden when its answer arrives.
    QCOMPARE(tool.Find<QTabWidget>("PageControlPrincipal")->currentIndex(), 0);
    tool.Click("BtnLer3");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO REDE E SENHA WIFI")));
    // The hidden page is filled anyway, and its field stays locked because the tab was never put
    // in edit state.
    QVERIFY(!Edit(tool, "CfgSsidRedeWifi")->text().isEmpty());
    QVERIFY(!Edit(tool, "CfgSsidRedeWifi")->isEnabled());
}

void ConfigCycleTest::clearInViewStateEmptiesAndKeepsFieldsLocked()
{
    ToolHarness tool;
    tool.StartConnected();
    // The read comes first so that the fields hold values and the clear has something to empty.
    tool.Click("BtnLer1");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")));
    QVERIFY(!Edit(tool, "EndIp01_0")->text().isEmpty());
    // The clear runs while the tab is in view state.
    tool.Click("BtnLimpar1");
    // These are first and last octets and ports taken from different rows, a sample of the whole
    // grid.
    for (const char* name : {"EndIp01_0", "EndIp04_3", "PortaIp02", "PortaIp04"}) {
        QVERIFY2(Edit(tool, name)->text().isEmpty(), name);
        QVERIFY2(!Edit(tool, name)->isEnabled(), name);
    }
    // Clearing does not enter edit state.
    QVERIFY(!tool.InEditState(1));
}

void ConfigCycleTest::writeWithThePortClosedStillLeavesEditState()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    tool.Click("BtnEditar2");
    Type(tool, "CfgTimerMsgPolling", "60");
    Type(tool, "CfgTimerMsgPollingReduzido", "30");
    // Closing the serial port leaves the session still reporting the equipment as connected, so
    // the write passes the connection check.
    tool.Trigger("MenuSerialFechar");
    QVERIFY(tool.Session().IsEquipmentConnected());

    // The page switches to view state and the write is queued as pending, but with the port closed
    // it goes nowhere.
    tool.Click("BtnGravar2");
    QVERIFY(!tool.InEditState(2));
    QVERIFY(!Edit(tool, "CfgTimerMsgPolling")->isEnabled());
    QVERIFY(tool.Session().WritePending());
    DrainEvents();
    // After the event queue has drained, the panel has still seen no write, and no dialog was
    // shown.
    QCOMPARE(panel.Panel().CommandCount(kWrite), std::size_t{0});
    QVERIFY(tool.dialogs.Boxes().empty());
}

void ConfigCycleTest::conversionFailuresStopWhereTheyHappen()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    tool.Click("BtnEditar2");
    // Validated before the switch to view state: the page stays editable.
    Type(tool, "CfgTimerMsgPolling", "abc");
    Type(tool, "CfgTimerMsgPollingReduzido", "30");
    // "abc" is rejected while the tab is still in edit state, and the conversion report is the
    // only dialog.
    tool.Click("BtnGravar2");
    QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("'abc' is not a valid integer value")});
    QVERIFY(tool.InEditState(2));

    // Converted only while packing, after the switch: view state, nothing sent.
    tool.dialogs.Clear();
    Type(tool, "CfgTimerMsgPolling", "60");
    // "1O" ends in the letter O, not a zero, and this field is only converted while the block is
    // packed.
    Type(tool, "CfgTimerMsgPollingReduzido", "1O");
    tool.Click("BtnGravar2");
    QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("'1O' is not a valid integer value")});
    // This failure comes after the switch to view state, so the page is locked, no write is
    // pending and the panel receives nothing.
    QVERIFY(!tool.InEditState(2));
    QVERIFY(!tool.Session().WritePending());
    DrainEvents();
    QCOMPARE(panel.Panel().CommandCount(kWrite), std::size_t{0});
}

void ConfigCycleTest::aWriteLeavesTheFocusOnEdit()
{
    // Clicked with the mouse (the button takes the focus) or from the
    // keyboard with the focus in a field: both are locked by the write.
    for (bool mouse : {true, false}) {
        ToolHarness tool;
        tool.StartConnected();
        ShowActive(tool);
        // Brings the page at index 1 forward so that the BtnEditar2 and BtnGravar2 controls can
        // take focus.
        tool.Find<QTabWidget>("PageControlPrincipal")->setCurrentIndex(1);
        tool.Click("BtnEditar2");
        Type(tool, "CfgTimerMsgPolling", "60");
        Type(tool, "CfgTimerMsgPollingReduzido", "30");
        // Focus starts in the last field typed.
        Edit(tool, "CfgTimerMsgPollingReduzido")->setFocus();
        auto* write = tool.Find<QPushButton>("BtnGravar2");
        // A mouse click moves focus to the write button, while click() from code leaves focus in
        // the field, as a keyboard press would.
        if (mouse) QTest::mouseClick(write, Qt::LeftButton);
        else write->click();
        QVERIFY(!tool.InEditState(2));
        // Either way, once the write has locked the fields, focus lands on the edit button.
        QCOMPARE(QApplication::focusWidget(), tool.Find<QPushButton>("BtnEditar2"));
        // The write then completes with the usual kWritten status.
        QVERIFY(tool.WaitForStatus(kWritten));
    }
}

// Each row gives the interval and reduced texts to type, whether the write is accepted, and the
// five bytes expected in block 2 when it is.
void ConfigCycleTest::pollingIntervalRange_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("stored");
    // 29 is one below the lowest accepted interval, 30.
    QTest::newRow("29") << "29" << "10" << false << QByteArray();
    // 30 is 0x001E, stored high byte first after the block number 2. A reduced value of 0 is
    // accepted and stored as two zero bytes.
    QTest::newRow("30") << "30" << "0" << true << QByteArray("\x02\x00\x1e\x00\x00", 5);
    // 65535, the largest 16-bit value, is stored as FF FF, and a reduced value of 10 becomes 00
    // 0A.
    QTest::newRow("65535") << "65535" << "10" << true << QByteArray("\x02\xff\xff\x00\x0a", 5);
    // 65536 does not fit in 16 bits and is refused.
    QTest::newRow("65536") << "65536" << "10" << false << QByteArray();
    // "$3C" is read as hexadecimal 60 and stored as 00 3C; a reduced value of 65535 is accepted
    // too.
    QTest::newRow("hex interval, reduced 65535") << "$3C" << "65535" << true << QByteArray("\x02\x00\x3c\xff\xff", 5);
}

void ConfigCycleTest::pollingIntervalRange()
{
    QFETCH(QString, interval);
    QFETCH(QString, reduced);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, stored);

    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    // The window is shown and active so that the focus check on refusal means something.
    ShowActive(tool);
    tool.Find<QTabWidget>("PageControlPrincipal")->setCurrentIndex(1);
    tool.Click("BtnEditar2");
    Type(tool, "CfgTimerMsgPolling", interval);
    Type(tool, "CfgTimerMsgPollingReduzido", reduced);
    // Focus is in the reduced field when the write is clicked.
    Edit(tool, "CfgTimerMsgPollingReduzido")->setFocus();
    tool.Click("BtnGravar2");
    if (!accepted) {
        QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("Valor fora da faixa especificada.")});
        // A refused interval moves focus to the interval field, even though focus started in the
        // reduced field, and the page stays editable.
        QCOMPARE(QApplication::focusWidget(), Edit(tool, "CfgTimerMsgPolling"));
        QVERIFY(tool.InEditState(2));
        return;
    }
    QVERIFY(tool.WaitForStatus(kWritten));
    // A successful write shows its status in green, RGB 0,128,0.
    QCOMPARE(tool.StatusLine()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // The panel's block 2 must hold exactly the expected five bytes; for the "30" row these are 02
    // 00 1E 00 00.
    QCOMPARE(*panel.Panel().Block(2), Bytes(stored.begin(), stored.end()));
}

void ConfigCycleTest::serverAddressesWriteAndReadBack()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    tool.Click("BtnEditar1");
    // Each row is four octets and a port. The ports cover 4464, 53, the 16-bit maximum 65535, and
    // 0.
    const QStringList rows[4] = {{"200", "44", "0", "1", "4464"},
                                 {"8", "8", "8", "8", "53"},
                                 {"1", "2", "3", "4", "65535"},
                                 {"201", "0", "113", "9", "0"}};
    for (int row = 0; row < 4; ++row) {
        // Field names are EndIp0<row>_<octet>, with rows 1 to 4 and octets 0 to 3, and
        // PortaIp0<row>.
        for (int octet = 0; octet < 4; ++octet) Type(tool, QStringLiteral("EndIp0%1_%2").arg(row + 1).arg(octet), rows[row][octet]);
        Type(tool, QStringLiteral("PortaIp0%1").arg(row + 1), rows[row][4]);
    }
    tool.Click("BtnGravar1");
    QVERIFY(tool.WaitForStatus(kWritten));
    QVERIFY(tool.dialogs.Boxes().empty());
    // Block 1 is the number 1 followed by six bytes per row: the four octets, then the port high
    // byte first, for 1 + 4 × 6 = 25 bytes. 4464 = 0x11 × 256 + 0x70 gives 11 70, and 65535 gives
    // FF FF.
    QCOMPARE(*panel.Panel().Block(1), (Bytes{1, 200, 44, 0, 1, 0x11, 0x70, 8, 8, 8, 8, 0, 53,
                                             1, 2, 3, 4, 0xFF, 0xFF, 201, 0, 113, 9, 0, 0}));

    // Clearing first means the values seen after the read come from the panel, not from what was
    // typed.
    tool.Click("BtnLimpar1");
    tool.Click("BtnLer1");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")));
    QCOMPARE(Edit(tool, "EndIp01_1")->text(), QStringLiteral("44"));
    QCOMPARE(Edit(tool, "PortaIp01")->text(), QStringLiteral("4464"));
    QCOMPARE(Edit(tool, "PortaIp03")->text(), QStringLiteral("65535"));
    QCOMPARE(Edit(tool, "EndIp04_0")->text(), QStringLiteral("201"));
}

// The tabs show one panel's values: the same panel reconnected keeps them,
// another one's identification empties them and says why, so "Gravar" can
// never write the first panel's addresses into the second.
void ConfigCycleTest::anotherPanelEmptiesTheTabs()
{
    ToolHarness tool;
    // Two panels, told apart by their serials, on ports 3 and 4.
    PanelHost& first = tool.AddPanel(3, {.serial = 2024011501});
    PanelHost& second = tool.AddPanel(4, {.serial = 3000000001u});
    // The first panel already holds the same block 1 as the write test, so a read fills the tab
    // without any write.
    QVERIFY(first.Panel().SetBlock({1, 200, 44, 0, 1, 0x11, 0x70, 8, 8, 8, 8, 0, 53, 1, 2, 3, 4, 0xFF, 0xFF, 201, 0, 113, 9, 0, 0}));
    tool.Start();
    // Closes whatever port is open, selects and opens the given one, and waits up to 3 seconds for
    // the panel to be identified. It returns false if any step fails.
    const auto connect = [&tool](int port) {
        tool.Window().CloseSerialPort();
        if (!tool.Window().SelectPort(port) || !tool.OpenPort()) return false;
        tool.StopPollingTimer();
        return QTest::qWaitFor([&tool] { return tool.Session().IsEquipmentConnected(); }, 3000);
    };
    QVERIFY(connect(3));
    tool.Click("BtnLer1");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")));
    // Edit state is entered before reconnecting, to see what the reconnection does to it.
    tool.Click("BtnEditar1");
    QVERIFY(connect(3));
    // With the same panel reconnected, the read values stay: 200 from row 1 and port 0 from row 4.
    QCOMPARE(Edit(tool, "EndIp01_0")->text(), QStringLiteral("200"));
    QCOMPARE(Edit(tool, "PortaIp04")->text(), QStringLiteral("0"));

    QVERIFY(connect(4));
    // A different serial empties the tabs, and the status says so in blue, naming the new panel's
    // serial.
    QCOMPARE(tool.StatusLine()->text(), QStringLiteral("Outra central conectada (serial 3000000001): os campos foram limpos."));
    QCOMPARE(tool.StatusLine()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    for (const char* name : {"EndIp01_0", "EndIp04_0", "PortaIp01"}) {
        QVERIFY2(Edit(tool, name)->text().isEmpty() && !Edit(tool, name)->isEnabled(), name);
    }
    // The edit state from before is dropped as well.
    QVERIFY(!tool.InEditState(1));
    // A write on the emptied tab sends nothing to the second panel and shows no dialog.
    tool.Click("BtnGravar1");
    DrainEvents();
    QCOMPARE(second.Panel().CommandCount(kWrite), 0u);
    QVERIFY(tool.dialogs.Boxes().empty());
}

void ConfigCycleTest::privateAddressesAskOnce()
{
    const QString question = QStringLiteral("Endereço IP não válido para internet. Deseja gravar mesmo assim?");
    // One scenario: the first two octets typed in each row, the scripted replies to the question,
    // how many questions are expected, and whether the write goes out.
    struct Case {
        const char* name;
        QStringList firstOctets;   // octet 0 of rows 1..4
        QStringList secondOctets;  // octet 1 of rows 1..4
        std::deque<bool> answers;
        int questions;
        bool sent;
    };
    // In every case each row ends in .0.1 with port 80. "10 refused" has a 10.0 row, answered no.
    // "10 and 192.168 accepted" has two such rows, still asks once, and is answered yes. In "any
    // 172", 172.217 also asks. In "public", 192.0 and 200.168 ask nothing.
    const Case cases[] = {
        {"10 refused", {"10", "8", "8", "8"}, {"0", "8", "8", "8"}, {false}, 1, false},
        {"10 and 192.168 accepted", {"10", "8", "192", "8"}, {"0", "8", "168", "8"}, {true}, 1, true},
        {"any 172", {"8", "172", "8", "8"}, {"8", "217", "8", "8"}, {false}, 1, false},
        {"public", {"192", "200", "8", "8"}, {"0", "168", "8", "8"}, {}, 0, true},
    };
    for (const Case& c : cases) {
        ToolHarness tool;
        PanelHost& panel = tool.StartConnected();
        // Replies are taken from this queue, one per question, and the public case queues none.
        tool.dialogs.answers = c.answers;
        tool.Click("BtnEditar1");
        for (int row = 0; row < 4; ++row) {
            Type(tool, QStringLiteral("EndIp0%1_0").arg(row + 1), c.firstOctets[row]);
            Type(tool, QStringLiteral("EndIp0%1_1").arg(row + 1), c.secondOctets[row]);
            Type(tool, QStringLiteral("EndIp0%1_2").arg(row + 1), "0");
            Type(tool, QStringLiteral("EndIp0%1_3").arg(row + 1), "1");
            Type(tool, QStringLiteral("PortaIp0%1").arg(row + 1), "80");
        }
        tool.Click("BtnGravar1");
        // The question is asked at most once per write, however many rows trigger it.
        QCOMPARE(tool.dialogs.Boxes().size(), std::size_t(c.questions));
        for (const auto& shown : tool.dialogs.Boxes()) {
            // Every box shown is the "Atenção" question with the same text.
            QCOMPARE(shown.kind, QStringLiteral("Atenção"));
            QCOMPARE(shown.text, question);
        }
        if (c.sent) {
            QVERIFY2(tool.WaitForStatus(kWritten), c.name);
        } else {
            // A refusal keeps the tab editable and sends no write.
            QVERIFY2(tool.InEditState(1), c.name);
            DrainEvents();
            QCOMPARE(panel.Panel().CommandCount(kWrite), std::size_t{0});
        }
    }
}

void ConfigCycleTest::copyRepeatsRowOneAsTyped()
{
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    // The read comes first so that row 1's third octet holds a value from the panel, which is then
    // copied as it is.
    tool.Click("BtnLer1");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")));
    tool.Click("BtnEditar1");
    // A leading space, a letter and an empty second octet show that the copy does not validate.
    Type(tool, "EndIp01_0", " 7x");
    Type(tool, "EndIp01_1", "");
    Type(tool, "PortaIp01", "81");
    // The frame count is taken before the copy, to show that copying sends nothing.
    const std::size_t frames = panel.Panel().ReceivedFrames().size();
    // Button3 copies row 1's field texts into rows 2 to 4.
    tool.Click("Button3");
    for (int row = 2; row <= 4; ++row) {
        QCOMPARE(Edit(tool, QStringLiteral("EndIp0%1_0").arg(row))->text(), QStringLiteral(" 7x"));
        QVERIFY(Edit(tool, QStringLiteral("EndIp0%1_1").arg(row))->text().isEmpty());
        QCOMPARE(Edit(tool, QStringLiteral("EndIp0%1_2").arg(row))->text(), Edit(tool, "EndIp01_2")->text());
        QCOMPARE(Edit(tool, QStringLiteral("PortaIp0%1").arg(row))->text(), QStringLiteral("81"));
    }
    // Copying keeps the edit state, and Button3 stays enabled after it.
    QVERIFY(tool.InEditState(1));
    DrainEvents();
    QCOMPARE(panel.Panel().ReceivedFrames().size(), frames);
    QVERIFY(tool.Find<QPushButton>("Button3")->isEnabled());
}

void ConfigCycleTest::wifiWritesNameAndPasswordAndReadsThemBack()
{
    // Block 6 is the number 6, then the name's length and bytes, then the password's length and
    // bytes, one byte per character. "abc" and "12345678" give 6 3 a b c 8 1…8, both empty give 6
    // 0 0, and é, ç and € are stored as E9, E7 and 80.
    const struct {
        const char* name;
        QString ssid;
        QString password;
        Bytes stored;
    } cases[] = {
        {"plain", "abc", "12345678", {6, 3, 'a', 'b', 'c', 8, '1', '2', '3', '4', '5', '6', '7', '8'}},
        {"both empty", "", "", {6, 0, 0}},
        {"accents and euro", QStringLiteral("Café ç"), QStringLiteral("€uro"),
         {6, 6, 'C', 'a', 'f', 0xE9, ' ', 0xE7, 4, 0x80, 'u', 'r', 'o'}},
    };
    for (const auto& c : cases) {
        ToolHarness tool;
        PanelHost& panel = tool.StartConnected();
        tool.Click("BtnEditar3");
        Type(tool, "CfgSsidRedeWifi", c.ssid);
        Type(tool, "CfgSenhaRedeWifi", c.password);
        tool.Click("BtnGravar3");
        QVERIFY2(tool.WaitForStatus(kWritten), c.name);
        QCOMPARE(*panel.Panel().Block(6), c.stored);
        QVERIFY(!tool.InEditState(3));

        // After the clear, "old" is put in the name field so that a read which leaves the field
        // alone can be seen.
        tool.Click("BtnLimpar3");
        Type(tool, "CfgSsidRedeWifi", "old");
        tool.Click("BtnLer3");
        QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO REDE E SENHA WIFI")));
        // A length of 0 in the answer leaves the field as it was.
        QCOMPARE(Edit(tool, "CfgSsidRedeWifi")->text(), c.ssid.isEmpty() ? QStringLiteral("old") : c.ssid);
        // In the empty case the password is already empty after the clear, so the comparison still
        // holds.
        QCOMPARE(Edit(tool, "CfgSenhaRedeWifi")->text(), c.password);
    }

    // A name with a zero byte shows up to it; an answer shorter than its
    // lengths announce shows only what it holds.
    ToolHarness tool;
    PanelHost& panel = tool.StartConnected();
    // A name length of 4 covers a, b, 0, c, and the field shows "ab". A password length of 30 with
    // only p and w left shows "pw".
    panel.Panel().SetBlock({6, 4, 'a', 'b', 0, 'c', 30, 'p', 'w'});
    tool.Click("BtnLer3");
    QVERIFY(tool.WaitForStatus(QStringLiteral("CONFIGURAÇÃO REDE E SENHA WIFI")));
    QCOMPARE(Edit(tool, "CfgSsidRedeWifi")->text(), QStringLiteral("ab"));
    QCOMPARE(Edit(tool, "CfgSenhaRedeWifi")->text(), QStringLiteral("pw"));
}

void ConfigCycleTest::wifiRefusesOneEmptyField()
{
    // One run has only the password filled and one has only the name; both empty is accepted in
    // the previous test.
    for (bool nameEmpty : {true, false}) {
        ToolHarness tool;
        PanelHost& panel = tool.StartConnected();
        ShowActive(tool);
        tool.Find<QTabWidget>("PageControlPrincipal")->setCurrentIndex(2);
        tool.Click("BtnEditar3");
        Type(tool, "CfgSsidRedeWifi", nameEmpty ? "" : "net");
        Type(tool, "CfgSenhaRedeWifi", nameEmpty ? "secret" : "");
        tool.Click("BtnGravar3");
        // The refusal is a single "Campo vazio." message. Focus goes to the empty field, the page
        // stays editable and no write is sent.
        QCOMPARE(tool.dialogs.Texts(), QStringList{QStringLiteral("Campo vazio.")});
        QCOMPARE(QApplication::focusWidget(), Edit(tool, nameEmpty ? "CfgSsidRedeWifi" : "CfgSenhaRedeWifi"));
        QVERIFY(tool.InEditState(3));
        DrainEvents();
        QCOMPARE(panel.Panel().CommandCount(kWrite), std::size_t{0});
    }
}

void ConfigCycleTest::wifiFieldsTakeOnlyWhatTheLinkCarries()
{
    ToolHarness tool;
    tool.StartConnected();
    ShowActive(tool);
    tool.Find<QTabWidget>("PageControlPrincipal")->setCurrentIndex(2);
    tool.Click("BtnEditar3");
    QLineEdit* ssid = Edit(tool, "CfgSsidRedeWifi");
    ssid->setFocus();
    // Sends a, U+0100, U+4E2D, b, ç and €, one key press each.
    TypeKeys(ssid, QStringLiteral("a\u0100\u4E2Db\u00E7\u20AC"));
    // U+0100 and U+4E2D are dropped; a, b, ç and € remain, the characters the write stores as one
    // byte each.
    QCOMPARE(ssid->text(), QStringLiteral("ab\u00E7\u20AC"));
    ssid->clear();
    // After 40 clicks of x the field keeps 39.
    QTest::keyClicks(ssid, QString(40, QLatin1Char('x')));
    QCOMPARE(ssid->text().size(), 39);
}

void ConfigCycleTest::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");  // "C": no catalogue at all
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    // The "Sensores RF" tab: the cycle's buttons, its own, and the core's
    // tables (sensor kinds, button functions) shown on it.
    struct Texts {
        const char* objectName;
        const char* portuguese;
        const char* spanish;
        const char* english;
    };
    // Each entry gives an object name, then the text expected in Portuguese, Spanish and English.
    const Texts texts[] = {
        {"TabSheet8", "Sensores RF", "Sensores RF", "RF Sensors"},
        {"BtnLer8", "Ler Config", "Leer Config", "Read Config"},
        {"BtnEditar8", "Editar Config", "Editar Config", "Edit Config"},
        {"BtnGravar8", "Gravar Config", "Grabar Config", "Write Config"},
        {"BtnLimpar8", "Limpar Campos", "Limpiar Campos", "Clear Fields"},
        {"BtnCadastrarSensorRF", "Cadastrar novo", "Registrar nuevo", "Enrol new"},
        {"Button2", "Apagar todos", "Borrar todos", "Delete all"},
        {"CfgTipoSensorRF1", "Sensor PIR (presença)", "Sensor PIR (presencia)", "PIR sensor (motion)"},
        {"ConfigBotao1", "ARMAR", "ARMAR", "ARM"},
        {"TabSheet5", "Sensores", "Sensores", "Sensors"},
        {"TipoSensor1", "DESABILITADO", "DESHABILITADO", "DISABLED"},
    };
    for (const Texts& t : texts) {
        const QString name = QString::fromLatin1(t.objectName);
        // Both "C", which loads no catalogue, and "pt_BR" expect the Portuguese text.
        for (const char* language : {"C", "pt_BR"}) {
            // Rows are named like "C BtnLer8" or "es TabSheet8".
            QTest::addRow("%s %s", language, t.objectName) << language << name << QString::fromUtf8(t.portuguese);
        }
        QTest::addRow("es %s", t.objectName) << "es" << name << QString::fromUtf8(t.spanish);
        QTest::addRow("en %s", t.objectName) << "en" << name << QString::fromUtf8(t.english);
    }
}

void ConfigCycleTest::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    // The default locale before the language is applied, restored at the end so that later rows
    // start from it.
    const QLocale before;
    std::vector<QTranslator*> installed;
    // "C" gives no language, so nothing is installed.
    if (const auto chosen = LanguageFromCode(language)) {
        // The returned translators are the ones to remove and delete afterwards.
        installed = ApplyLanguage(*QCoreApplication::instance(), *chosen);
    }
    QString shown;
    {
        // The harness is built after the translators are installed, so the window is created with
        // the chosen texts, and it is destroyed at the end of the block, before they are removed.
        ToolHarness tool;
        tool.Start();
        shown = ShownText(tool.Find<QWidget>(objectName));
    }
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(before);
    // The comparison comes only after the cleanup, because a failing QCOMPARE returns from the
    // test at once and would leave the translators installed.
    QCOMPARE(shown, text);
}

QTEST_MAIN(ConfigCycleTest)
#include "config_cycle_test.moc"
