// A SQLite library's files on disk: private whatever the umask, planted or
// foreign files refused or made private, a read-only spell that ends when
// the mode is mended (as an unprivileged user: root ignores modes), and a
// full disk called by its name.

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "app/language.h"
#include "library/panel_library.h"
#include "support/sample_backup.h"

namespace {

// Uses lstat, so a symlink reports its own mode and not its target's. The mask 07777 keeps the
// permission, setuid, setgid and sticky bits and drops the file type. A missing path gives -1,
// which matches no expected mode.
int Mode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

bool IsRoot() { return ::geteuid() == 0; }

// Gives the file to the user nobody (root only).
void GiveToNobody(const QString& path)
{
    // The test fails if the system has no user "nobody". chown only succeeds for root, so callers
    // check IsRoot first.
    const struct passwd* nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    QVERIFY(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
}

// Every call stores a backup of panel 31 with version 0x12. Only the minute given to At changes,
// so repeated calls add snapshots of one panel.
LibraryResult<SnapshotInfo> Store(PanelLibrary& library, int minute)
{
    return library.StoreSnapshot(MakeBackup(31, 0x12, At(minute)), Meta());
}

}  // namespace

class LibraryFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Its messages are checked as they read in English.
    void initTestCase() { ApplyLanguage(*QCoreApplication::instance(), Language::English); }
    void foldersAndFilesArePrivateWhateverTheUmask();
    void aFolderThatWasThereIsLeftAsItIs_data();
    void aFolderThatWasThereIsLeftAsItIs();
    void plantedAndForeignFiles_data();
    void plantedAndForeignFiles();
    void aReadOnlySpellEndsWhenTheModeIsMended();
    void aFullDiskIsCalledFull_data();
    void aFullDiskIsCalledFull();

private:
    // One temporary folder is shared by all slots. files_ numbers the subfolders so that rows
    // never reuse each other's files.
    QTemporaryDir dir_;
    int files_ = 0;
};

void LibraryFilesTest::foldersAndFilesArePrivateWhateverTheUmask()
{
    // With the umask at 0, nothing the library creates is narrowed by it, so any private mode seen
    // must come from the library itself. The guard restores the umask even when a check returns
    // early.
    const mode_t umaskBefore = ::umask(0);
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    // None of the three folder levels exists yet, so the library has to create all of them.
    const QString path = dir_.filePath(QStringLiteral("made/by/us/library.sqlite"));
    auto opened = PanelLibrary::Open(*ParseLibraryLocation(path).location);
    QVERIFY2(opened.Ok(), qPrintable(opened.error));
    // Storing a snapshot first makes sure the -wal and -shm files exist before their modes are
    // checked.
    QVERIFY(Store(**opened.value, 1).Ok());
    for (const char* folder : {"made", "made/by", "made/by/us"}) QCOMPARE(Mode(dir_.filePath(folder)), 0700);
    for (const char* suffix : {"", "-wal", "-shm"}) QCOMPARE(Mode(path + suffix), 0600);
    QCOMPARE((*opened.value)->Notices(), QStringList());
}

void LibraryFilesTest::aFolderThatWasThereIsLeftAsItIs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("notice");
    // Only a folder that others may write, without the sticky bit, gets a notice. A shared sticky
    // folder like 01777 gets none.
    QTest::newRow("readable by others") << 0755 << "";
    QTest::newRow("writable by others") << 0777 << "may be changed by other users (mode 0777)";
    QTest::newRow("shared, sticky") << 01777 << "";
}

void LibraryFilesTest::aFolderThatWasThereIsLeftAsItIs()
{
    QFETCH(int, mode);
    QFETCH(QString, notice);
    const QString folder = dir_.filePath(QStringLiteral("there-%1").arg(++files_));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)) == 0);
    auto opened = PanelLibrary::Open(*ParseLibraryLocation(folder + "/library.sqlite").location);
    QVERIFY2(opened.Ok(), qPrintable(opened.error));
    // Whatever notice is given, a folder that already existed keeps its mode.
    QCOMPARE(Mode(folder), mode);
    const QString notices = (*opened.value)->Notices().join('\n');
    QVERIFY2(notice.isEmpty() ? notices.isEmpty() : notices.contains(notice), qPrintable(notices));
}

