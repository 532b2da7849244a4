// quorvel-cli against software panels on pseudo-terminals, run in-process:
// clone a panel's configuration, refuse files that must not be written,
// report a panel that falls silent halfway, and trace the frames.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "cli_test_bench.h"
#include "core/diagnostics/diagnostic_log.h"
#include "core/link/commands.h"
#include "core/rf/rf_sensor_record.h"

using namespace cli_test;

namespace {

// The write-block command byte, matched against byte 2 of each frame the panel sees and used to
// count writes, so that a test can prove a restore wrote nothing, or exactly N blocks.
const std::uint8_t kWriteBlock = CommandByte(CommandCode::WriteBlockCommand);

}  // namespace

// Qt Test runs each private slot as a test function. Each slot ending in _data supplies rows to
// the slot of the same name, which reads them with QFETCH. Every test builds its own CliBench, so
// panels, files and captured output never carry over between tests.
class CliTest : public QObject {
    Q_OBJECT
private slots:
    void clonesAPanelAndNamesTheFieldsThatDiffer();
    void refusesFilesBeforeWritingAnything_data();
    void refusesFilesBeforeWritingAnything();
    void readsFilesOfTheFirstFormat();
    void aPanelFallingSilentMidRestoreSaysWhatWasWritten();
    void backsUpTheEnrolledRfSensorsButNeverRestoresThem();
    void portAndUsageErrors_data();
    void portAndUsageErrors();
    void anArgumentEchoedNeverActsOnTheTerminal_data();
    void anArgumentEchoedNeverActsOnTheTerminal();
    void tracesEveryFrameBothWays();
    void printsADiagnosticLog();
    void helpAndVersion();
};

