// quorvel-cli and the panel library, in-process against software panels:
// backups kept as snapshots, a restore from a snapshot, the snapshot kept
// before a restore and before a firmware update, export and import, and a
// library that cannot be used stopping what would change a panel.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "cli_test_bench.h"
#include "core/firmware/image_builder.h"
#include "core/link/commands.h"
#include "library/backup_file.h"
#include "library/panel_library.h"
#include "support/image_plan.h"

#include <QDir>
#include <unistd.h>

using namespace cli_test;

namespace {

const std::uint8_t kWriteBlock = CommandByte(CommandCode::WriteBlockCommand);
const std::uint8_t kReadBlock = CommandByte(CommandCode::ReadBlockCommand);

QJsonObject Json(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

QStringList Reasons(CliBench& bench)
{
    bench.Run({"library", "show", "2024011501", "--json"});
    QStringList reasons;
    for (const QJsonValue& snapshot : Json(bench.out).value("history").toArray()) {
        reasons << snapshot.toObject().value("reason").toString();
    }
    return reasons;
}

// What the library holds on disk: the file and its write-ahead log.
QByteArray LibraryBytes(const CliBench& bench)
{
    QByteArray bytes;
    for (const QString& file : {bench.LibraryPath(), bench.LibraryPath() + "-wal"}) {
        if (QFile::exists(file)) bytes += ReadAll(file);
    }
    return bytes;
}

}  // namespace

class CliLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void keepsBackupsAndRestoresASnapshot();
    void keepsThePanelBeforeAFirmwareUpdate();
    void exportsAndImportsBackupFiles();
    void aLibraryThatCannotBeUsedStopsARestore();
    void writesAReportOfASnapshot();
    void aBackupThatCannotBeKeptChangesNothing();
    void noCommandWritesOverItsLibrary_data();
    void noCommandWritesOverItsLibrary();
    void oneReadingOfASnapshotReference_data();
    void oneReadingOfASnapshotReference();
    void editsTheCustomerFields();
    void recordsAPanelSeenOnceAMinuteAcrossRuns_data();
    void recordsAPanelSeenOnceAMinuteAcrossRuns();
    void opensTheLibraryOncePerCommand_data();
    void opensTheLibraryOncePerCommand();
};

void CliLibraryTest::keepsBackupsAndRestoresASnapshot()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("a.json")}), kDone);
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("b.json"), "--no-library"}), kDone);
    QCOMPARE(Reasons(bench), QStringList{"manual"});

    QCOMPARE(bench.Run({"library", "list", "--search", "0115", "--json"}), kDone);
    const QJsonArray panels = Json(bench.out).value("panels").toArray();
    QCOMPARE(panels.size(), 1);
    QCOMPARE(panels[0].toObject().value("snapshots").toInt(), 1);
    QCOMPARE(bench.Run({"library", "list", "--search", "nothing like it"}), kDone);
    QCOMPARE(bench.out, QString());

    // The panel changed since: the snapshot is written back, and what the
    // panel held before is kept first.
    QCOMPARE(bench.Run({"restore", "--port", "COM3", "2024011501@1"}), kDone);
    QVERIFY2(bench.out.contains("Written Polling interval (block 2)"), qPrintable(bench.out));
    QCOMPARE(panel.Block(2), (std::optional<std::vector<std::uint8_t>>{{2, 0x01, 0x2C, 0x00, 0x3C}}));
    QCOMPARE(Reasons(bench), (QStringList{"manual", "before restore"}));
    QCOMPARE(bench.Run({"restore", "--port", "COM3", "2024011501@9"}), kBadFile);
    QVERIFY2(bench.err.contains("holds no snapshot 2024011501@9"), qPrintable(bench.err));
}

