// quorvel-cli flash against a software panel on a pseudo-terminal, run
// in-process: an image made by the tool's own builder reaches the panel's
// bootloader; a bad image is refused before anything is sent; a panel that
// does not finish the update is reported with where it stopped.

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "cli_test_bench.h"
#include "core/link/commands.h"
#include "library/panel_library.h"
#include "support/image_plan.h"
#include "support/refusing_library.h"

using namespace cli_test;

namespace {

// The image flashed: 20 packets for a model 51 panel, or another model's.
ImagePlan FlashPlan(std::uint8_t model = 51) { return Plan(20, model); }

}  // namespace

// Qt Test slots, where each _data method fills the rows its paired test reads with QFETCH. Every
// test builds its own CliBench, adds one panel with AddPanel(3), runs the tool against it as COM3,
// and then checks the exit code, the tool's output and what the panel saw.
class CliFlashTest : public QObject {
    Q_OBJECT
private slots:
    void flashesAnImageThePanelThenRuns();
    void refusesABadImageBeforeSendingAnything_data();
    void refusesABadImageBeforeSendingAnything();
    void aFlashThePanelDoesNotFinishSaysWhereItStopped_data();
    void aFlashThePanelDoesNotFinishSaysWhereItStopped();
    void anAdapterUnpluggedMidFlashIsAPortError();
    void aDryRunChecksTheImageAndThePanelOnly();
    void aSnapshotTheLibraryRefusesStopsTheFlash();
};

void CliFlashTest::flashesAnImageThePanelThenRuns()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const std::vector<std::uint8_t> bytes = ImageFileBytes(FlashPlan());
    // The bootloader is handed the image read back from the same bytes that go into the file, so
    // the packets the tool sends are compared with what the builder made.
    panel.Bootloader().ExpectImage(*sim::ReadExpectedImage(bytes, nullptr));
    const QString image = WriteImage(bench.Path("nova.bin"), bytes);
    QCOMPARE(bench.Run({"flash", "--port", "COM3", image}), kDone);
    // The count is 20 because FlashPlan builds 20 packets by default.
    QCOMPARE(panel.Bootloader().PacketsReceived(), std::size_t{20});
    QCOMPARE(panel.Bootloader().LastResult(), 5);
    QCOMPARE(panel.Version(), 0x22);
    // The window's texts, in the window's order, then the new version.
    const QStringList lines = bench.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("Version: V2.02 - (official)")) && lines.contains("Packets: 20"),
             qPrintable(bench.out));
    // In the bench's language, English.
    const QStringList states = {"Starting the bootloader", "Asking the device for its information",
                                "Starting the update", "Updating", "New version OK", "New version OK."};
    // Each state is searched for starting from where the previous one was found, so they must
    // appear in this order. Because the search starts at the earlier match itself and not after
    // it, two equal entries would match the same line. "New version OK" and "New version OK."
    // differ by the full stop, so both lines must be present.
    qsizetype at = 0;
    for (const QString& state : states) {
        at = lines.indexOf(state, at);
        QVERIFY2(at >= 0, qPrintable(state + " missing or out of order in\n" + bench.out));
    }
    // The last line of output must name the model and version the panel reports after the update.
    QVERIFY2(lines.last().contains("now reports model 51") && lines.last().contains("version V2.02 - (official)"),
             qPrintable(bench.out));
    // A successful flash writes nothing to stderr.
    QVERIFY(bench.err.isEmpty());
}

void CliFlashTest::refusesABadImageBeforeSendingAnything_data()
{
    // Each row gives how the image or command line is spoiled, the exit code expected and text
    // that stderr must contain.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // The image's and the update's refusals in the language the tests speak.
    QTest::newRow("signature") << "signature" << kBadFile << "The file's signature is wrong.";
    QTest::newRow("cut short") << "cut" << kBadFile << "Error reading the data packets. Hardware model not supported.";
    QTest::newRow("missing") << "missing" << kBadFile << "Error opening the file.";
    QTest::newRow("another model") << "model" << kBadFile
                                   << "The device's model does not match the firmware version.";
    // Leaving out --port is a usage error (kUsage), while every other row here is a bad file
    // (kBadFile).
    QTest::newRow("no port") << "no port" << kUsage << "give the panel's port with --port";
    QTest::newRow("no packets") << "empty" << kBadFile << "it holds no packets, so there is no firmware in it";
}