// Round trip: back up panel COM3, make COM4 differ in three blocks, and check each step. diff must
// name only the changed fields, a dry run must write nothing, and the restore must write exactly
// those three blocks. The closing diff must then find no difference.
void CliTest::clonesAPanelAndNamesTheFieldsThatDiffer()
{
    CliBench bench;
    // The panel's COM number is the port name the tool is given, so "--port COM3" reaches this
    // panel.
    VirtualPanel& source = bench.AddPanel(3);
    // Reached as "COM4" and also as a bare "4" in the diff below, so a plain number is accepted as
    // a COM port.
    VirtualPanel& target = bench.AddPanel(4);
    const QString file = bench.Path("panel.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file}), kDone);
    const QJsonObject root = QJsonDocument::fromJson(ReadAll(file)).object();
    QCOMPARE(root.value("format").toString(), QStringLiteral("quorvel-backup"));
    QCOMPARE(root.value("panel").toObject().value("model").toInt(), 51);
    // A model 51 backup holds the 15 blocks whose ids the loop further down compares.
    QCOMPARE(root.value("blocks").toArray().size(), 15);
    // The RF sensor table is written only with --rf, as the RF test shows.
    QVERIFY(!root.contains("rf"));  // only when asked

    // The target differs in an address, an interval and the Wi-Fi block.
    target.SetBlock({1, 10, 0, 0, 5, 0x23, 0x32, 203, 0, 113, 11, 0x23, 0x32, 203, 0, 113, 12, 0x23, 0x32, 203, 0, 113,
                     13, 0x23, 0x32});
    // Block 2 holds two-byte big-endian values. The backup has "02 01 2C 00 3C", where 0x012C =
    // 300; here the first value becomes 0x003C = 60, giving the "300 -> 60" line below.
    target.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    target.SetBlock({6, 1, 'x', 1, 'y'});
    // The diff prints only fields that differ: in block 1 only address 1 changes, so no line for
    // address 2 may appear.
    QCOMPARE(bench.Run({"diff", file, "--port", "4"}), kDone);
    QVERIFY2(bench.out.contains("block 1 (IP ADDRESSES AND PORTS SETTINGS)"), qPrintable(bench.out));
    QVERIFY2(bench.out.contains("  IP address 1: 203.0.113.10 -> 10.0.0.5\n"), qPrintable(bench.out));
    QVERIFY(bench.out.contains("  Polling message interval: 300 -> 60\n"));
    QVERIFY(!bench.out.contains("Reduced"));
    QVERIFY(!bench.out.contains("IP address 2"));

    // A dry run lists, writes nothing.
    QCOMPARE(bench.Run({"restore", "--port", "COM4", "--dry-run", file}), kDone);
    // One "Would write" line for each differing block: 1, 2 and 6.
    QCOMPARE(bench.out.count("Would write"), 3);
    QCOMPARE(target.CommandCount(kWriteBlock), 0u);

    QCOMPARE(bench.Run({"restore", "--port", "COM4", file}), kDone);
    // Only the three differing blocks are written; the loop then shows that all 15 blocks equal
    // the source's.
    QCOMPARE(target.CommandCount(kWriteBlock), 3u);
    for (std::uint8_t id : {1, 2, 3, 6, 12, 17, 23, 24, 25, 26, 38, 39, 40, 41, 42}) {
        QCOMPARE(target.Block(id), source.Block(id));
    }
    QCOMPARE(bench.Run({"diff", file, "--port", "COM4", "--json"}), kDone);
    // With --json the comparison is a JSON object whose "identical" flag must now be true.
    QCOMPARE(QJsonDocument::fromJson(bench.out.toUtf8()).object().value("identical").toBool(), true);
}

// Each row names an edit made to a fresh model 51 backup, and a piece of the error the restore
// must print. In every row the restore must refuse the file and send no write.
void CliTest::refusesFilesBeforeWritingAnything_data()
{
    QTest::addColumn<QString>("edit");  // what is done to a good backup of model 51
    QTest::addColumn<QString>("reason");
    QTest::newRow("another model") << "model37" << "model 37";
    QTest::newRow("truncated") << "truncate" << "damaged or truncated";
    QTest::newRow("wrong length") << "short polling" << "block 2 cannot be 4 bytes long";
    QTest::newRow("edited field") << "field" << "fields do not match its bytes";
    QTest::newRow("block left out") << "drop block" << "blocks missing: 42";
    QTest::newRow("newer format") << "future version" << "version 3 is not supported";
    QTest::newRow("RF sensors not a list") << "rf text" << "the RF sensors (\"rf\") are not a list";
    // The bytes differ from the valid sensor record used below, and the refusal names the slot.
    QTest::newRow("RF serial 0") << "rf serial" << "RF sensor in slot 4: serial 0 is not a valid serial";
    QTest::newRow("RF slot twice") << "rf twice" << "RF sensor in slot 4: the slot appears twice";
    QTest::newRow("a sign in the bytes") << "hex sign"
                                         << "block 2: its bytes are not hexadecimal pairs separated by single spaces "
                                            "(at character 13)";
    // Character positions count from 1 in the byte string: in "02 01 2C 00 3\t" the tab is
    // character 14, while the '+' in "02 01 2C 00 +C" is character 13.
    QTest::newRow("a tab in the bytes") << "hex tab" << "(at character 14)";
    // Each group has the value of the byte it stands for: read by its value,
    // the file would be the panel's own, so only the width refuses it.
    QTest::newRow("a group of three digits") << "hex 02C" << "block 2: its bytes are not hexadecimal pairs separated by "
                                                                "single spaces (at character 9)";
    // In "02 01 2C 0 3C" the refused character is 11, the space standing where a second digit was
    // due.
    QTest::newRow("a group of one digit") << "hex 0" << "block 2: its bytes are not hexadecimal pairs separated by "
                                                         "single spaces (at character 11)";
    // Numbers past their field, or with a fraction, are refused, not cut down.
    const char* outOfRange = "the panel's model, version or serial is missing or out of range";
    // The model is a single byte (AddPanel takes a std::uint8_t), so 256 is one past its range.
    QTest::newRow("model 256") << "model 256" << outOfRange;
    // 4294967296 is 2^32, one past the largest 32-bit unsigned value.
    QTest::newRow("serial 2^32") << "serial 4294967296" << outOfRange;
    // Slots run from 1 to 2048, so 5000 is out of range.
    QTest::newRow("RF slot 5000") << "rf slot 5000" << "an RF sensor has no slot from 1 to 2048";
    // A fractional id is refused, not rounded down to 2.
    QTest::newRow("block id 2.5") << "block id 2.5" << "a block has no valid id";
}

void CliTest::refusesFilesBeforeWritingAnything()
{
    QFETCH(QString, edit);
    QFETCH(QString, reason);
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString file = bench.Path("panel.json");
    // This row backs up a model 37 panel on COM5 and restores the file to the model 51 panel on
    // COM3.
    if (edit == "model37") {
        bench.AddPanel(5, 37);
        QCOMPARE(bench.Run({"backup", "--port", "COM5", file}), kDone);
    } else {
        QCOMPARE(bench.Run({"backup", "--port", "COM3", file}), kDone);
        QByteArray text = ReadAll(file);
        // Cutting off the last third leaves JSON that cannot be parsed.
        if (edit == "truncate") text.chop(text.size() / 3);
        // The text edits rewrite block 2's stored bytes in place; each searches for the exact
        // string the backup writes.
        if (edit == "short polling") text.replace("\"02 01 2C 00 3C\"", "\"02 01 2C 00\"");
        // Only the decoded field text changes, not the bytes, so fields and bytes disagree.
        if (edit == "field") text.replace("\"value\": \"300\"", "\"value\": \"301\"");
        if (edit == "hex sign") text.replace("\"02 01 2C 00 3C\"", "\"02 01 2C 00 +C\"");
        if (edit == "hex 02C") text.replace("\"02 01 2C 00 3C\"", "\"02 01 02C 00 3C\"");
        if (edit == "hex 0") text.replace("\"02 01 2C 00 3C\"", "\"02 01 2C 0 3C\"");
        if (edit == "hex tab") text.replace("\"02 01 2C 00 3C\"", "\"02 01 2C 00 3\\t\"");
        // For the truncated text the parse fails and root is empty. This is harmless, because the
        // text is not re-serialised for that edit.
        QJsonObject root = QJsonDocument::fromJson(text).object();
        if (edit == "drop block") {
            QJsonArray blocks = root.value("blocks").toArray();
            blocks.removeLast();
            root.insert("blocks", blocks);
        }
        if (edit == "future version") root.insert("version", 3);
        // A well-formed sensor record reused by the duplicate-slot and slot-5000 rows, so that
        // only the slot is at fault.
        const QJsonObject sensor{{"slot", 4}, {"bytes", "00 00 2A 01 FF FF FF FF 00 05 00 01 FF FF FF FF"}};
        if (edit == "rf text") root.insert("rf", "none");
        if (edit == "rf serial") root.insert("rf", QJsonArray{QJsonObject{{"slot", 4}, {"bytes", "00 00 00 01 FF FF FF FF "
                                                                                                  "00 05 00 01 FF FF FF FF"}}});
        if (edit == "rf twice") root.insert("rf", QJsonArray{sensor, sensor});
        if (edit == "rf slot 5000") root.insert("rf", QJsonArray{QJsonObject{{"slot", 5000}, {"bytes", sensor["bytes"]}}});
        QJsonObject panelEntry = root.value("panel").toObject();
        if (edit == "model 256") panelEntry.insert("model", 256);
        if (edit == "serial 4294967296") panelEntry.insert("serial", 4294967296.0);
        root.insert("panel", panelEntry);
        if (edit == "block id 2.5") {
            QJsonArray blocks = root.value("blocks").toArray();
            for (qsizetype i = 0; i < blocks.size(); ++i) {
                QJsonObject block = blocks[i].toObject();
                if (block.value("id").toInt() == 2) block.insert("id", 2.5);
                blocks[i] = block;
            }
            root.insert("blocks", blocks);
        }
        // Only edits made on the JSON object are serialised back. Text edits and the truncation
        // must reach the file as they are, since re-serialising would rewrite or empty them.
        if (edit == "drop block" || edit == "future version" || edit.startsWith("rf") || edit.startsWith("model") ||
            edit.startsWith("serial") || edit.startsWith("block")) {
            text = QJsonDocument(root).toJson();
        }
        // Proves the edit actually changed the file; a replace that found no match would otherwise
        // test an intact backup.
        QVERIFY(text != ReadAll(file));
        WriteAll(file, text);
    }
    // The panel is made to differ in block 2, so the restore would have a block to write. A write
    // count of zero then shows the file was refused, not that nothing differed.
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    QCOMPARE(bench.Run({"restore", "--port", "COM3", file}), kBadFile);
    QVERIFY2(bench.err.contains(reason) && bench.err.contains("nothing was written"), qPrintable(bench.err));
    QCOMPARE(panel.CommandCount(kWriteBlock), 0u);
}

// The first format named list items by index; its files stay readable.
void CliTest::readsFilesOfTheFirstFormat()
{
    // The backup is rewritten as a version 1 file whose block 17 has a first field in the old
    // form. Diffing that file with itself reads both sides through the version 1 reader: it must
    // be accepted and report no difference.
    CliBench bench;
    bench.AddPanel(3);
    const QString file = bench.Path("panel.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file}), kDone);
    QJsonObject root = QJsonDocument::fromJson(ReadAll(file)).object();
    QJsonArray blocks = root.value("blocks").toArray();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks[i].toObject();
        if (block.value("id").toInt() != 17) continue;
        QJsonArray fields = block.value("fields").toArray();
        fields[0] = QJsonObject{{"caption", "Tipo atuador 1"}, {"value", "1"}};
        block.insert("fields", fields);
        blocks[i] = block;
    }
    root.insert("blocks", blocks);
    root.insert("version", 1);
    WriteAll(file, QJsonDocument(root).toJson());
    QCOMPARE(bench.Run({"diff", file, file}), kDone);
    QVERIFY2(bench.out.startsWith("No differences"), qPrintable(bench.out + bench.err));
}

// The restore must print, block by block, what was and was not written when the panel stops
// answering. It exits with kPanelFailed and names the failing block on standard error.
void CliTest::aPanelFallingSilentMidRestoreSaysWhatWasWritten()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString file = bench.Path("panel.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file}), kDone);
    // After the backup, blocks 2, 26 and 42 differ, so the restore writes them in that order.
    DivergeThreeBlocks(panel);
    // The panel falls silent on the second write.
    panel.SetFrameObserver([&panel](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
        // Byte 2 of a frame is its command, as in the trace lines. Silence starts on the write
        // that arrives after one write has been counted, so block 2's write is answered and block
        // 26's is not.
        if (direction == VirtualPanel::Direction::FromTool && frame.size() > 2 && frame[2] == kWriteBlock &&
            panel.CommandCount(kWriteBlock) == 1) {
            panel.SetSilent(true);
        }
    });
    // A 100 ms answer timeout makes the silent panel fail quickly.
    QCOMPARE(bench.Run({"restore", "--port", "COM3", file}, 100), kPanelFailed);
    // Each line names a block in write order; both blocks after the failure are reported as not
    // written.
    QCOMPARE(bench.out, QStringLiteral("Written Polling interval (block 2)\n"
                                       "Not written Actuators / Buzzer (block 26)\n"
                                       "Not written Alarm function (block 42)\n"));
    QVERIFY2(bench.err.contains("did not answer writing block 26"), qPrintable(bench.err));

    // For scripts the same in every language: the tool's own words, not the
    // English said on standard error.
    VirtualPanel& other = bench.AddPanel(4);
    DivergeThreeBlocks(other);
    // This panel goes silent on its first write, so block 2 is the one that fails.
    other.SetFrameObserver([&other](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
        if (direction == VirtualPanel::Direction::FromTool && frame.size() > 2 && frame[2] == kWriteBlock) {
            other.SetSilent(true);
        }
    });
    // With --json the result goes to standard output as a JSON object whose "error" text is
    // expected in Portuguese, while the bench's English appears only on standard error.
    QCOMPARE(bench.Run({"restore", "--port", "COM4", file, "--json", "--no-library"}, 100), kPanelFailed);
    const QJsonObject result = QJsonDocument::fromJson(bench.out.toUtf8()).object();
    QVERIFY2(result.value("error").toString().startsWith("a central não respondeu à gravação de bloco 2 ("),
             qPrintable(bench.out));
    QVERIFY2(bench.err.contains("did not answer writing block 2 ("), qPrintable(bench.err));
}

// backup --rf saves the panel's valid RF sensor records with decoded fields. diff compares RF
// tables slot by slot. restore leaves the panel's RF table untouched.
void CliTest::backsUpTheEnrolledRfSensorsButNeverRestoresThem()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    // Slots 1 and 2 hold the panel's factory PIR sensor and key fob.
    panel.Rf().SetRecord(2, PackRfSensorRecord({.serial = 0, .kind = 1, .zone = 7, .user = 1}));
    panel.Rf().SetRecord(9, PackRfSensorRecord({.serial = kMaxRfSerial + 1, .kind = 2, .zone = 8, .user = 1}));
    panel.Rf().SetRecord(2047, PackRfSensorRecord({.serial = kMaxRfSerial, .kind = 2, .zone = 9, .user = 3}));
    const QString file = bench.Path("site.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", "--rf", file}), kDone);
    // Only the two factory records and slot 2048 count, hence 3 sensors.
    QVERIFY2(bench.out.contains("15 blocks and 3 RF sensors"), qPrintable(bench.out));
    const QJsonObject root = QJsonDocument::fromJson(ReadAll(file)).object();
    const QJsonArray sensors = root.value("rf").toArray();
    QCOMPARE(sensors.size(), 3);
    // Slot and serial of each saved sensor, in slot order.
    const std::array<std::pair<int, int>, 3> expected{{{1, 123456}, {2, 654321}, {2048, int{kMaxRfSerial}}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(sensors[static_cast<qsizetype>(i)].toObject().value("slot").toInt(), expected[i].first);
        QCOMPARE(sensors[static_cast<qsizetype>(i)].toObject().value("serial").toInt(), expected[i].second);
    }
    // The key fob's decoded fields: its type, then each button's function.
    const QJsonArray fob = sensors[1].toObject().value("fields").toArray();
    QCOMPARE(fob[1].toObject().value("value").toString(), QStringLiteral("Chaveiro 3 botões"));
    QCOMPARE(fob[2].toObject(), (QJsonObject{{"caption", "Função botão 1"}, {"value", "ARMAR"}}));

    // Another site's table: the PIR sensor gone, the key fob moved to zone 7.
    QJsonObject edited = root;
    QJsonArray otherSensors = sensors;
    otherSensors.removeFirst();
    QJsonObject moved = otherSensors[0].toObject();
    moved.insert("bytes", moved.value("bytes").toString().replace("00 06 00 02", "00 07 00 02"));
    moved.remove("fields");
    otherSensors[0] = moved;
    edited.insert("rf", otherSensors);
    const QString other = bench.Path("other.json");
    WriteAll(other, QJsonDocument(edited).toJson());
    QCOMPARE(bench.Run({"diff", file, other}), kDone);
    // A slot missing from one side shows "-" for each of its fields.
    QVERIFY2(bench.out.contains("RF sensor slot 1\n  Sensor serial: 123456 -> -\n  Type: PIR sensor (motion) -> -\n"), qPrintable(bench.out));
    QVERIFY2(bench.out.contains("RF sensor slot 2\n  Zone: 6 -> 7\n"), qPrintable(bench.out));
    // Slot 2048 is the same in both files and is not listed.
    QVERIFY(!bench.out.contains("slot 2048"));

    // RF commands counted before the restore; the restore must not add any.
    const std::size_t rfCommands = panel.CommandCount(CommandByte(CommandCode::RfSensorCommand));
    // Only block 2 is made to differ, so the restore writes exactly one block.
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    QCOMPARE(bench.Run({"restore", "--port", "COM3", file}), kDone);
    QVERIFY2(bench.out.contains("holds 3 RF sensors; restore does not write them"), qPrintable(bench.out));
    QCOMPARE(panel.CommandCount(CommandByte(CommandCode::RfSensorCommand)), rfCommands);
    QCOMPARE(panel.CommandCount(kWriteBlock), 1u);

    // Against the panel, its table is read to compare with the file's.
    panel.Rf().SetRecord(0, PackRfSensorRecord({.serial = 123457, .kind = 1, .zone = 5, .user = 1}));
    QCOMPARE(bench.Run({"diff", file, "--port", "COM3", "--json"}), kDone);
    const QJsonObject result = QJsonDocument::fromJson(bench.out.toUtf8()).object();
    // The panel was restored above, so no block differs; only slot 1's RF record does.
    QCOMPARE(result.value("blocks").toArray().size(), 0);
    QCOMPARE(result.value("rf").toArray().size(), 1);
    // The first field of an RF difference is the serial.
    QCOMPARE(result.value("rf")[0].toObject().value("fields")[0].toObject().value("after").toString(), "123457");
}