void CliLibraryTest::keepsThePanelBeforeAFirmwareUpdate()
{
    CliBench bench;
    bench.AddPanel(3);
    WriteImage(bench.Path("nova.bin"), ImageFileBytes(Plan(3, 51)));
    QCOMPARE(bench.Run({"flash", "--port", "COM3", bench.Path("nova.bin"), "--dry-run"}), kDone);
    QCOMPARE(Reasons(bench), QStringList{});
    QCOMPARE(bench.Run({"flash", "--port", "COM3", bench.Path("nova.bin")}), kDone);
    QCOMPARE(Reasons(bench), QStringList{"before firmware update"});
}

void CliLibraryTest::exportsAndImportsBackupFiles()
{
    CliBench bench;
    bench.AddPanel(3);
    const QString original = bench.Path("panel.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", original, "--no-library"}), kDone);
    QCOMPARE(bench.Run({"library", "import", original}), kDone);
    QCOMPARE(bench.out, QStringLiteral("Imported %1 as 2024011501@1\n").arg(original));
    // A name that looks like a placeholder is said as it is.
    const QString placeholders = bench.Path("imp%2024011501%1.json");
    QVERIFY(QFile::copy(original, placeholders));
    QCOMPARE(bench.Run({"library", "import", placeholders}), kDone);
    QCOMPARE(bench.out, "Imported " + placeholders + " as 2024011501@2\n");
    QCOMPARE(bench.Run({"library", "list"}), kDone);
    QVERIFY2(bench.out.contains("\t2 snapshot(s)\t"), qPrintable(bench.out));

    // A file the reader refuses is never imported.
    QByteArray damaged = ReadAll(original);
    damaged.replace("\"02 01 2C 00 3C\"", "\"02 01 2C 00 +C\"");
    WriteAll(bench.Path("damaged.json"), damaged);
    QCOMPARE(bench.Run({"library", "import", bench.Path("damaged.json")}), kBadFile);
    QCOMPARE(Reasons(bench), (QStringList{"imported", "imported"}));

    const QString exported = bench.Path("exported.json");
    QCOMPARE(bench.Run({"library", "export", "2024011501", exported}), kDone);
    QCOMPARE(ReadAll(exported), ReadAll(original));
    QCOMPARE(bench.Run({"library", "export", "2024011501@x", exported}), kUsage);
}

void CliLibraryTest::aLibraryThatCannotBeUsedStopsARestore()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString file = bench.Path("panel.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file, "--no-library"}), kDone);
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    const QString damaged = bench.Path("damaged.sqlite");
    WriteAll(damaged, QByteArray(4096, 'x'));
    QCOMPARE(bench.Run({"restore", "--port", "COM3", file, "--library", damaged}), kBadFile);
    QVERIFY2(bench.err.contains("damaged or is not a library") && bench.err.contains("--no-library") &&
                 bench.err.contains("nothing was written"),
             qPrintable(bench.err));
    QCOMPARE(panel.CommandCount(kWriteBlock), 0u);
    QCOMPARE(ReadAll(damaged), QByteArray(4096, 'x'));
    QCOMPARE(bench.Run({"restore", "--port", "COM3", file, "--library", damaged, "--no-library"}), kDone);
    QCOMPARE(panel.CommandCount(kWriteBlock), 1u);
}

