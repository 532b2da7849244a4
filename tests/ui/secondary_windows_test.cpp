// The secondary windows' show step runs when a window is opened, not when
// the user restores it from minimised; the firmware window's file field
// reads "Sem informação" while fresh; the language chosen: from --lang, the
// window's choice or the locale, the tool's texts and Qt's own in it; the
// firmware and Debug windows in each language; each language's own
// conventions (dates, decimals, the report's file name); what a longer word
// or a long message needs of a window.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include "app/language.h"
#include "core/diagnostics/status_pages.h"
#include "core/panel/date_text.h"
#include "core/panel/device_identity.h"
#include "library/installation_report.h"
#include "tool_harness.h"
#include "ui/diagnostics/form_debug.h"
#include "ui/firmware/form_atualizacao.h"
#include "ui/rf/form_cadastro.h"

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void restoringFromMinimisedKeepsWhatIsShown();
    void theFreshFirmwareWindowHasNoFile();
    void theLanguageIsChosen_data();
    void theLanguageIsChosen();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void firmwareAndDebugWindowsSpeakTheLanguage_data();
    void firmwareAndDebugWindowsSpeakTheLanguage();
    void eachLanguageKeepsItsConventions_data();
    void eachLanguageKeepsItsConventions();
    void firmwareRefusalsInTheLanguage_data();
    void firmwareRefusalsInTheLanguage();
    void longerWordsAndMessagesFit();
};

namespace {

// A language's catalogues for as long as it lives; "C" installs none.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& code)
    {
        if (code != QLatin1String("C")) installed_ = ApplyLanguage(*QCoreApplication::instance(), *LanguageFromCode(code));
    }
    ~SpokenLanguage()
    {
        for (QTranslator* translator : installed_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(before_);
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    const QLocale before_;
    std::vector<QTranslator*> installed_;
};

}  // namespace

void SecondaryWindowsTest::restoringFromMinimisedKeepsWhatIsShown()
{
    ToolHarness tool;
    tool.Start();
    struct Case {
        QDialog* window;
        const char* label;  // one the show step resets
    };
    const Case cases[] = {
        {&tool.App().FirmwareWindow(), "Label8"},
        {&tool.App().DiagnosticWindow(), "LabelStatusAba1_1"},
        {&tool.App().EnrolmentWindow(), "LabelSts"},
    };
    for (const Case& c : cases) {
        QLabel* label = c.window->findChild<QLabel*>(QString::fromLatin1(c.label));
        QVERIFY2(label, c.label);
        c.window->show();
        label->setText(QStringLiteral("Pacote 5 de 20"));  // what a run is showing
        c.window->setWindowState(Qt::WindowMinimized);
        c.window->setWindowState(Qt::WindowNoState);  // Qt shows it again, spontaneously
        QCOMPARE(label->text(), QStringLiteral("Pacote 5 de 20"));
        c.window->hide();
        c.window->show();  // opened again: the show step runs
        QVERIFY2(label->text() != QStringLiteral("Pacote 5 de 20"), c.label);
        c.window->hide();
    }
}

void SecondaryWindowsTest::theFreshFirmwareWindowHasNoFile()
{
    ToolHarness tool;
    tool.Start();
    auto* edit1 = tool.App().FirmwareWindow().findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QCOMPARE(edit1->text(), QStringLiteral("Sem informação"));
}

void SecondaryWindowsTest::theLanguageIsChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen");  // a code, or "refused"
    QTest::addColumn<QStringList>("rest");  // the arguments left for the parser
    const QStringList none;
    // The locale alone: C and languages without a catalogue are Portuguese.
    QTest::newRow("C") << none << QString() << "C" << "pt_BR" << none;
    QTest::newRow("C.UTF-8") << none << QString() << "C.UTF-8" << "pt_BR" << none;
    QTest::newRow("es_AR") << none << QString() << "es_AR" << "es" << none;
    QTest::newRow("en_GB") << none << QString() << "en_GB" << "en" << none;
    QTest::newRow("de_DE") << none << QString() << "de_DE" << "pt_BR" << none;
    // The window's choice over the locale; --lang over both.
    QTest::newRow("saved") << none << "en" << "es_MX" << "en" << none;
    QTest::newRow("saved nonsense") << none << "klingon" << "es_MX" << "es" << none;
    QTest::newRow("--lang") << QStringList{"identify", "--lang", "es", "--port", "COM3"} << "en" << "C" << "es"
                            << QStringList{"identify", "--port", "COM3"};
    QTest::newRow("--lang=") << QStringList{"--lang=EN", "ports"} << QString() << "pt_BR" << "en"
                             << QStringList{"ports"};
    QTest::newRow("pt") << QStringList{"--lang", "pt"} << "es" << "es" << "pt_BR" << none;
    // A language the tool does not speak is refused, the locale's stands to
    // say so; one with nothing after it too.
    QTest::newRow("unknown") << QStringList{"--lang", "fr"} << "en" << "es" << "refused" << none;
    QTest::newRow("no value") << QStringList{"ports", "--lang"} << QString() << "C" << "refused"
                              << QStringList{"ports"};
    // After "--" it is an operand, not the option.
    QTest::newRow("operand") << QStringList{"diff", "--", "--lang"} << QString() << "C" << "pt_BR"
                             << QStringList{"diff", "--", "--lang"};
}