void LibraryFilesTest::plantedAndForeignFiles_data()
{
    QTest::addColumn<bool>("empty");     // a file put there, not a library made by the tool
    QTest::addColumn<QString>("which");  // the library, or a journal beside it
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foreign");   // owned by the user nobody
    QTest::addColumn<QString>("outcome");  // the refusal, or the notice ("" for none)
    QTest::addColumn<int>("modeAfter");
    // %1 is filled with the mode found, such as "0640".
    const QString madePrivate = QStringLiteral("could be read or written by other users (mode %1); it is now private to "
                                               "you (mode 0600)");
    QTest::newRow("an empty file open to all") << true << "" << 0666 << false << madePrivate.arg("0666") << 0600;
    QTest::newRow("a library its group may read") << false << "" << 0640 << false << madePrivate.arg("0640") << 0600;
    QTest::newRow("a journal others may read") << false << "-shm" << 0644 << false << madePrivate.arg("0644") << 0600;
    // A journal left read-only is made 0600 with no notice, since others could not read it.
    QTest::newRow("a journal left read-only") << false << "-shm" << 0400 << false << "" << 0600;
    QTest::newRow("another user's library") << false << "" << 0600 << true << "belongs to another user (nobody)" << 0600;
    // A foreign file is refused without being touched, so it keeps its 0666 mode.
    QTest::newRow("another user's empty file open to all") << true << "" << 0666 << true << "belongs to another user"
                                                           << 0666;
    QTest::newRow("another user's log beside it") << false << "-wal" << 0600 << true << "-wal beside the library is not yours"
                                                  << 0600;
}

void LibraryFilesTest::plantedAndForeignFiles()
{
    QFETCH(bool, empty);
    QFETCH(QString, which);
    QFETCH(int, mode);
    QFETCH(bool, foreign);
    QFETCH(QString, outcome);
    QFETCH(int, modeAfter);
    if (foreign && !IsRoot()) QSKIP("giving a file to another user needs root (CI runs the tests as root)");
    const QString path = dir_.filePath(QStringLiteral("planted-%1/library.sqlite").arg(++files_));
    const LibraryLocation location = *ParseLibraryLocation(path).location;
    // An empty file stands in for a file someone planted. Otherwise a real library with one
    // snapshot is made.
    if (empty) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        auto made = PanelLibrary::Open(location);
        QVERIFY2(made.Ok() && Store(**made.value, 1).Ok(), qPrintable(made.error));
    }
    const QString planted = path + which;
    // A journal is created only if the library did not already leave one there.
    if (!QFile::exists(planted)) {
        QFile file(planted);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(::chmod(QFile::encodeName(planted).constData(), static_cast<mode_t>(mode)) == 0);
    if (foreign) GiveToNobody(planted);

    auto opened = PanelLibrary::Open(location);
    // The mode is checked before the outcome, so a refused foreign file is shown to be left
    // unchanged.
    QCOMPARE(Mode(planted), modeAfter);
    if (foreign) {
        QVERIFY(!opened.Ok());
        QVERIFY2(opened.error.contains(outcome) && opened.error.contains("not used"), qPrintable(opened.error));
        return;
    }
    QVERIFY2(opened.Ok(), qPrintable(opened.error));
    const QString notices = (*opened.value)->Notices().join('\n');
    // The notice must start with the full path of the file it is about.
    QVERIFY2(outcome.isEmpty() ? notices.isEmpty() : notices.contains(planted + " " + outcome), qPrintable(notices));
    // Storing again at minute 2 shows the library still works after its modes were changed.
    const auto stored = Store(**opened.value, 2);
    QVERIFY2(stored.Ok(), qPrintable(stored.error));
    // Closing the library first makes the next Open a fresh opening of the same files.
    opened.value->reset();
    // Said once: the next opening has nothing to tell.
    QCOMPARE((*PanelLibrary::Open(location).value)->Notices(), QStringList());
}

