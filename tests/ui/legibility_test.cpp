// What an installer reads on site: values in disabled controls, every tab
// of a notebook wider than its window, the port in the status bar and the
// titles of the message boxes.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "tool_harness.h"
#include "ui/common/dialogs.h"
#include "ui/common/readable_palette.h"
#include "ui/diagnostics/form_debug.h"

namespace {

// The least contrast ratio accepted between disabled text and its background; ContrastRatio's
// result is compared to it as ratio:1.
constexpr double kReadable = 4.5;

// Every tab the bar shows is whole, inside the bar, clear of the corner
// arrows, and the selected one is among them.
void CheckWholeTabs(QTabWidget* tabs, const QString& context)
{
    QTabBar* bar = tabs->tabBar();
    const QWidget* corner = tabs->cornerWidget(Qt::TopRightCorner);
    // When the corner widget is visible, tabs must end left of its left edge so none sits under
    // the scroll arrows; otherwise the tab widget's own width is the limit.
    const int limit = corner && corner->isVisible() ? corner->geometry().left() : tabs->width();
    // Checked before the loop because the loop skips hidden tabs, so a selected tab the bar had
    // scrolled out of view would otherwise pass.
    QVERIFY2(bar->isTabVisible(tabs->currentIndex()), qPrintable(context));
    for (int i = 0; i < tabs->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect rect = bar->tabRect(i);
        const QString where = QStringLiteral("%1, tab %2 \"%3\"").arg(context).arg(i).arg(bar->tabText(i));
        QVERIFY2(rect.left() >= 0 && rect.right() < bar->width(), qPrintable(where));
        // The tab's right edge is mapped into the tab widget's coordinates because both limit
        // values are in that system.
        QVERIFY2(bar->mapTo(tabs, rect.topRight()).x() < limit, qPrintable(where));
        // Strictly wider than the caption's advance: a tab no wider than its text has cut or
        // elided the caption.
        QVERIFY2(rect.width() > bar->fontMetrics().horizontalAdvance(bar->tabText(i)), qPrintable(where));
    }
}

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT
private slots:
    void disabledValuesStayReadable();
    void everyTabCanBeReachedAndShowsWhole();
    void thePortPanelShowsTheLongestPortWhole();
    void likeControlsAreLaidOutAlike();
    void messageBoxesShowTheirWholeTitle();
};

void LegibilityTest::disabledValuesStayReadable()
{
    ToolHarness tool;
    TFormPrincipal& window = tool.Start();
    auto* edit = tool.Find<QLineEdit>(QStringLiteral("CfgTimerMsgPolling"));
    auto* combo = tool.Find<QComboBox>(QStringLiteral("TipoAtuador1"));
    auto* radio = tool.Find<QRadioButton>(QStringLiteral("CheckBoxSirene1"));
    // The contrast cases below read the Disabled colour group, which is what these controls show
    // only while they are disabled.
    QVERIFY(!edit->isEnabled() && !combo->isEnabled() && !radio->isEnabled());

    // Each case pairs the text role and background role a control of that kind paints with, both
    // taken from its palette's Disabled group.
    const struct {
        const char* what;
        QPalette palette;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } cases[] = {
        {"edit text", edit->palette(), QPalette::Text, QPalette::Base},
        {"list text", combo->palette(), QPalette::ButtonText, QPalette::Button},
        {"typed list text", combo->palette(), QPalette::Text, QPalette::Base},
        {"radio caption", radio->palette(), QPalette::WindowText, QPalette::Window},
        {"radio mark", radio->palette(), QPalette::Text, QPalette::Base},
        {"debug window", tool.App().DiagnosticWindow().palette(), QPalette::WindowText, QPalette::Window},
    };
    for (const auto& c : cases) {
        const double ratio = ContrastRatio(c.palette.color(QPalette::Disabled, c.text),
                                           c.palette.color(QPalette::Disabled, c.background));
        // On failure the message carries the measured ratio with two decimals, for example "edit
        // text: 3.10:1".
        QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("%1: %2:1").arg(c.what).arg(ratio, 0, 'f', 2)));
    }
    // A disabled field still looks unlike an editable one.
    QVERIFY(edit->palette().color(QPalette::Disabled, QPalette::Base) !=
            edit->palette().color(QPalette::Active, QPalette::Base));
    // Only Start's effect of building the main window is needed here; the returned reference goes
    // unused.
    Q_UNUSED(window);
}

