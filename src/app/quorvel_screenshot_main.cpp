// quorvel-screenshot FILE.png: the main window as a software centre shows
// it, drawn without a display (the offscreen platform) for the package's
// AppStream metadata. The demo panel is opened, identified and its first
// tab read, so the picture shows a tool at work, not an empty form.
//
// Nothing of the machine leaks into the picture, and nothing of the picture
// into the machine: an empty device folder and port folder (the demo panel
// is COM1), a library of its own in a temporary folder, and the clock at
// SOURCE_DATE_EPOCH when set, so the same sources draw the same window.
// Exit status: 0 written, 1 the window did not come up or the file could
// not be written, 2 usage.
//
//   quorvel-screenshot [--lang pt_BR|es|en] [--size WxH] [--window W] FILE.png
// draws the window W (main, firmware, enrolment, debug, library) in that
// language, the main window sized WxH first: how the texts fit a small
// screen is seen before a user does.

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/application.h"
#include "app/language.h"
#include "ports/port_catalogue.h"
#include "session/clock.h"
#include "session/panel_session.h"
#include "ui/common/dialogs.h"
#include "ui/main/form_principal.h"
#include "ui/diagnostics/form_debug.h"
#include "ui/firmware/form_atualizacao.h"
#include "ui/library/library_window.h"
#include "ui/rf/form_cadastro.h"

namespace {

// No box may open on a machine without a user: every message goes to
// standard error, and an error fails the picture.
class ConsoleDialogs final : public Dialogs {
public:
    void Error(QWidget*, const QString& text) override { Fail(text); }
    void Information(QWidget*, const QString& text) override { Say(text); }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Say(text);
        return false;
    }
    void ErrorReport(QWidget*, const QString& text) override { Fail(text); }
    void ShowModal(QDialog&) override {}
    void Show(QDialog&) override {}
    QString SaveFileName(QWidget*, const QString&) override { return {}; }
    QString OpenFile(QWidget*, const QString&) override { return {}; }
    bool failed = false;

private:
    static void Say(const QString& text) { std::fprintf(stderr, "quorvel-screenshot: %s\n", qPrintable(text)); }
    void Fail(const QString& text)
    {
        Say(text);
        failed = true;
    }
};

class PinnedClock final : public Clock {
public:
    explicit PinnedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime Now() const override { return now_.isValid() ? now_ : QDateTime::currentDateTime(); }

private:
    QDateTime now_;
};

QDateTime SourceDate()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    return ok ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

// Runs the event loop until done() holds, at most timeoutMs.
bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

QPushButton* VisibleReadButton(const TFormPrincipal& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->objectName().startsWith(QLatin1String("BtnLer")) && button->isVisible()) return button;
    }
    return nullptr;
}

struct Request {
    QString output;
    QString window = QStringLiteral("main");
    QSize size;
};

// The file and the options, or nothing for a command line it does not take.
std::optional<Request> ReadRequest(const QStringList& arguments)
{
    Request request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--window") || argument == QLatin1String("--size")) {
            if (++i >= arguments.size()) return std::nullopt;
            if (argument == QLatin1String("--window")) {
                request.window = arguments[i];
                continue;
            }
            const QStringList sides = arguments[i].split(QLatin1Char('x'));
            bool wide = false, high = false;
            if (sides.size() == 2) request.size = QSize(sides[0].toInt(&wide), sides[1].toInt(&high));
            if (!wide || !high || request.size.isEmpty()) return std::nullopt;
        } else if (argument.startsWith(QLatin1String("--")) || !request.output.isEmpty()) {
            return std::nullopt;
        } else {
            request.output = argument;
        }
    }
    if (request.output.isEmpty()) return std::nullopt;
    return request;
}

// The window asked for, shown modeless so that nothing waits on it.
QWidget* ShownWindow(Application& application, const QString& name)
{
    QWidget* window = nullptr;
    if (name == QLatin1String("main")) return &application.MainWindow();
    if (name == QLatin1String("firmware")) window = &application.FirmwareWindow();
    if (name == QLatin1String("enrolment")) window = &application.EnrolmentWindow();
    if (name == QLatin1String("debug")) window = &application.DiagnosticWindow();
    if (name == QLatin1String("library")) window = &application.LibraryWindow();
    if (window != nullptr) window->show();
    return window;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    const LanguageArgument languageArgument = FindLanguageArgument(QApplication::arguments().mid(1));
    const LanguageChoice language = ChooseLanguage(languageArgument);
    const std::optional<Request> request = ReadRequest(WithoutLanguageArgument(QApplication::arguments().mid(1)));
    if (!request || language.refused) {
        std::fputs("usage: quorvel-screenshot [--lang pt_BR|es|en] [--size WxH] "
                   "[--window main|firmware|enrolment|debug|library] FILE.png\n",
                   stderr);
        return 2;
    }
    ApplyLanguage(app, language.language);
    const QString output = request->output;

    QTemporaryDir machine;
    if (!machine.isValid()) {
        std::fprintf(stderr, "quorvel-screenshot: no temporary folder: %s\n", qPrintable(machine.errorString()));
        return 1;
    }
    ConsoleDialogs dialogs;
    SystemPortCatalogue ports({.portFolder = machine.filePath(QStringLiteral("ports")).toStdString(),
                               .deviceRoot = machine.filePath(QStringLiteral("dev")).toStdString()});
    PinnedClock clock(SourceDate());
    Application application({dialogs, ports, clock},
                            {.demo = true,
                             .pacedDemo = false,
                             .library = machine.filePath(QStringLiteral("library.sqlite")),
                             .language = LanguageCode(language.language)});
    TFormPrincipal& window = application.MainWindow();
    if (request->size.isValid()) window.resize(request->size);
    window.show();

    PanelSession& session = application.Session();
    if (!RunUntil([&] { return dialogs.failed || session.IsEquipmentConnected(); }, 10000) || dialogs.failed) {
        std::fputs("quorvel-screenshot: the demo panel did not answer\n", stderr);
        return 1;
    }
    auto* status = window.findChild<QLabel*>(QStringLiteral("LabelStatusCmd"));
    QPushButton* read = VisibleReadButton(window);
    if (status == nullptr || read == nullptr) {
        std::fputs("quorvel-screenshot: the window has no status line or no read button\n", stderr);
        return 1;
    }
    status->clear();
    read->click();
    if (!RunUntil([&] { return dialogs.failed || !status->text().isEmpty(); }, 10000) || dialogs.failed) {
        std::fputs("quorvel-screenshot: the first tab was not read\n", stderr);
        return 1;
    }

    QWidget* shown = ShownWindow(application, request->window);
    if (shown == nullptr) {
        std::fprintf(stderr, "quorvel-screenshot: no window %s\n", qPrintable(request->window));
        return 2;
    }
    // A secondary window settles its layout once it has been shown.
    RunUntil([] { return false; }, 300);

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !shown->grab().save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "quorvel-screenshot: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
