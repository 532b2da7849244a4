// The main window's side of the link against a software panel: the clock,
// identification, its expiry when the panel falls silent, and the status
// line of configuration answers and acknowledgements.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/link/commands.h"
#include "tool_harness.h"
#include "ui/firmware/form_atualizacao.h"
#include "ui/main/form_principal.h"

namespace {

// Drives the main window's polling tick, and the session it feeds, against a software panel built
// by ToolHarness, then reads back the status bar panels, the session's connected state and model
// code, and the coloured status line. Each test builds its own harness, adds a panel on a port
// number before Start, and opens the port. Most tests stop the polling timer so that ticks come
// only from direct TimerPollingTimer calls, which keeps the tick counts in the expiry checks
// exact. Answers arrive asynchronously, so they are awaited with QTRY macros bounded at 3000 ms.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// Status colour is read from the WindowText role of the label's palette, the role that is compared
// against kGreen and kRed.
QColor LabelTextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class LinkSupervisionTest : public QObject {
    Q_OBJECT
private slots:
    void tickShowsTheClockWithThePortClosed();
    void identificationIsShownAndHandedOn();
    void identificationExpiresWhenThePanelFallsSilent();
    void unsupportedModelIsShownButNeverConnected();
    void noisyPiecewiseDeliveryStillIdentifies();
    void configAnswersAndAcknowledgementsReachTheStatusLine();
    void setTimeButtonSendsTheClock();
};

void LinkSupervisionTest::tickShowsTheClockWithThePortClosed()
{
    ToolHarness tool;
    tool.Start();
    // With the timer stopped, the direct call below is the only tick; panel 0 still shows the
    // harness clock although no port was opened.
    tool.StopPollingTimer();
    tool.Window().TimerPollingTimer();
    QCOMPARE(tool.StatusPanel(0), QStringLiteral("Quinta 10 de Dezembro de 2026  -  04:05:06\n"));
}

void LinkSupervisionTest::identificationIsShownAndHandedOn()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3, {.model = 51, .version = 0x13, .serial = 0x80000001u});
    TFormPrincipal& window = tool.Start();
    // The spy is made after Start and before OpenPort, so it counts only identifications from this
    // open, and exactly one is expected.
    QSignalSpy models(&tool.Session(), &PanelSession::Identified);

    QVERIFY(tool.OpenPort());
    QTRY_VERIFY_WITH_TIMEOUT(tool.Session().IsEquipmentConnected(), 3000);
    // The serial is a number, never negative: its top bit set shows as 2147483649.
    QCOMPARE(tool.StatusPanel(1),
             QStringLiteral("Modelo: QV-CENTRAL 6  -  Versão: V1.03 - (teste)  -  Serial: 2147483649"));
    QCOMPARE(tool.Session().ModelCode(), 51);
    QCOMPARE(models.size(), 1);
    // The first front() is the first emission's argument list and the second is its first
    // argument, held as a QVariant of Identification.
    QCOMPARE(models.front().front().value<Identification>().model, 51);
    // The firmware update form, found among the window's children, must have received the same
    // model and version.
    auto* update = window.findChild<TFormAtualizacao*>(QStringLiteral("FormAtualizacao"));
    QVERIFY(update && update->IdentReceived());
    QCOMPARE(update->DeviceModel(), 51);
    QCOMPARE(update->DeviceVersion(), 0x13);
    Q_UNUSED(panel);
}

void LinkSupervisionTest::identificationExpiresWhenThePanelFallsSilent()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    TFormPrincipal& window = tool.Start();
    QVERIFY(tool.OpenPort());
    tool.StopPollingTimer();
    QTRY_VERIFY_WITH_TIMEOUT(tool.Session().IsEquipmentConnected(), 3000);

    panel.Panel().SetSilent(true);
    // Four silent ticks leave the identification standing; the fifth call, after the loop, drops
    // it, blanks panel 1 and resets the model code to 0.
    for (int tick = 1; tick <= 4; ++tick) {
        window.TimerPollingTimer();
        QVERIFY2(tool.Session().IsEquipmentConnected(), qPrintable(QString::number(tick)));
    }
    window.TimerPollingTimer();
    QVERIFY(!tool.Session().IsEquipmentConnected());
    QVERIFY(tool.StatusPanel(1).isEmpty());
    QCOMPARE(tool.Session().ModelCode(), 0);
    // The fifth tick also asks again, as every fifth tick does.
    QVERIFY(WaitForCommand(panel.Panel(), kIdentify, 2));

    panel.Panel().SetSilent(false);
    // Five ticks bring round the next asking tick, whose answer now arrives and identifies the
    // panel again.
    for (int tick = 0; tick < 5; ++tick) window.TimerPollingTimer();
    QTRY_VERIFY_WITH_TIMEOUT(tool.Session().IsEquipmentConnected(), 3000);
    QVERIFY(tool.StatusPanel(1).startsWith(QStringLiteral("Modelo: ")));
}