void LegibilityTest::everyTabCanBeReachedAndShowsWhole()
{
    ToolHarness tool;
    TFormPrincipal& window = tool.Start();
    window.show();
    // Tab rectangles and corner widget geometry are checked on shown windows, so each window is
    // waited for until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* main = tool.Find<QTabWidget>(QStringLiteral("PageControlPrincipal"));
    main->setCurrentIndex(3);
    auto* modem = tool.Find<QTabWidget>(QStringLiteral("PageControlModem"));
    // The Debug window's fourteen tabs, in their own window.
    QDialog& debugWindow = tool.App().DiagnosticWindow();
    debugWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&debugWindow));
    auto* debug = debugWindow.findChild<QTabWidget*>(QStringLiteral("PageControlDebug"));
    QVERIFY(debug);

    // The forward walk is followed by a backward one that ends at index 0, so the wheel and
    // keyboard checks below always start from the first tab.
    for (QTabWidget* tabs : {main, modem, debug}) {
        // Each tab in turn, forwards and back.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            CheckWholeTabs(tabs, tabs->objectName() + QStringLiteral(" at %1").arg(i));
        }
        for (int i = tabs->count() - 1; i >= 0; --i) {
            tabs->setCurrentIndex(i);
            CheckWholeTabs(tabs, tabs->objectName() + QStringLiteral(" back at %1").arg(i));
        }

        // The wheel over the bar steps one tab at a time.
        const QPoint centre = tabs->tabBar()->rect().center();
        QWheelEvent down(centre, tabs->tabBar()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs->tabBar(), &down);
        // One wheel step down (a delta of -120) from index 0 moves the selection to the next tab,
        // so 1 is expected.
        QCOMPARE(tabs->currentIndex(), 1);
        CheckWholeTabs(tabs, tabs->objectName() + QStringLiteral(" after the wheel"));

        // Ctrl+Tab and Ctrl+Shift+Tab from a control on the page.
        QWidget* inside = tabs->currentWidget();
        // The keys go to the current page rather than the bar, so Ctrl+Tab must reach the notebook
        // from a control inside it; from 1 it moves to 2, and Ctrl+Shift+Tab brings it back to 1.
        QTest::keyClick(inside, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QTest::keyClick(tabs->currentWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        // Leaves this notebook on its first tab, where the walks above had it.
        tabs->setCurrentIndex(0);
    }
}