void SecondaryWindowsTest::theLanguageIsChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, saved);
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    QFETCH(QStringList, rest);
    const LanguageChoice choice = ChooseLanguage(FindLanguageArgument(arguments), saved, QLocale(locale));
    QCOMPARE(choice.refused ? QStringLiteral("refused") : LanguageCode(choice.language), chosen);
    QCOMPARE(WithoutLanguageArgument(arguments), rest);
}

void SecondaryWindowsTest::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");  // none installed: as in the C locale
    QTest::addColumn<QStringList>("menus");  // the main window's bar, left to right
    QTest::addColumn<QString>("status");     // the status line's caption
    QTest::addColumn<QString>("box");        // the box a language chosen opens
    QTest::addColumn<QString>("cancel");     // Qt's own
    const QStringList portuguese{"Sair", "Porta Serial", "Atualização de firmware", "Debug", "Biblioteca", "Idioma"};
    const QString later = QStringLiteral("O idioma escolhido vale a partir da próxima vez que o Quorvel for aberto.");
    QTest::newRow("C") << QString() << portuguese << "Status:" << later << "Cancel";
    QTest::newRow("pt_BR") << "pt_BR" << portuguese << "Status:" << later << "Cancelar";
    QTest::newRow("es") << "es"
                        << QStringList{"Salir", "Puerto serie", "Actualización de firmware", "Depuración", "Biblioteca",
                                       "Idioma"}
                        << "Estado:" << "El idioma elegido vale a partir de la próxima vez que se abra Quorvel."
                        << "Cancelar";
    QTest::newRow("en") << "en"
                        << QStringList{"Exit", "Serial Port", "Firmware update", "Debug", "Library", "Language"}
                        << "Status:" << "The language chosen applies from the next time Quorvel is started."
                        << "Cancel";
}

void SecondaryWindowsTest::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, status);
    QFETCH(QString, box);
    QFETCH(QString, cancel);
    const QLocale before;
    std::vector<QTranslator*> installed;
    if (!language.isEmpty()) installed = ApplyLanguage(*QCoreApplication::instance(), *LanguageFromCode(language));
    QStringList bar;
    QString caption;
    QString shown;
    QStringList texts;
    {
        ToolHarness tool;
        QString remembered;
        tool.Start({.rememberLanguage = [&remembered](const QString& code) { remembered = code; }});
        for (const QAction* action : tool.App().MainWindow().menuBar()->actions()) bar << action->text();
        caption = tool.App().MainWindow().findChild<QLabel*>(QStringLiteral("Label2"))->text();
        // The entry of the language the harness starts in is checked.
        QVERIFY(tool.App().MainWindow().findChild<QAction*>(QStringLiteral("MenuIdioma_pt_BR"))->isChecked());
        // A choice is kept for the next start, and the installer told so.
        const QString other = language.isEmpty() ? QStringLiteral("es") : language;
        tool.Trigger(("MenuIdioma_" + other.toLatin1()).constData());
        QCOMPARE(remembered, other);
        QCOMPARE(tool.dialogs.Boxes().size(), std::size_t{1});
        shown = tool.dialogs.Boxes().front().text;
        // As the dialog seam opens it.
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
    }
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(before);
    QCOMPARE(bar, menus);
    QCOMPARE(caption, status);
    QCOMPARE(shown, box);
    QVERIFY2(texts.contains(cancel), qPrintable(texts.join(", ")));
}