void CliFlashTest::refusesABadImageBeforeSendingAnything()
{
    QFETCH(QString, damage);
    QFETCH(int, code);
    QFETCH(QString, message);
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    // For "model" the image is built for model 56, while the panel flashed in the first test
    // reports model 51.
    ImagePlan plan = FlashPlan(damage == "model" ? 56 : 51);
    // The packet count is cleared before the bytes are built, so the file is well formed but
    // carries no packets.
    if (damage == "empty") plan.packetCount = 0;
    std::vector<std::uint8_t> bytes = ImageFileBytes(plan);
    // Every bit of byte 24 is flipped, which the expected message shows breaks the signature.
    if (damage == "signature") bytes[24] ^= 0xFF;
    // Dropping the final byte makes the file end inside its packet data.
    if (damage == "cut") bytes.pop_back();
    // For "missing" the path is never written, so there is no file to open.
    const QString image = damage == "missing" ? bench.Path("nada.bin") : WriteImage(bench.Path("nova.bin"), bytes);
    const QStringList port = damage == "no port" ? QStringList{} : QStringList{"--port", "COM3"};
    // The image path comes before the port options here, so the test also shows the options may
    // follow the positional argument.
    QCOMPARE(bench.Run(QStringList{"flash", image} + port), code);
    QVERIFY2(bench.err.contains(message), qPrintable(bench.err));
    // Only the model check needs the panel, and asks it no more than who it is.
    QCOMPARE(panel.ReceivedFrames().size(), panel.CommandCount(CommandByte(CommandCode::IdentifyCommand)));
    QCOMPARE(panel.CommandCount(CommandByte(CommandCode::BootloaderCommand)), 0u);
}

void CliFlashTest::aFlashThePanelDoesNotFinishSaysWhereItStopped_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("falls silent") << "silent" << "Error: the device does not answer. The panel asked for no new packet "
                                                 "for 2.5 s at packet 6 of 20, so the update was cancelled and the "
                                                 "panel did not answer the cancel.";
    QTest::newRow("stops asking") << "stop" << "Update cancelled. The panel asked for no new packet for 2.5 s at "
                                               "packet 5 of 20, so the update was cancelled.";
    QTest::newRow("Ctrl-C") << "interrupt" << "Update cancelled. You cancelled the update (Ctrl-C) at packet";
    QTest::newRow("reports an error") << "result" << "Error writing the new version (CRC). The panel's bootloader ended "
                                                     "the update at packet 20 of 20.";
}

void CliFlashTest::aFlashThePanelDoesNotFinishSaysWhereItStopped()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    // The frame observers below look for this command byte at frame[2].
    const std::uint8_t packet = CommandByte(CommandCode::UpdatePacketCommand);
    if (fault == "silent") {
        // Five packets taken, the sixth asked for and never taken.
        panel.SetFrameObserver([&panel, packet](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
            // The size check keeps frame[2] in range. The observer acts only on packet frames from
            // the tool, once the panel's count of packet commands reaches 5.
            if (direction == VirtualPanel::Direction::FromTool && frame.size() > 2 && frame[2] == packet &&
                panel.CommandCount(packet) == 5) {
                panel.SetSilent(true);
            }
        });
    }
    if (fault == "interrupt") {
        // The installer presses Ctrl-C once five packets are taken.
        panel.SetFrameObserver([&panel, packet](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
            if (direction == VirtualPanel::Direction::FromTool && frame.size() > 2 && frame[2] == packet &&
                panel.CommandCount(packet) == 5) {
                // The signal is raised inside the test process, so the tool's own SIGINT handling
                // must turn it into a cancel. The expected message stops at "at packet" and does
                // not fix a number.
                std::raise(SIGINT);
            }
        });
    }
    if (fault == "stop") panel.Bootloader().StopAskingAfter(5);
    if (fault == "result") panel.Bootloader().SetFinalResult(4);
    const QString image = WriteImage(bench.Path("nova.bin"), ImageFileBytes(FlashPlan()));
    // With --json the result goes to stdout and the message to stderr. Every fault row expects
    // kPanelFailed.
    QCOMPARE(bench.Run({"flash", "--port", "COM3", image, "--json"}), kPanelFailed);
    // Every failure message must also tell the user to run flash again.
    QVERIFY2(bench.err.contains(message) && bench.err.contains("run flash again"), qPrintable(bench.err));
    const QJsonObject result = QJsonDocument::fromJson(bench.out.toUtf8()).object();
    // The default of true makes a missing key, or stdout that is not JSON, fail the comparison.
    QCOMPARE(result.value("succeeded").toBool(true), false);
    // The panel must keep its version after a flash that did not finish.
    QCOMPARE(panel.Version(), VirtualPanel::kDefaultVersion);
}