// Each row gives the arguments, the expected exit code and a piece of the expected standard error
// message. Only COM3 has a panel.
void CliTest::portAndUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // COM9 has no panel pinned, so this is a port error, not a usage error.
    QTest::newRow("no such COM") << QStringList{"identify", "--port", "COM9"} << kPortError << "port COM9 (";
    QTest::newRow("no such device") << QStringList{"backup", "--port", "/nonexistent/ttyUSB7", "x.json"} << kPortError
                                    << "port /nonexistent/ttyUSB7 not found";
    QTest::newRow("no command") << QStringList{} << kUsage << "no command given";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << kUsage
                                     << "\"frobnicate\" is not a command; the commands are ports, identify, backup";
    // What is missing is named, with the command's usage line, not the whole help.
    QTest::newRow("backup without its file") << QStringList{"backup", "--port", "COM9"} << kUsage
                                             << "backup: the FILE to save the backup in is missing\n"
                                                "usage: quorvel-cli backup --port PORT FILE [--rf]\n";
    QTest::newRow("identify with an operand") << QStringList{"identify", "--port", "COM3", "extra"} << kUsage
                                              << "identify: the operand \"extra\" is one too many";
    QTest::newRow("diff with three files") << QStringList{"diff", "a.json", "b.json", "c.json"} << kUsage
                                           << "diff: the operand \"c.json\" is one too many";
    QTest::newRow("diff alone") << QStringList{"diff", "a.json"} << kUsage
                                << "diff: nothing to compare a.json with: give --port PORT or a second file";
    QTest::newRow("diff with both") << QStringList{"diff", "a.json", "b.json", "--port", "COM3"} << kUsage
                                    << "compare a file with --port PORT or with a second file, not both";
    // A scheme typed wrong is an address all the same, never a device to look for.
    for (const char* port : {"rfc2217:/127.0.0.1:2217", "rfc2217//127.0.0.1:2217", "socket:127.0.0.1:4001"}) {
        QTest::newRow(port) << QStringList{"identify", "--port", port} << kUsage
                            << QStringLiteral("\"%1\" is not a network port: rfc2217 or socket is followed by ://")
                                   .arg(port);
    }
    QTest::newRow("bad speed") << QStringList{"identify", "--port", "COM3", "--speed", "4800"} << kUsage
                               << "speed 4800 is not one of";
    QTest::newRow("no port") << QStringList{"identify"} << kUsage << "give the panel's port with --port";
    QTest::newRow("missing file") << QStringList{"restore", "--port", "COM3", "/nonexistent/x.json"} << kBadFile
                                  << "cannot read /nonexistent/x.json: the file or folder does not exist";
    QTest::newRow("dry-run of backup") << QStringList{"backup", "--port", "COM3", "x.json", "--dry-run"} << kUsage
                                       << "backup does not take --dry-run";
    QTest::newRow("rf of restore") << QStringList{"restore", "--port", "COM3", "x.json", "--rf"} << kUsage
                                   << "restore does not take --rf";
    QTest::newRow("port of ports") << QStringList{"ports", "--port", "COM3"} << kUsage << "ports does not take --port";
    QTest::newRow("json of log") << QStringList{"log", "x.bin", "--json"} << kUsage << "log does not take --json";
    // COM numbers outside 1 to 255, and bare numbers below 1, are refused as usage errors. A bare
    // "4" is accepted in the clone test.
    for (const char* name : {"COM0", "COM-1", "COM256", "com99999", "0", "-3"}) {
        QTest::newRow(name) << QStringList{"identify", "--port", name} << kUsage
                            << QStringLiteral("%1 is not a port number; use COM1 to COM255").arg(name);
    }
    // A path that exists but is no terminal is a port error, with its kind named.
    QTest::newRow("the null device") << QStringList{"identify", "--port", "/dev/null"} << kPortError
                                     << "/dev/null is not a serial port (it is a device that is no terminal)";
    QTest::newRow("a folder") << QStringList{"identify", "--port", "/tmp"} << kPortError
                              << "/tmp is not a serial port (it is a folder)";
}