void CliLibraryTest::writesAReportOfASnapshot()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("a.json"), "--rf"}), kDone);
    const QString pdf = bench.Path("relatorio.pdf");
    QCOMPARE(bench.Run({"report", "2024011501", "-o", pdf}), kDone);
    QVERIFY2(bench.out.startsWith("Report of 2024011501@1 written to " + pdf), qPrintable(bench.out));
    QVERIFY2(bench.out.contains("2024011501@1 is the panel's newest snapshot, taken "), qPrintable(bench.out));
    QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    QCOMPARE(QFile::permissions(pdf) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions{});
    const QString html = bench.Path("relatorio.html");
    QCOMPARE(bench.Run({"report", "2024011501@1", "--output", html, "--html", "--show-secrets"}), kDone);
    QVERIFY(ReadAll(html).contains("RF sensors"));
    QCOMPARE(bench.Run({"report", "2024011501@7", "-o", pdf}), kBadFile);
    QCOMPARE(bench.Run({"report", "2024011501"}), kUsage);

    // A restore keeps what the panel held first, without its sensors: the
    // report of the panel names the older snapshot that has them.
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    QCOMPARE(bench.Run({"restore", "--port", "COM3", bench.Path("a.json")}), kDone);
    QCOMPARE(bench.Run({"report", "2024011501", "-o", html, "--html"}), kDone);
    QVERIFY2(bench.out.contains("2024011501@2 is the panel's newest snapshot") &&
                 bench.out.contains("It holds no RF sensors; 2024011501@1, taken "),
             qPrintable(bench.out));
    // In the bench's language, English.
    QVERIFY(ReadAll(html).contains("Configuration 2024011501@1, read on "));
}

// The library is checked before the panel is read, as the destination is:
// a backup that could not be kept leaves the old file as it was.
void CliLibraryTest::aBackupThatCannotBeKeptChangesNothing()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString file = bench.Path("panel.json");
    WriteAll(file, "old backup");
    const QString damaged = bench.Path("damaged.sqlite");
    WriteAll(damaged, QByteArray(4096, 'x'));
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file, "--library", damaged}), kBadFile);
    QVERIFY2(bench.err.contains("the panel was not read, nothing was written"), qPrintable(bench.err));
    QCOMPARE(ReadAll(file), QByteArray("old backup"));
    QCOMPARE(panel.CommandCount(kReadBlock), 0u);
}

void CliLibraryTest::noCommandWritesOverItsLibrary_data()
{
    QTest::addColumn<QStringList>("command");  // FILE stands for the file written
    QTest::addColumn<QString>("name");         // how the library's file is named
    for (const char* name : {"library.sqlite", "link.sqlite", "second.sqlite"}) {
        QTest::addRow("report, %s", name) << QStringList{"report", "2024011501", "-o", "FILE", "--html"} << name;
        QTest::addRow("export, %s", name) << QStringList{"library", "export", "2024011501", "FILE"} << name;
        QTest::addRow("backup, %s", name) << QStringList{"backup", "--port", "COM3", "FILE"} << name;
        QTest::addRow("trace, %s", name) << QStringList{"identify", "--port", "COM3", "--trace", "FILE"} << name;
    }
}

void CliLibraryTest::noCommandWritesOverItsLibrary()
{
    QFETCH(QStringList, command);
    QFETCH(QString, name);
    CliBench bench;
    bench.AddPanel(3);
    const QString library = bench.Path("library.sqlite");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("a.json"), "--library", library}), kDone);
    QVERIFY(QFile::link(library, bench.Path("link.sqlite")));
    QCOMPARE(::link(QFile::encodeName(library).constData(), QFile::encodeName(bench.Path("second.sqlite")).constData()), 0);
    const QByteArray before = ReadAll(library);
    command.replaceInStrings(QStringLiteral("FILE"), bench.Path(name));
    QCOMPARE(bench.Run(command + QStringList{"--library", library}), kBadFile);
    QVERIFY2(bench.err.contains("is the panel library's own file"), qPrintable(bench.err));
    QCOMPARE(ReadAll(library), before);
    QCOMPARE(bench.Run({"library", "show", "2024011501", "--library", library}), kDone);
}