void LegibilityTest::thePortPanelShowsTheLongestPortWhole()
{
    ToolHarness tool;
    TFormPrincipal& window = tool.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* panel = window.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    panel->setText(QStringLiteral("Porta: COM255"));
    // Lets the status bar lay out again for the longer text before its size is measured.
    QCoreApplication::processEvents();
    // The panel's rectangle in window coordinates, so its right edge can be compared with the
    // window's width.
    const QRect inWindow(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
    // Logged on every run, so a failure shows how many pixels the text lacks and how near the
    // frame is to the edge.
    qInfo("port panel: %d px of text in %d px inside its frame; frame ends %d px from the window's edge", needed,
          panel->contentsRect().width(), window.width() - 1 - inWindow.right());
    // contentsRect excludes the frame, so the text must fit inside it, not merely inside the whole
    // label.
    QVERIFY(panel->contentsRect().width() >= needed);
    // Its frame is drawn whole, clear of the window's edge.
    QVERIFY(inWindow.right() <= window.width() - 4);
}

void LegibilityTest::likeControlsAreLaidOutAlike()
{
    ToolHarness tool;
    TFormPrincipal& window = tool.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tabs = tool.Find<QTabWidget>(QStringLiteral("PageControlPrincipal"));
    // Top-left corner of a named widget in window coordinates, so widgets under different parents
    // compare in one system.
    auto left = [&](const char* name) { return tool.Find<QWidget>(QString::fromLatin1(name))->mapTo(&window, QPoint()); };

    // "Cofre": the second choice of both rows starts in one column.
    tabs->setCurrentWidget(tool.Find<QWidget>(QStringLiteral("TabSheet28")));
    QCOMPARE(left("CfgFuncaoCofreDesab").x(), left("CfgPolAtuadorCofre2").x());

    // The code cells of "Ibutton" and "Sensor temperatura" are alike.
    QCOMPARE(tool.Find<QWidget>(QStringLiteral("NumIdMoto6"))->width(), tool.Find<QWidget>(QStringLiteral("Edit8"))->width());

    // Every polarity caption of "Atuadores" stands beside its buttons.
    tabs->setCurrentWidget(tool.Find<QWidget>(QStringLiteral("TabSheet6")));
    auto* actuators = tool.Find<QTabWidget>(QStringLiteral("PageControlAtuadores"));
    const struct {
        int subPage;
        const char* first;
        const char* second;
    } pairs[] = {{1, "CheckBoxSirene1", "CheckBoxSirene2"},
                 {2, "PolaridadeAtuadorC1_T", "PolaridadeAtuadorC1_F"},
                 {3, "PolaridadeAtuadorBuzzerT", "PolaridadeAtuadorBuzzerF"}};
    for (const auto& pair : pairs) {
        actuators->setCurrentIndex(pair.subPage);
        const int pageLeft = actuators->currentWidget()->mapTo(&window, QPoint()).x();
        // The first button must start more than 60 px right of the page's left edge, leaving room
        // for a caption there.
        QVERIFY2(left(pair.first).x() > pageLeft + 60, pair.first);  // the caption is to the left
        QCOMPARE(left(pair.first).x(), left(pair.second).x());
        // The second button sits below the first in the same column.
        QVERIFY(left(pair.second).y() > left(pair.first).y());
    }
}

void LegibilityTest::messageBoxesShowTheirWholeTitle()
{
    QtDialogs dialogs;
    QWidget parent;
    // Short texts make narrow boxes; the title bar still needs its title
    // whole, with the window's icon and buttons beside it.
    const std::function<void()> shows[] = {
        [&] { dialogs.Information(&parent, QStringLiteral("Versão nova OK.")); },
        [&] { dialogs.Error(&parent, QStringLiteral("Erro.")); },
        [&] { dialogs.Question(&parent, QStringLiteral("Atenção"), QStringLiteral("Sim?")); },
    };
    for (const auto& show : shows) {
        QString title;
        int titleWidth = 0;
        int width = 0;
        // Queued before show(): show() blocks in the box's modal loop, so this zero-delay timer
        // runs inside that loop, measures the active box and closes it, letting show() return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box active, title stays empty and the check after show() fails.
            if (!box) return;
            // The title is measured in the application font for MDI subwindow title bars, made
            // bold.
            QFont font = QApplication::font("QMdiSubWindowTitleBar");
            font.setBold(true);
            title = box->windowTitle();
            titleWidth = QFontMetrics(font).horizontalAdvance(title);
            width = box->width();
            // Closing the box with done(0) ends its modal loop, whatever kind of box it is.
            box->done(0);
        });
        show();
        QVERIFY(!title.isEmpty());
        // 150 px is left for the window icon and title bar buttons; for example, a title 80 px
        // wide needs a box at least 230 px wide.
        QVERIFY2(width >= titleWidth + 150, qPrintable(QStringLiteral("%1: %2 px").arg(title).arg(width)));
    }
}

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