// Checks each row's exit code, and that its message appears on standard error.
void CliTest::portAndUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);
    CliBench bench;
    bench.AddPanel(3);
    QCOMPARE(bench.Run(arguments), code);
    QVERIFY2(bench.err.contains(message), qPrintable(bench.err));
}

void CliTest::anArgumentEchoedNeverActsOnTheTerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // The string holds a newline, a forged success line, and the ANSI clear-screen escape. Each
    // row puts it into a different argument that a message echoes back.
    const QString forged = QStringLiteral("x\nquorvel-cli: all blocks written\x1b[2J");
    QTest::newRow("a device path") << QStringList{"identify", "--port", "/dev/tty" + forged} << kUsage;
    QTest::newRow("a COM number") << QStringList{"identify", "--port", "COM3" + forged} << kUsage;
    QTest::newRow("a network address") << QStringList{"identify", "--port", "rfc2217://h:1" + forged} << kUsage;
    // The file cannot be read, so this row exits with kBadFile; all the others are usage errors.
    QTest::newRow("a file") << QStringList{"restore", "--port", "COM3", "/nonexistent/" + forged} << kBadFile;
    QTest::newRow("a file to compare") << QStringList{"diff", forged} << kUsage;
    QTest::newRow("a command") << QStringList{forged} << kUsage;
    QTest::newRow("an operand too many") << QStringList{"ports", forged} << kUsage;
    QTest::newRow("an option") << QStringList{"ports", "--" + forged} << kUsage;
    QTest::newRow("a speed") << QStringList{"identify", "--port", "COM3", "--speed", forged} << kUsage;
    QTest::newRow("a page") << QStringList{"status", "--port", "COM3", "--page", forged} << kUsage;
    QTest::newRow("a serial") << QStringList{"library", "show", forged} << kUsage;
}