void CliLibraryTest::oneReadingOfASnapshotReference_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString afterAt = QStringLiteral("after @ comes a snapshot's number");
    for (const char* reference : {"2024011501@0", "2024011501@-1", "2024011501@abc", "2024011501@"}) {
        QTest::addRow("restore %s", reference) << QStringList{"restore", "--port", "COM3", reference} << kUsage << afterAt;
        QTest::addRow("report %s", reference) << QStringList{"report", reference, "-o", "r.html", "--html"} << kUsage << afterAt;
        QTest::addRow("export %s", reference) << QStringList{"library", "export", reference, "e.json"} << kUsage << afterAt;
    }
    QTest::newRow("show with @N") << QStringList{"library", "show", "2024011501@1"} << kUsage << "without @N";
    // Leading zeros, as a label may print the serial, are no part of the number.
    QTest::newRow("show with a leading zero") << QStringList{"library", "show", "02024011501"} << kDone << "";
    QTest::newRow("report with leading zeros") << QStringList{"report", "0002024011501@1", "-o", "r.html", "--html"}
                                               << kDone << "";
    QTest::newRow("a serial too large after its zeros") << QStringList{"library", "show", "004294967296"} << kUsage
                                                        << "0 to 4294967295";
    QTest::newRow("a serial too large") << QStringList{"report", "4294967296", "-o", "r.html", "--html"} << kUsage
                                        << "0 to 4294967295";
    QTest::newRow("restore of a file that is not there") << QStringList{"restore", "--port", "COM3", "absent.json"}
                                                         << kBadFile << "cannot read absent.json";
    QTest::newRow("report of a panel never met") << QStringList{"report", "999", "-o", "r.html", "--html"} << kBadFile
                                                 << "no panel with serial 999 in the library";
}

void CliLibraryTest::oneReadingOfASnapshotReference()
{
    QFETCH(QStringList, command);
    QFETCH(int, code);
    QFETCH(QString, message);
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("a.json")}), kDone);
    QDir::setCurrent(bench.Path("."));
    QCOMPARE(bench.Run(command), code);
    QVERIFY2(bench.err.contains(message), qPrintable(bench.err));
    QCOMPARE(panel.CommandCount(kWriteBlock), 0u);
}

void CliLibraryTest::editsTheCustomerFields()
{
    CliBench bench;
    bench.AddPanel(3);
    QCOMPARE(bench.Run({"backup", "--port", "COM3", bench.Path("a.json")}), kDone);
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--customer", "Padaria\u202e Sol\x1b]0;x\x07", "--notes",
                        "portão lateral"}),
             kDone);
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--address", "Rua A, 10", "--json"}), kDone);
    const QJsonObject edited = Json(bench.out);
    QCOMPARE(edited.value("customer").toString(), QStringLiteral("Padaria\u202e Sol\x1b]0;x\x07"));
    QCOMPARE(edited.value("address").toString(), QStringLiteral("Rua A, 10"));
    QCOMPARE(edited.value("notes").toString(), QStringLiteral("portão lateral"));
    // Shown to a person, the customer's control characters are escapes.
    QCOMPARE(bench.Run({"library", "show", "2024011501"}), kDone);
    QVERIFY2(bench.out.contains("Customer:  Padaria") && !bench.out.contains(QChar(0x1b)), qPrintable(bench.out));

    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--customer", QString(kMaxCustomerLength + 1, 'x')}), kUsage);
    QVERIFY2(bench.err.contains("at most 200 are kept; nothing was changed"), qPrintable(bench.err));
    // An emoji is one character, as a person counts, though two in UTF-16.
    const QString smile = QStringLiteral("\U0001F600");
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--customer", smile.repeated(kMaxCustomerLength), "--json"}),
             kDone);
    QCOMPARE(Json(bench.out).value("customer").toString(), smile.repeated(kMaxCustomerLength));
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--customer", smile.repeated(kMaxCustomerLength + 1)}), kUsage);
    QVERIFY2(bench.err.contains("the customer is 201 characters long"), qPrintable(bench.err));
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--customer", "Padaria\u202e Sol\x1b]0;x\x07"}), kDone);
    QCOMPARE(bench.Run({"library", "edit", "2024011501", "--notes", QString(kMaxNotesLength, 'n'), "--json"}), kDone);
    QCOMPARE(Json(bench.out).value("customer").toString(), QStringLiteral("Padaria\u202e Sol\x1b]0;x\x07"));
    QCOMPARE(bench.Run({"library", "edit", "999", "--customer", "x"}), kBadFile);
    QCOMPARE(bench.Run({"library", "edit", "2024011501"}), kUsage);
}

