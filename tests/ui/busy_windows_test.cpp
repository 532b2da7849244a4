// While a job talks to the panel (a save into the library) or a long
// process holds it (an enrolment), every action that would start another
// exchange waits, in every window, and is back once it ends.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tool_harness.h"
#include "ui/diagnostics/form_debug.h"
#include "ui/firmware/form_atualizacao.h"
#include "ui/library/library_window.h"
#include "ui/rf/form_cadastro.h"

class BusyWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void panelActionsWaitWhileASaveRuns();
    void panelActionsWaitWhileAnEnrolmentRuns();
};

void BusyWindowsTest::panelActionsWaitWhileASaveRuns()
{
    QTemporaryDir dir;
    ToolHarness tool;
    tool.StartConnected();
    Application& app = tool.App();
    // Each action as it stands when the panel is free: a tab in edit state,
    // an image chosen for the update.
    tool.Click("BtnEditar2");
    // The image is loaded so the firmware window's start button is enabled while the panel is
    // free, which makes its disabling observable.
    QVERIFY(LoadFirmwareImage(tool, dir.filePath("nova.bin")));
    const struct {
        const char* where;
        QPushButton* action;
    } actions[] = {
        {"Ler", tool.Find<QPushButton>("BtnLer2")},
        {"Gravar", tool.Find<QPushButton>("BtnGravar2")},
        {"Apagar todos", tool.Find<QTabWidget>("PageControlSensorRF")->findChild<QPushButton*>("Button2")},
        {"Iniciar (firmware)", app.FirmwareWindow().findChild<QPushButton*>("Button3")},
        {"Iniciar (cadastro)", app.EnrolmentWindow().findChild<QPushButton*>("BtnIniciar")},
        {"Armar", app.DiagnosticWindow().findChild<QPushButton*>("Button1")},
        {"Desarmar", app.DiagnosticWindow().findChild<QPushButton*>("Button2")},
    };
    // Every action must exist and be enabled while the panel is free, or the disabled checks that
    // follow would prove nothing.
    for (const auto& a : actions) {
        QVERIFY2(a.action && a.action->isEnabled(), a.where);
    }

    tool.Trigger("Biblioteca1");
    // The save runs as a job; while JobRunning holds, each listed action in every window is
    // disabled.
    app.LibraryWindow().findChild<QPushButton*>("BtnSalvarCentral")->click();
    QVERIFY(app.LibraryWindow().JobRunning());
    for (const auto& a : actions) QVERIFY2(!a.action->isEnabled(), a.where);

    // Waits up to 5 seconds for the save's closing message; once it shows, each action must be
    // enabled again, including the tab still in edit state.
    QTRY_COMPARE_WITH_TIMEOUT(tool.dialogs.Texts(),
                              QStringList{"Configuração da central 2024011501 salva na biblioteca (nº 1)."}, 5000);
    for (const auto& a : actions) QVERIFY2(a.action->isEnabled(), a.where);
}

void BusyWindowsTest::panelActionsWaitWhileAnEnrolmentRuns()
{
    QTemporaryDir dir;
    ToolHarness tool;
    tool.StartConnected();
    Application& app = tool.App();
    tool.Click("BtnEditar2");
    QVERIFY(LoadFirmwareImage(tool, dir.filePath("nova.bin")));
    // The library window is opened before its panel buttons are looked up and checked while the
    // panel is free.
    tool.Trigger("Biblioteca1");
    const struct {
        const char* where;
        QPushButton* action;
    } actions[] = {
        {"Ler", tool.Find<QPushButton>("BtnLer2")},
        {"Gravar", tool.Find<QPushButton>("BtnGravar2")},
        {"Iniciar (firmware)", app.FirmwareWindow().findChild<QPushButton*>("Button3")},
        {"Salvar central", app.LibraryWindow().findChild<QPushButton*>("BtnSalvarCentral")},
        {"Comparar com a central", app.LibraryWindow().findChild<QPushButton*>("BtnCompararCentral")},
        {"Restaurar na central", app.LibraryWindow().findChild<QPushButton*>("BtnRestaurar")},
        {"Armar", app.DiagnosticWindow().findChild<QPushButton*>("Button1")},
    };
    for (const auto& a : actions) QVERIFY2(a.action && a.action->isEnabled(), a.where);

    TFormCadastro& enrolment = app.EnrolmentWindow();
    enrolment.findChild<QLineEdit*>("ConfigZona")->setText(QStringLiteral("3"));
    enrolment.findChild<QPushButton*>("BtnIniciar")->click();
    // Busy holds right after the click, without a turn of the event loop, so the actions are
    // checked for disabling at once.
    QVERIFY(enrolment.Machine().Busy());
    for (const auto& a : actions) QVERIFY2(!a.action->isEnabled(), a.where);
    // Its own "Parar" is the one way on.
    QVERIFY(enrolment.findChild<QPushButton*>("BtnParar")->isEnabled());

    // Parar ends the enrolment without a wait: Busy is false and every action, including the
    // enrolment's own Iniciar, is enabled again.
    enrolment.findChild<QPushButton*>("BtnParar")->click();
    QVERIFY(!enrolment.Machine().Busy());
    for (const auto& a : actions) QVERIFY2(a.action->isEnabled(), a.where);
    QVERIFY(enrolment.findChild<QPushButton*>("BtnIniciar")->isEnabled());
}

QTEST_MAIN(BusyWindowsTest)
#include "busy_windows_test.moc"