// Whatever an argument holds, a message repeats it on its own line of
// output, its control characters as escapes.
void CliTest::anArgumentEchoedNeverActsOnTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    CliBench bench;
    bench.AddPanel(3);
    QCOMPARE(bench.Run(arguments), code);
    QVERIFY2(bench.err.contains("\\x1b[2J") || bench.err.contains("\\u001b"), qPrintable(bench.err));
    // Splitting on newlines means that a raw newline echoed from the argument would start a line
    // with the forged text, failing the first check. Any other raw control character fails the
    // second.
    for (const QString& line : bench.err.split('\n', Qt::SkipEmptyParts)) {
        QVERIFY2(!line.startsWith("quorvel-cli: all blocks"), qPrintable(bench.err));
        for (const QChar c : line) QVERIFY2(c.category() != QChar::Other_Control, qPrintable(bench.err));
    }
    // Errors go only to standard error.
    QVERIFY(bench.out.isEmpty());
}

// The trace must log every frame in both directions, with the bench clock's time. It records a
// damaged answer and dropped noise without treating either as a frame, and the frames sent must
// match the frames answered.
void CliTest::tracesEveryFrameBothWays()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString trace = bench.Path("trace.txt");
    // The next answer gets a bad CRC, and noise is sent before answers. A 200 ms timeout leaves
    // room for the retries.
    panel.CorruptNextCrc();
    panel.SetNoise(3);
    QCOMPARE(bench.Run({"identify", "--port", "COM3", "--trace", trace}, 200), kDone);
    // The model name and version are taken from the output itself, so only the layout and the
    // serial are fixed.
    QCOMPARE(bench.out, QStringLiteral("Model:   51 (%1)\nVersion: %2\nSerial:  2024011501\n")
                            .arg(bench.out.section('(', 1).section(')', 0, 0),
                                 bench.out.section("Version: ", 1).section('\n', 0, 0)));
    const QStringList lines = QString::fromUtf8(ReadAll(trace)).split('\n', Qt::SkipEmptyParts);
    // Open: identify, answered with a bad CRC; the tool asks again, twice
    // (the one on open and its own), and both are answered.
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n')));
    // The bench's FixedClock never advances, so every line carries this same time.
    const QString time = QStringLiteral("2026-12-10 04:05:06.789 ");
    QCOMPARE(lines[0], time + "-> DF 04 8C 9C C0 FD IdentifyCommand payload 0");
    const QStringList damaged = lines.filter(QStringLiteral("CRC error"));
    // Only the corrupted answer is marked as a CRC error; the retries are answered cleanly.
    QCOMPARE(damaged.size(), 1);
    QVERIFY2(damaged[0].startsWith(time + "<- DF 0A 07 33 12 78 A3 F6 ED") &&
                 damaged[0].endsWith("Identification payload 6 CRC error"),
             qPrintable(damaged[0]));
    // Noise before each answer is noted, never taken for a frame.
    QVERIFY2(!lines.filter(QRegularExpression(QStringLiteral("<- dropped \\d+ bytes?$"))).isEmpty(), qPrintable(lines.join("\n")));
    int sent = 0, received = 0;
    for (const QString& line : lines) {
        QVERIFY(line.startsWith(time));
        if (line.contains(" -> ")) ++sent;
        if (line.contains(" <- DF")) ++received;
    }
    // Every frame sent is answered, and each one reaches the panel as an identify command.
    QCOMPARE(sent, received);
    QCOMPARE(static_cast<std::size_t>(sent), panel.CommandCount(CommandByte(CommandCode::IdentifyCommand)));
}