void CliLibraryTest::recordsAPanelSeenOnceAMinuteAcrossRuns_data()
{
    QTest::addColumn<bool>("noted");
    QTest::newRow("the library read") << false;
    QTest::newRow("noted between runs") << true;
}

// Every run of the tool is a new program: a panel identified again within a
// minute of its record, with the same model and version, is not written
// down again; a minute later, or with other firmware, it is. With the
// sightings noted between runs, such an identification does not even open
// the library (each opening in a folder others may change says so).
void CliLibraryTest::recordsAPanelSeenOnceAMinuteAcrossRuns()
{
    QFETCH(bool, noted);
    CliBench bench;
    if (noted) bench.NoteSightings();
    QVERIFY(QFile::setPermissions(bench.LibraryFolder(), QFileDevice::Permissions(0x7777)));
    bench.AddPanel(3);
    // The same panel after a firmware update.
    bench.AddPanel(4, VirtualPanel::Options{.version = VirtualPanel::kDefaultVersion + 1});
    struct Run {
        int second;
        const char* port;
        bool written;
    };
    const Run runs[] = {{0, "COM3", true},  {30, "COM3", false}, {59, "COM3", false},
                        {60, "COM3", true}, {61, "COM4", true},  {90, "COM4", false}};
    const QDateTime start(QDate(2026, 12, 10), QTime(4, 5, 6, 789));
    QDateTime recorded;
    int version = 0;
    for (const Run& run : runs) {
        const QString at = QStringLiteral("%1 s, %2").arg(run.second).arg(run.port);
        const QByteArray before = LibraryBytes(bench);
        bench.SetTime(start.addSecs(run.second));
        QCOMPARE(bench.Run({"identify", "--port", run.port}), kDone);
        QVERIFY2((LibraryBytes(bench) != before) == run.written, qPrintable(at));
        QVERIFY2(bench.err.contains("may be changed by other users") == (run.written || !noted), qPrintable(at));
        if (run.written) {
            recorded = start.addSecs(run.second);
            version = QString(run.port) == "COM3" ? VirtualPanel::kDefaultVersion : VirtualPanel::kDefaultVersion + 1;
        }
        QCOMPARE(bench.Run({"library", "show", "2024011501", "--json"}), kDone);
        const QJsonObject panel = Json(bench.out);
        QVERIFY2(QDateTime::fromString(panel.value("lastSeen").toString(), Qt::ISODateWithMs) == recorded, qPrintable(at));
        QVERIFY2(panel.value("version").toInt() == version, qPrintable(at));
    }
}

void CliLibraryTest::opensTheLibraryOncePerCommand_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("identify") << QStringList{"identify", "--port", "COM3"};
    QTest::newRow("backup") << QStringList{"backup", "--port", "COM3", "FILE"};
    QTest::newRow("restore") << QStringList{"restore", "--port", "COM3", "FILE"};
}

// Each opening of a library in a folder others may change says so: the
// notice stands once in what a command says when it opened its library once.
void CliLibraryTest::opensTheLibraryOncePerCommand()
{
    QFETCH(QStringList, command);
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString file = bench.Path("a.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", file}), kDone);
    DivergeThreeBlocks(panel);
    QVERIFY(QFile::setPermissions(bench.LibraryFolder(), QFileDevice::Permissions(0x7777)));
    command.replaceInStrings(QStringLiteral("FILE"), file);
    QCOMPARE(bench.Run(command), kDone);
    QCOMPARE(bench.err.count("may be changed by other users"), 1);
}

QTEST_MAIN(CliLibraryTest)
#include "cli_library_test.moc"