void SecondaryWindowsTest::firmwareAndDebugWindowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");  // "C": no catalogue at all
    QTest::addColumn<QString>("window");    // "firmware" or "debug"
    QTest::addColumn<QString>("control");   // objectName; the window's own for its title
    QTest::addColumn<QString>("text");
    struct Row {
        const char* window;
        const char* control;
        const char* portuguese;
        const char* spanish;
        const char* english;
    };
    // PageControlDebug: the first tab's caption. LabelStatusAba1_1 is reset
    // by the show step, through the decoders' value table.
    const Row rows[] = {
        {"firmware", "FormAtualizacao", "Atualização de firmware", "Actualización de firmware", "Firmware update"},
        {"firmware", "Button4", "Abrir Arquivo", "Abrir archivo", "Open File"},
        {"firmware", "Button3", "Iniciar", "Iniciar", "Start"},
        {"firmware", "Button1", "Sair", "Salir", "Exit"},
        {"firmware", "Label1", "Progresso:", "Progreso:", "Progress:"},
        {"firmware", "Label6", "Sem informação", "Sin información", "No information"},
        {"debug", "FormDebug", "Debug", "Depuración", "Debug"},
        {"debug", "Label7", "Salvar dados em arquivo:", "Guardar datos en archivo:", "Save data to file:"},
        {"debug", "CheckBoxLog", "Sim", "Sí", "Yes"},
        {"debug", "PageControlDebug", "Central alarme", "Central de alarma", "Alarm panel"},
        {"debug", "LabelStatusAba1_1", "Sem informação", "Sin información", "No information"},
    };
    for (const char* language : {"C", "pt_BR", "es", "en"}) {
        for (const Row& row : rows) {
            const char* text = QByteArray(language) == "es"   ? row.spanish
                               : QByteArray(language) == "en" ? row.english
                                                              : row.portuguese;
            QTest::addRow("%s %s", language, row.control)
                << language << row.window << row.control << QString::fromUtf8(text);
        }
    }
    // A caption of the first tab, found by its text: no objectName.
    QTest::newRow("es caption") << "es" << "debug" << "" << "Versión de hardware:";
    QTest::newRow("en caption") << "en" << "debug" << "" << "Hardware version:";
    QTest::newRow("pt_BR caption") << "pt_BR" << "debug" << "" << "Versão de hardware:";
}

void SecondaryWindowsTest::firmwareAndDebugWindowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    const QLocale before;
    std::vector<QTranslator*> installed;
    if (language != QLatin1String("C")) {
        installed = ApplyLanguage(*QCoreApplication::instance(), *LanguageFromCode(language));
    }
    QString shown;
    QStringList captions;
    {
        ToolHarness tool;
        tool.Start();
        QDialog* opened = window == QLatin1String("firmware") ? static_cast<QDialog*>(&tool.App().FirmwareWindow())
                                                              : static_cast<QDialog*>(&tool.App().DiagnosticWindow());
        opened->show();
        if (control == opened->objectName()) {
            shown = opened->windowTitle();
        } else if (control.isEmpty()) {
            for (const QLabel* label : opened->findChildren<QLabel*>()) captions << label->text();
            shown = captions.contains(text) ? text : captions.join(QLatin1String(" | "));
        } else if (auto* tabs = opened->findChild<QTabWidget*>(control)) {
            shown = tabs->tabText(0);
        } else if (auto* button = opened->findChild<QAbstractButton*>(control)) {
            shown = button->text();
        } else if (auto* label = opened->findChild<QLabel*>(control)) {
            shown = label->text();
        }
        opened->hide();
    }
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

void SecondaryWindowsTest::eachLanguageKeepsItsConventions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");         // Sunday, 13 December 2026
    QTest::addColumn<QString>("degrees");      // raw 2600 and -0.50 as a person reads them
    QTest::addColumn<QString>("version");      // a test build's version alone
    QTest::addColumn<QString>("reportName");   // the name offered for a report
    // Portuguese as specified: capitalised names, the point.
    const char* portuguese[] = {"Domingo 13 de Dezembro de 2026  -  04:05:06", "26.00 ºC | -0.50 ºC",
                                "V1.03 - (teste)", "Relatorio_7_13122026.pdf"};
    QTest::newRow("no catalogue") << "C" << portuguese[0] << portuguese[1] << portuguese[2] << portuguese[3];
    QTest::newRow("pt_BR") << "pt_BR" << portuguese[0] << portuguese[1] << portuguese[2] << portuguese[3];
    QTest::newRow("es") << "es" << "domingo 13 de diciembre de 2026  -  04:05:06"
                        << "26,00 ºC | -0,50 ºC" << "V1.03 - (prueba)" << "Informe_7_13122026.pdf";
    QTest::newRow("en") << "en" << "Sunday, December 13, 2026  -  04:05:06"
                        << "26.00 ºC | -0.50 ºC" << "V1.03 - (test)" << "Report_7_13122026.pdf";
}