void CliFlashTest::anAdapterUnpluggedMidFlashIsAPortError()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    PanelHost& host = bench.LastHost();
    const std::uint8_t packet = CommandByte(CommandCode::UpdatePacketCommand);
    // Unplugged once five packets are taken; not from inside the panel's own pump.
    panel.SetFrameObserver([&panel, &host, packet](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
        if (direction == VirtualPanel::Direction::FromTool && frame.size() > 2 && frame[2] == packet &&
            panel.CommandCount(packet) == 5) {
            // A zero-delay single shot runs Vanish from the event loop after the observer returns.
            // The host is captured by reference, and it lives as long as the bench does.
            QTimer::singleShot(0, &host, [&host] { host.Vanish(); });
        }
    });
    const QString image = WriteImage(bench.Path("nova.bin"), ImageFileBytes(FlashPlan()));
    // A lost port gives kPortError, which is separate from kPanelFailed, the code for a panel that
    // stops.
    QCOMPARE(bench.Run({"flash", "--port", "COM3", image}), kPortError);
    QVERIFY2(bench.err.contains("the port COM3 failed during the update") && bench.err.contains("run flash again"),
             qPrintable(bench.err));
    QCOMPARE(panel.Version(), VirtualPanel::kDefaultVersion);
}

void CliFlashTest::aDryRunChecksTheImageAndThePanelOnly()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString image = WriteImage(bench.Path("nova.bin"), ImageFileBytes(FlashPlan()));
    // A dry run still exits with kDone and reports the model and packet count it would use.
    QCOMPARE(bench.Run({"flash", "--port", "COM3", image, "--dry-run"}), kDone);
    QVERIFY2(bench.out.contains("Would update the panel on COM3, model 51") && bench.out.contains("with 20 packets"),
             qPrintable(bench.out));
    // Only identify frames reach the panel, and its version stays the same.
    QCOMPARE(panel.ReceivedFrames().size(), panel.CommandCount(CommandByte(CommandCode::IdentifyCommand)));
    QCOMPARE(panel.Version(), VirtualPanel::kDefaultVersion);
}

// The panel is read, the library refuses to keep it: nothing is sent to the
// bootloader, and the way on without the library is named.
void CliFlashTest::aSnapshotTheLibraryRefusesStopsTheFlash()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    // The library at the bench's path must open successfully before new snapshots are made to be
    // refused.
    QVERIFY(PanelLibrary::Open(*ParseLibraryLocation(bench.LibraryPath()).location).Ok());
    QVERIFY(RefuseNewSnapshots(bench.LibraryPath()));
    const QString image = WriteImage(bench.Path("nova.bin"), ImageFileBytes(FlashPlan()));
    // The refusal ends with kBadFile even though the panel itself was read without trouble.
    QCOMPARE(bench.Run({"flash", "--port", "COM3", image}), kBadFile);
    QVERIFY2(bench.err.contains("disk full") && bench.err.contains("run with --no-library to go on without keeping") &&
                 !bench.err.contains("the panel was not read"),
             qPrintable(bench.err));
    // At least one block read shows the panel was read before the refusal. That matches stderr not
    // saying the panel was not read.
    QVERIFY(panel.CommandCount(CommandByte(CommandCode::ReadBlockCommand)) > 0);
    QCOMPARE(panel.CommandCount(CommandByte(CommandCode::BootloaderCommand)), 0u);
}

QTEST_MAIN(CliFlashTest)
#include "cli_flash_test.moc"
