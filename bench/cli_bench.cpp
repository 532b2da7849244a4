// Full backup and full restore of a model-51 panel with the command-line
// tool, against the software panel on a pseudo-terminal (no baud limit), and
// the time those exchanges would take on the wire at 115200 bit/s.
//   cli_bench [rounds]   (default 20)
// The panel runs on a thread of its own, as a real panel runs on its own
// hardware, so the tool's thread holds the tool's work alone: its processor
// time over the wire time is the tool's share, which must stay small since
// the tool waits for each answer and never sleeps. Opening the port and
// identifying the panel are measured apart (identify: as a script's go, the
// panel noted as recorded within the minute; and with the library read, as
// in a backup or a restore) and the latter set aside for the share of the
// block exchanges. The library's part of a backup (opening it,
// storing the snapshot, closing it) is told apart: a backup with
// --no-library is measured too, and the library's steps one by one.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/panel_host.h"
#include "cli_rig.h"
#include "cli/cli_tool.h"
#include "library/backup_file.h"
#include "library/panel_library.h"
#include "ports/port_catalogue.h"
#include "session/clock.h"

namespace {

struct Figures {
    double seconds = 0;     // wall time
    double toolSeconds = 0;  // processor time of the tool's thread
    std::size_t bytes = 0;  // both ways, whole frames
};

void Report(const char* what, const Figures& figures, const Figures& identify, int rounds)
{
    const double n = rounds;
    const double wire = WireSeconds(figures.bytes) / n;
    // Opening the port and identifying the panel cost the same in every
    // command; what remains is the block exchanges themselves.
    const double exchangeTool = (figures.toolSeconds - identify.toolSeconds) / n;
    const double exchangeWire = WireSeconds(figures.bytes - identify.bytes) / n;
    std::printf("%-8s %6.2f ms per run over the pty, tool %6.2f ms, %4zu bytes, %6.2f ms at 115200: "
                "tool's share %5.1f %% in all, %5.1f %% of the block exchanges\n",
                what, figures.seconds / n * 1e3, figures.toolSeconds / n * 1e3,
                figures.bytes / static_cast<std::size_t>(rounds), wire * 1e3, 100.0 * figures.toolSeconds / n / wire,
                100.0 * exchangeTool / exchangeWire);
}

// The library's part of a backup taken step by step, as the command-line
// tool takes it: opened and checked writable, the panel's last sighting
// read, the snapshot stored, closed. Seconds of the thread's time each.
struct LibrarySteps {
    double open = 0;
    double store = 0;
    double close = 0;
};

bool MeasureLibrary(const QString& path, const PanelBackup& backup, int rounds, LibrarySteps& steps)
{
    const LocationParse location = ParseLibraryLocation(path);
    if (!location.location) return false;
    for (int round = 0; round < rounds; ++round) {
        const double start = ThreadSeconds();
        auto opened = PanelLibrary::Open(*location.location);
        if (!opened.Ok() || !(*opened.value)->CheckWritable().Ok()) return false;
        PanelLibrary& library = **opened.value;
        if (!library.LastSighting(backup.panel.serial).Ok()) return false;
        const double open = ThreadSeconds();
        const QDateTime now = QDateTime::currentDateTime();
        if (!library.StoreSnapshot(backup, MakeSnapshotMeta(QStringLiteral("bench"), SnapshotReason::Manual, {}, now)).Ok()) {
            return false;
        }
        const double stored = ThreadSeconds();
        opened.value.reset();
        const double closed = ThreadSeconds();
        steps.open += open - start;
        steps.store += stored - open;
        steps.close += closed - stored;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    CliRig rig;
    if (!rig.Ok()) return 1;
    QTemporaryDir& dir = rig.Dir();
    SystemPortCatalogue& ports = rig.Ports();
    PanelThread& panelThread = rig.Panel();
    PanelHost& host = panelThread.Host();
    ports.PinInMemory(3, host.DevicePath().toStdString());
    VirtualPanel& panel = host.Panel();
    std::atomic<std::size_t> bytes = 0;
    panelThread.Run([&] {
        panel.SetFrameObserver([&bytes](VirtualPanel::Direction, const std::vector<uint8_t>& frame) {
            bytes += frame.size();
        });
    });

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    SystemClock clock;
    CliEnvironment environment{ports, clock, outStream, errStream, false};
    environment.defaultLibrary = dir.filePath("library.sqlite");
    // As the program notes them, in a runtime folder of the bench's own, in
    // memory as a desktop session's ($XDG_RUNTIME_DIR) is, where there is one.
    QTemporaryDir runtime(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/cli_bench-XXXXXX") : dir.filePath("run"));
    if (!runtime.isValid()) return 1;
    environment.sightingNotes = std::filesystem::path(runtime.path().toStdString()) / "seen";
    const QString file = dir.filePath("panel.json");
    const std::vector<uint8_t> writable{1, 2, 3, 6, 17, 23, 24, 25, 26, 38, 39, 40, 41, 42};
    std::vector<std::vector<uint8_t>> original;
    panelThread.Run([&] {
        for (uint8_t id : writable) original.push_back(*panel.Block(id));
    });

    Figures backup;
    Figures bare;  // backups with --no-library
    Figures restore;
    const auto Measure = [&](const QStringList& arguments, Figures& figures) {
        bytes = 0;
        QElapsedTimer timer;
        timer.start();
        const double toolStart = ThreadSeconds();
        if (RunCli(arguments, environment) != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(arguments.front()), qPrintable(err));
            return false;
        }
        figures.toolSeconds += ThreadSeconds() - toolStart;
        figures.seconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
        figures.bytes += bytes;
        return true;
    };
    for (int round = 0; round < rounds; ++round) {
        if (!Measure({"backup", "--port", "COM3", file}, backup)) return 1;
        if (!Measure({"backup", "--port", "COM3", dir.filePath("bare.json"), "--no-library"}, bare)) return 1;
        // Every writable block differs from the file: the restore writes them all.
        panelThread.Run([&] {
            for (std::vector<uint8_t> block : original) {
                block.back() ^= 1;
                panel.SetBlock(block);
            }
        });
        if (!Measure({"restore", "--port", "COM3", file}, restore)) return 1;
    }
    // As a script's identifications go: the panel noted as recorded within
    // the minute by the commands before, so the library is not opened.
    Figures identify;
    for (int round = 0; round < rounds; ++round) {
        if (!Measure({"identify", "--port", "COM3"}, identify)) return 1;
    }
    // With nothing noted: the library opened and the panel's record read, as
    // in a backup or a restore, whose identification is set aside with this.
    Figures identifyRead;
    const std::filesystem::path notes = environment.sightingNotes;
    environment.sightingNotes.clear();
    for (int round = 0; round < rounds; ++round) {
        if (!Measure({"identify", "--port", "COM3"}, identifyRead)) return 1;
    }
    environment.sightingNotes = notes;
    std::printf("identify %6.2f ms per run over the pty, tool %6.2f ms (port opened and closed), %zu bytes\n",
                identify.seconds / rounds * 1e3, identify.toolSeconds / rounds * 1e3,
                identify.bytes / static_cast<std::size_t>(rounds));
    std::printf("identify, the library read: %6.2f ms per run over the pty, tool %6.2f ms\n",
                identifyRead.seconds / rounds * 1e3, identifyRead.toolSeconds / rounds * 1e3);
    Report("backup", backup, identifyRead, rounds);
    Report("restore", restore, identifyRead, rounds);
    Report("backup --no-library", bare, identify, rounds);
    // What keeping the snapshot adds to a backup, against the same wire time.
    const double wire = WireSeconds(backup.bytes) / rounds;
    const double library = (backup.toolSeconds - bare.toolSeconds) / rounds;
    std::printf("library  %6.2f ms of a backup's tool time, %5.1f %% of its wire time\n", library * 1e3,
                100.0 * library / wire);
    const BackupFileRead saved = ReadBackupFile(file);
    LibrarySteps steps;
    if (!saved.backup || !MeasureLibrary(environment.defaultLibrary, *saved.backup, rounds, steps)) {
        std::fprintf(stderr, "the library's steps failed\n");
        return 1;
    }
    std::printf("library steps: open %6.3f ms, store %6.3f ms, close %6.3f ms\n", steps.open / rounds * 1e3,
                steps.store / rounds * 1e3, steps.close / rounds * 1e3);
    return 0;
}