void LinkSupervisionTest::unsupportedModelIsShownButNeverConnected()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3, {.model = 9});
    TFormPrincipal& window = tool.Start();
    QVERIFY(tool.OpenPort());
    tool.StopPollingTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!tool.StatusPanel(1).isEmpty(), 3000);
    QVERIFY(tool.StatusPanel(1).startsWith(QStringLiteral("Modelo: Erro Modelo  -  ")));
    QVERIFY(!tool.Session().IsEquipmentConnected());
    panel.Panel().SetSilent(true);
    // Six silent ticks are one more than the five that expire a live identification, yet the error
    // text stays.
    for (int tick = 0; tick < 6; ++tick) window.TimerPollingTimer();
    // Never live, so never blanked by the expiry either.
    QVERIFY(!tool.StatusPanel(1).isEmpty());
}

void LinkSupervisionTest::noisyPiecewiseDeliveryStillIdentifies()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    // The panel's noise and chunking settings change how its answers reach the port;
    // identification must still complete.
    panel.Panel().SetNoise(7);
    panel.Panel().SetChunking(2);
    TFormPrincipal& window = tool.Start();
    QVERIFY(tool.OpenPort());
    QTRY_VERIFY_WITH_TIMEOUT(tool.Session().IsEquipmentConnected(), 3000);

    // A corrupted answer is dropped; the next one identifies again.
    tool.StopPollingTimer();
    // Only the next answer is corrupted. The five ticks expire the link and the fifth asks again,
    // but that answer is dropped, so after DrainEvents the session is still disconnected. The next
    // five ticks ask once more and get a clean answer.
    panel.Panel().CorruptNextCrc();
    for (int tick = 0; tick < 5; ++tick) window.TimerPollingTimer();
    QVERIFY(!tool.Session().IsEquipmentConnected());
    QVERIFY(WaitForCommand(panel.Panel(), kIdentify, 2));
    DrainEvents();
    QVERIFY(!tool.Session().IsEquipmentConnected());
    for (int tick = 0; tick < 5; ++tick) window.TimerPollingTimer();
    QTRY_VERIFY_WITH_TIMEOUT(tool.Session().IsEquipmentConnected(), 3000);
}

void LinkSupervisionTest::configAnswersAndAcknowledgementsReachTheStatusLine()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    tool.Start();
    QVERIFY(tool.OpenPort());
    std::vector<std::uint8_t> filled;
    QObject::connect(&tool.Session(), &PanelSession::BlockRead, [&](const std::vector<std::uint8_t>& block) {
        // Only answers for block 2 are kept; the first byte of each block is its number.
        if (block.front() == 2) filled = block;
    });

    tool.Session().ReadBlock(2);
    QTRY_VERIFY_WITH_TIMEOUT(!filled.empty(), 3000);
    QCOMPARE(filled, *panel.Panel().Block(2));
    // The read answer puts the block's title on the status line in green.
    QCOMPARE(tool.StatusLine()->text(), QStringLiteral("CONFIGURAÇÃO INTERVALO DE POLLING"));
    QCOMPARE(LabelTextColour(tool.StatusLine()), kGreen);

    // A write of the wrong length is refused by the panel.
    tool.Session().WriteBlock({2, 0, 30});
    QTRY_COMPARE_WITH_TIMEOUT(tool.StatusLine()->text(), QStringLiteral("ERRO AO GRAVAR OS DADOS"), 3000);
    QCOMPARE(LabelTextColour(tool.StatusLine()), kRed);
    // The refusal clears the pending write, so the later refused read is reported as a read error.
    QVERIFY(!tool.Session().WritePending());

    // Five bytes, the block number and four data bytes, are accepted where the three bytes above
    // were refused.
    tool.Session().WriteBlock({2, 0, 30, 0, 40});
    QTRY_COMPARE_WITH_TIMEOUT(tool.StatusLine()->text(), QStringLiteral("COMANDO RECEBIDO COM SUCESSO"), 3000);
    QCOMPARE(LabelTextColour(tool.StatusLine()), kGreen);
    QCOMPARE(*panel.Panel().Block(2), (std::vector<std::uint8_t>{2, 0, 30, 0, 40}));

    // A read of a block the panel refuses, with no write pending.
    tool.Session().ReadBlock(99);
    QTRY_COMPARE_WITH_TIMEOUT(tool.StatusLine()->text(), QStringLiteral("ERRO AO LER A CONFIGURAÇÃO"), 3000);
    QCOMPARE(LabelTextColour(tool.StatusLine()), kRed);
}

void LinkSupervisionTest::setTimeButtonSendsTheClock()
{
    ToolHarness tool;
    PanelHost& panel = tool.AddPanel(3);
    TFormPrincipal& window = tool.Start();
    QVERIFY(tool.OpenPort());
    window.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(panel.Panel().ClockWasSet(), 3000);
    // The sent seconds must equal the harness clock's epoch seconds.
    QCOMPARE(panel.Panel().ClockSeconds(), static_cast<std::uint32_t>(tool.clock.now.toSecsSinceEpoch()));
}

QTEST_MAIN(LinkSupervisionTest)
#include "link_supervision_test.moc"