void SecondaryWindowsTest::eachLanguageKeepsItsConventions()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, degrees);
    QFETCH(QString, version);
    QFETCH(QString, reportName);
    const SpokenLanguage spoken(language);
    const LocalDateTime sunday{2026, 12, 13, 0, 4, 5, 6};
    QCOMPARE(QString::fromStdString(DateTimeText(sunday)), date);
    QCOMPARE(QString::fromStdString(TemperatureText(2600, true) + " | " + TemperatureText(0x8000 | 50, true)), degrees);
    QCOMPARE(QString::fromStdString(SpokenVersionText(0x13)), version);
    QCOMPARE(SuggestedReportName(7, QDateTime(QDate(2026, 12, 13), QTime(12, 0))), reportName);
    // What scripts and files keep does not change with the language.
    QCOMPARE(QString::fromStdString(DateTimeText(sunday, false)), QString::fromUtf8(
                                                                       "Domingo 13 de Dezembro de 2026  -  04:05:06"));
    QCOMPARE(QString::fromStdString(TemperatureText(0x8000 | 50)), QString::fromUtf8("-0.50 ºC"));
    QCOMPARE(QString::fromStdString(VersionText(0x13)), QStringLiteral("V1.03 - (teste)"));
}

void SecondaryWindowsTest::firmwareRefusalsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("missing");      // a file that cannot be opened
    QTest::addColumn<QString>("otherModel");   // an image for a model no panel of this tool is
    QTest::newRow("no catalogue") << "C" << "Erro ao tentar abrir o arquivo."
                                  << QString::fromUtf8("Modelo de equipamento não suportado.");
    QTest::newRow("es") << "es" << "Error al intentar abrir el archivo." << "Modelo de equipo no soportado.";
    QTest::newRow("en") << "en" << "Error opening the file." << "Device model not supported.";
}

void SecondaryWindowsTest::firmwareRefusalsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, missing);
    QFETCH(QString, otherModel);
    const SpokenLanguage spoken(language);
    QTemporaryDir folder;
    QFile image(folder.filePath(QStringLiteral("keypad.bin")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    QByteArray header(28, '\0');
    header[8] = 1;  // a keypad's model code
    QVERIFY(image.write(header) == header.size());
    image.close();
    ToolHarness tool;
    tool.Start();
    TFormAtualizacao& window = tool.App().FirmwareWindow();
    window.show();
    tool.dialogs.files = {folder.filePath(QStringLiteral("absent.bin")), image.fileName()};
    for (int i = 0; i < 2; ++i) window.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    window.hide();
    QCOMPARE(tool.dialogs.Texts(), (QStringList{missing, otherModel}));
}

void SecondaryWindowsTest::longerWordsAndMessagesFit()
{
    const SpokenLanguage spanish(QStringLiteral("es"));
    ToolHarness tool;
    TFormPrincipal& main = tool.Start();
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // The port's panel holds the longest port text whole.
    auto* port = main.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    QVERIFY(port);
    port->setText(QStringLiteral("Puerto: COM255"));
    QVERIFY2(port->contentsRect().width() >= port->fontMetrics().horizontalAdvance(port->text()),
             qPrintable(QString::number(port->contentsRect().width())));

    // A status of two lines or more moves the commands down, never off the window.
    TFormCadastro& enrolment = tool.App().EnrolmentWindow();
    enrolment.show();
    auto* status = enrolment.findChild<QLabel*>(QStringLiteral("LabelSts"));
    QVERIFY(status);
    status->setText(QString::fromUtf8("Sensor leído, accione nuevamente el mismo sensor que desea registrar"));
    QTRY_VERIFY([&] {
        for (QGroupBox* group : enrolment.findChildren<QGroupBox*>()) {
            if (group->geometry().bottom() >= enrolment.height()) return false;
        }
        return status->height() >= status->heightForWidth(status->width());
    }());
    enrolment.hide();

    // The file field shows a path of a user's folders, name included.
    TFormAtualizacao& firmware = tool.App().FirmwareWindow();
    firmware.show();
    auto* file = firmware.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(file);
    const QString path = QStringLiteral("/home/instalador/Descargas/firmware/central-51-V2.07.bin");
    QVERIFY(file->width() >= file->fontMetrics().horizontalAdvance(path));
    firmware.hide();
}

QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