// Each step runs in a process of its own, as the user nobody when the test
// runs as root; between steps the library's modes change as a user would
// change them.
void LibraryFilesTest::aReadOnlySpellEndsWhenTheModeIsMended()
{
    // setpriv is needed only when running as root, to drop to nobody.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (IsRoot() && setpriv.isEmpty()) QSKIP("setpriv (util-linux) is needed to run a step as another user");
    // Mode 0711 lets nobody pass through the temporary folder to reach "spell" without being able
    // to list it.
    QVERIFY(::chmod(QFile::encodeName(dir_.path()).constData(), 0711) == 0);
    const QString folder = dir_.filePath(QStringLiteral("spell"));
    QVERIFY(QDir().mkdir(folder));
    // The folder belongs to the user who runs the helper, so that user can create the library in
    // it.
    if (IsRoot()) GiveToNobody(folder);
    const QString path = folder + "/library.sqlite";

    struct Step {
        const char* change;  // what the user does first: "PATH MODE"
        const char* action;
        QStringList output;  // the lines it prints start with these
    };
    // For example, after "library 0400" a list still shows panels 1 but warns it cannot store, the
    // next store is refused, and "library 0600" lets store reach @2.
    const std::vector<Step> steps{
        {"", "store", {"stored @1"}},
        {"library 0400", "list", {"panels 1", "not writable: the library cannot keep a snapshot"}},
        {"", "store", {"not stored: the snapshot of panel 31 was not stored"}},
        {"library 0600", "store", {"stored @2"}},
        {"folder 0500", "list", {"panels 1", "not writable: the library cannot keep a snapshot"}},
        {"folder 0700", "store", {"stored @3"}},
        // An empty file cannot become a library while it cannot be written.
        {"empty 0400", "list", {"not opened: the library"}},
    };
    for (const Step& step : steps) {
        const QStringList change = QString::fromLatin1(step.change).split(' ', Qt::SkipEmptyParts);
        // An "empty" step works on its own file, leaving the real library as the earlier steps
        // left it.
        const QString library = change.value(0) == "empty" ? folder + "/empty.sqlite" : path;
        if (change.value(0) == "empty") {
            QFile file(library);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (IsRoot()) GiveToNobody(library);
        }
        if (!change.isEmpty()) {
            const QString target = change[0] == "folder" ? folder : library;
            // Base 8 makes "0400" mean octal 0400, not four hundred.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(change[1].toInt(nullptr, 8))) == 0);
        }
        QProcess helper;
        const QStringList arguments{QStringLiteral(LIBRARY_USER_HELPER), QString::fromLatin1(step.action), library};
        if (IsRoot()) {
            // setpriv sets both the real and the effective ids to nobody and nogroup and clears
            // extra groups, because root would ignore the modes under test.
            helper.start(setpriv, QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + arguments);
        } else {
            helper.start(arguments[0], arguments.mid(1));
        }
        // Each helper gets up to 60 seconds to finish.
        QVERIFY(helper.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // said holds the change, the action, the output and stderr, so a failed check shows
        // everything the helper printed.
        const QString said = QStringLiteral("after \"%1\", %2: %3%4")
                                 .arg(step.change, step.action, lines.join(" | "), QString::fromUtf8(helper.readAllStandardError()));
        // The line count must match exactly, and each line must start with the expected text.
        QVERIFY2(lines.size() == step.output.size(), qPrintable(said));
        for (qsizetype i = 0; i < lines.size(); ++i) QVERIFY2(lines[i].startsWith(step.output[i]), qPrintable(said));
        // For the read-only, empty and folder steps, the last line must also name the cause.
        if (QString::fromLatin1(step.change).startsWith("library 04")) {
            QVERIFY2(lines.last().contains("is read-only (mode 0400)"), qPrintable(said));
        }
        if (QString::fromLatin1(step.change).startsWith("empty")) {
            QVERIFY2(lines.last().contains("is empty and cannot be written"), qPrintable(said));
        }
        if (QString::fromLatin1(step.change).startsWith("folder 05")) {
            QVERIFY2(lines.last().contains("the folder " + folder + " of the library cannot be written"), qPrintable(said));
        }
    }
}

void LibraryFilesTest::aFullDiskIsCalledFull_data()
{
    QTest::addColumn<qint64>("left");  // bytes left free on the disk
    QTest::addColumn<bool>("openedBefore");  // filled up while the library is open
    QTest::newRow("no room at all") << qint64{0} << false;
    // 32 KiB is left free, enough to create the library file but not its shared memory.
    QTest::newRow("room for the file, not its shared memory") << qint64{32 * 1024} << false;
    QTest::newRow("filled up while open") << qint64{0} << true;
}

// A small memory disk, filled up: needs root and the right to mount.
void LibraryFilesTest::aFullDiskIsCalledFull()
{
    QFETCH(qint64, left);
    QFETCH(bool, openedBefore);
    if (!IsRoot()) QSKIP("mounting a small disk needs root (CI runs the tests as root)");
    const QString disk = dir_.filePath(QStringLiteral("disk-%1").arg(++files_));
    QVERIFY(QDir().mkdir(disk));
    const QByteArray where = QFile::encodeName(disk);
    // A 256 KiB tmpfs keeps the fill quick. The test is skipped, not failed, where mounting is not
    // allowed.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") != 0) {
        QSKIP(qPrintable(QStringLiteral("cannot mount a small disk here: %1").arg(std::strerror(errno))));
    }
    // MNT_DETACH unmounts even while the library still holds files open on the disk.
    const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
    const LibraryLocation location = *ParseLibraryLocation(disk + "/library.sqlite").location;
    auto before = openedBefore ? PanelLibrary::Open(location) : LibraryResult<std::unique_ptr<PanelLibrary>>{};
    QVERIFY2(!openedBefore || before.Ok(), qPrintable(before.error));
    struct statvfs space {};
    QVERIFY(::statvfs(where.constData(), &space) == 0);
    // Free space is f_bavail blocks of f_frsize bytes each, which is the space a non-root writer
    // could use.
    const qint64 free = static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
    {
        QFile filler(disk + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Writes free - left zero bytes. When left is 0, the disk is filled completely. Leaving
        // the scope closes the filler before the library is tried.
        filler.write(QByteArray(free - left, '\0'));
    }
    // When the library was opened before the disk filled, the error comes from storing into it.
    // Otherwise it comes from opening it.
    const QString error = openedBefore ? Store(**before.value, 1).error : PanelLibrary::Open(location).error;
    // The message must say that the disk is full and tell the user to free some space.
    QVERIFY2(error.contains("disk") && error.contains("is full") && error.contains("free some space"), qPrintable(error));
}

QTEST_GUILESS_MAIN(LibraryFilesTest)
#include "library_files_test.moc"