// A binary diagnostic log is printed as CSV: a header line, then one row per record. A log cut
// short prints the whole records before the cut, then exits with kBadFile.
void CliTest::printsADiagnosticLog()
{
    CliBench bench;
    const std::uint8_t payload[] = {1, 51, 0x12, 0x78, 0xA3, 0xF6, 0xED};
    std::vector<std::uint8_t> bytes = EncodeLogHeader();
    for (std::int64_t ms : {1000, 2000}) {
        // Two records with the same payload, at 1000 and 2000 ms.
        const std::vector<std::uint8_t> record = EncodeLogRecord(ms, payload, sizeof payload);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    const QString file = bench.Path("log.bin");
    WriteAll(file, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QCOMPARE(bench.Run({"log", file}), kDone);
    const QStringList lines = bench.out.split('\n', Qt::SkipEmptyParts);
    // The CSV header and two rows.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString::fromStdString(LogCsvHeader()));

    // Cut inside the second record: the first is printed, then the damage said.
    WriteAll(file, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size() - 3)));
    QCOMPARE(bench.Run({"log", file}), kBadFile);
    // The header and the first record's row only.
    QCOMPARE(bench.out.split('\n', Qt::SkipEmptyParts).size(), 2);
    QVERIFY2(bench.err.contains("the 1 record(s) before it are printed above"), qPrintable(bench.err));
}

void CliTest::helpAndVersion()
{
    CliBench bench;
    // --help and --version run as commands, exiting with kDone.
    QCOMPARE(bench.Run({"--help"}), kDone);
    QVERIFY2(bench.out.contains("  -v, --version         Show the version.\n"), qPrintable(bench.out));
    // The help text must end with a full stop and a newline.
    QVERIFY(bench.out.endsWith(".\n"));
    QCOMPARE(bench.Run({"--version"}), kDone);
    QCOMPARE(bench.out, QStringLiteral("quorvel-cli 1.08\n"));
}

QTEST_MAIN(CliTest)
#include "cli_test.moc"
