/*
 * Builds the application for tests inside a temporary directory. The constructor makes a port
 * folder and a device root there, AddPanel pins software panels into that catalogue, and Start
 * builds the application on the harness's dialogs, catalogue and clock. StartConnected chains
 * these steps with opening the port through the menu and waiting for identification. Find and
 * Action fail the test when no object has the name. Ports must be registered before Start to be
 * listed, and teardown removes the tool before the panels.
 */
#include "tool_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTest>

#include "core/firmware/image_builder.h"
#include "support/image_plan.h"
#include "support/test_files.h"
#include "ui/firmware/form_atualizacao.h"

ToolHarness::ToolHarness()
{
    // dir_ is declared before ports_, so it already exists here; only the device root is created,
    // and the port folder path matches what PortFolder() returns.
    const std::filesystem::path root = dir_.path().toStdString();
    std::filesystem::create_directories(root / "dev");
    ports_ = std::make_unique<SystemPortCatalogue>(SystemPortCatalogue::Options{root / "ports", root / "dev"});
}

ToolHarness::~ToolHarness()
{
    // The tool first (its port is open on a panel's terminal), then the panels.
    app_.reset();
    panels_.clear();
    // Checked last, once the tool and panels are gone.
    dialogs.FailOnUnseenBoxes();
}

PanelHost& ToolHarness::AddPanel(int comNumber, const VirtualPanel::Options& options)
{
    panels_.push_back(std::make_unique<PanelHost>(options));
    PanelHost& panel = *panels_.back();
    // qFail does not abort, so the unpinned panel is still returned, and panels_ keeps owning it.
    if (!panel.Ok()) {
        QTest::qFail(qPrintable(QStringLiteral("panel not started: %1").arg(panel.Error())), __FILE__, __LINE__);
        return panel;
    }
    // Pinned in memory, unlike AddBogusPort, which registers through the port folder on disk.
    ports_->PinInMemory(comNumber, panel.DevicePath().toStdString());
    return panel;
}

void ToolHarness::AddBogusPort(int comNumber)
{
    if (!RegisterPort(PortFolder(), comNumber, "/dev/null")) {
        QTest::qFail("bogus port not registered", __FILE__, __LINE__);
    }
}

TFormPrincipal& ToolHarness::Start(Application::Options options)
{
    // Tests keep the software panel fast, and never use the user's own library.
    options.pacedDemo = false;
    // An empty library becomes <temporary dir>/library.sqlite, fresh for each harness.
    if (options.library.isEmpty()) options.library = QString::fromStdString((std::filesystem::path(dir_.path().toStdString()) / "library.sqlite").string());
    app_ = std::make_unique<Application>(Application::Seams{dialogs, *ports_, clock}, options);
    return app_->MainWindow();
}

PanelHost& ToolHarness::StartConnected(const VirtualPanel::Options& options)
{
    // Added before Start so COM3 is listed when the tool builds its port list.
    PanelHost& panel = AddPanel(3, options);
    Start();
    if (!OpenPort()) QTest::qFail("port not opened", __FILE__, __LINE__);
    // Stopped before waiting, so no tick can disturb the identification the test then relies on.
    StopPollingTimer();
    if (!QTest::qWaitFor([this] { return Session().IsEquipmentConnected(); }, 3000)) {
        QTest::qFail("panel not identified", __FILE__, __LINE__);
    }
    return panel;
}

void ToolHarness::Click(const QString& objectName) const
{
    if (auto* button = Find<QAbstractButton>(objectName)) button->click();
}

bool ToolHarness::WaitForStatus(const QString& text, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return StatusLine()->text() == text; }, timeoutMs);
}

bool ToolHarness::InEditState(int tab) const
{
    const bool write = Find<QPushButton>(QStringLiteral("BtnGravar%1").arg(tab))->isEnabled();
    const bool edit = Find<QPushButton>(QStringLiteral("BtnEditar%1").arg(tab))->isEnabled();
    // The test is failed, but write is still returned to the caller.
    if (write == edit) QTest::qFail("edit and write buttons enabled alike", __FILE__, __LINE__);
    return write;
}

QString ToolHarness::StatusPanel(int index) const
{
    auto* panel = app_->MainWindow().statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel%1").arg(index));
    // A readable placeholder makes a text comparison fail instead of dereferencing null.
    return panel ? panel->text() : QStringLiteral("<no panel>");
}

QLabel* ToolHarness::StatusLine() const { return Find<QLabel>(QStringLiteral("LabelStatusCmd")); }

bool ToolHarness::OpenPort()
{
    Trigger("MenuSerialAbrir");
    // A network port opens on later turns of the event loop.
    if (!QTest::qWaitFor([this] { return !app_->Session().IsPortOpening(); }, 10000)) return false;
    return app_->Session().IsPortOpen();
}

void ToolHarness::StopPollingTimer()
{
    if (auto* timer = app_->MainWindow().findChild<QTimer*>(QStringLiteral("TimerPolling"))) timer->stop();
}

std::filesystem::path ToolHarness::PortFolder() const { return std::filesystem::path(dir_.path().toStdString()) / "ports"; }

QAction* ToolHarness::Action(const char* objectName) const
{
    auto* action = app_->MainWindow().findChild<QAction*>(QString::fromLatin1(objectName));
    if (!action) QTest::qFail(qPrintable(QStringLiteral("no menu item %1").arg(objectName)), __FILE__, __LINE__);
    return action;
}

void ToolHarness::Trigger(const char* objectName) const
{
    if (QAction* action = Action(objectName)) action->trigger();
}

void DrainEvents(int rounds)
{
    // No sleeping: each round handles only what is already queued, and zero rounds does nothing.
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitForCommand(const VirtualPanel& panel, std::uint8_t command, std::size_t count, int timeoutMs)
{
    // At least count frames, so extra frames of the same command still satisfy it.
    return QTest::qWaitFor([&] { return panel.CommandCount(command) >= count; }, timeoutMs);
}

bool LoadFirmwareImage(ToolHarness& tool, const QString& path)
{
    tool.Trigger("Atualizaodefirmware1");
    if (WriteImage(path, ImageFileBytes(Plan(3, 51))).isEmpty()) return false;
    // The path is queued in the recorded dialogs before Button4 is clicked, so the choice can take
    // it.
    tool.dialogs.files.push_back(path);
    tool.App().FirmwareWindow().findChild<QPushButton*>("Button4")->click();
    return true;
}
