#pragma once
// The command-line tool run in-process against software panels on
// pseudo-terminals: ports in a temporary folder, panels pinned in memory,
// a fixed clock, the tool's output captured. The tool speaks English here,
// as the expectations do; cli_language_test runs the program in each
// language.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QIODevice>
#include <QTextStream>

#include <functional>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/language.h"
#include "app/panel_host.h"
#include "cli/cli_tool.h"
#include "ports/port_catalogue.h"
#include "session/clock.h"
#include "support/test_files.h"

namespace cli_test {

// Fixed unless a test moves it.
class FixedClock final : public Clock {
public:
    QDateTime Now() const override { return now; }
    QDateTime now{QDate(2026, 12, 10), QTime(4, 5, 6, 789)};
};


// Standard output kept as text, each piece also handed to a hook.
class OutputTap : public QIODevice {
public:
    OutputTap(QString& text, std::function<void(const QString&)> hook) : text_(text), hook_(std::move(hook)) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const QString piece = QString::fromUtf8(data, size);
        text_ += piece;
        if (hook_) hook_(piece);
        return size;
    }

private:
    QString& text_;
    std::function<void(const QString&)> hook_;
};

class CliBench {
public:
    CliBench()
    {
        // Once for the process, before any text is made; never removed.
        static const std::vector<QTranslator*> english =
            ApplyLanguage(*QCoreApplication::instance(), Language::English);
        const std::filesystem::path root = dir_.path().toStdString();
        std::filesystem::create_directories(root / "dev");
        ports_ = std::make_unique<SystemPortCatalogue>(SystemPortCatalogue::Options{root / "ports", root / "dev"});
    }
    ~CliBench() { panels_.clear(); }

    VirtualPanel& AddPanel(int comNumber, std::uint8_t model = 51) { return AddPanel(comNumber, {.model = model}); }
    VirtualPanel& AddPanel(int comNumber, const VirtualPanel::Options& options)
    {
        panels_.push_back(std::make_unique<PanelHost>(options));
        ports_->PinInMemory(comNumber, panels_.back()->DevicePath().toStdString());
        return panels_.back()->Panel();
    }
    // The host of the panel added last, to unplug it.
    PanelHost& LastHost() { return *panels_.back(); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // The panel library the tool uses, in a folder of its own so that the
    // files a command writes stand alone in Path().
    QString LibraryPath() const { return libraryDir_.filePath("library.sqlite"); }
    QString LibraryFolder() const { return libraryDir_.path(); }
    // The time the tool's clock says from now on.
    void SetTime(const QDateTime& time) { clock_.now = time; }
    // The tool notes the panels seen between commands, as the program does.
    void NoteSightings() { notes_ = std::filesystem::path(dir_.path().toStdString()) / "run" / "seen"; }

    int Run(const QStringList& arguments, int answerTimeoutMs = 1000)
    {
        out.clear();
        err.clear();
        // Standard output through a device of the test's when it hooks what
        // the command prints: a moment a panel's frames cannot mark.
        OutputTap tap(out, onOutput);
        if (onOutput) tap.open(QIODevice::WriteOnly);
        QTextStream outStream(&out);
        if (onOutput) outStream.setDevice(&tap);
        QTextStream errStream(&err);
        // The update's second is short, and its stall limit outlasts the
        // panel's own second, which paces its first packet request. The
        // enrolment's and the status polling's ticks are short too.
        CliEnvironment environment{*ports_, clock_, outStream, errStream, false, answerTimeoutMs, 100, 2500,
                                    LibraryPath(), enrolTickMs, 20, notes_};
        return RunCli(arguments, environment);
    }

    QString out;
    QString err;
    // Called with each piece of standard output as the command flushes it.
    std::function<void(const QString&)> onOutput;
    // The enrolment's tick: a panel in another process ticks in real
    // seconds, and the enrolment must wait as long as the window does.
    int enrolTickMs = 5;

private:
    QTemporaryDir dir_;
    QTemporaryDir libraryDir_;
    FixedClock clock_;
    std::filesystem::path notes_;
    std::unique_ptr<SystemPortCatalogue> ports_;
    std::vector<std::unique_ptr<PanelHost>> panels_;
};

// Three writable blocks of a model 51 panel set apart from its defaults, so
// a restore of a backup taken before writes blocks 2, 26 and 42, in order.
inline void DivergeThreeBlocks(VirtualPanel& panel)
{
    panel.SetBlock({2, 0x00, 0x3C, 0x00, 0x3C});
    panel.SetBlock({26, 1});
    panel.SetBlock({42, 0x7F, 0x3A});
}

constexpr int kDone = 0, kPanelFailed = 1, kUsage = 2, kPortError = 3, kBadFile = 4;

}  // namespace cli_test
