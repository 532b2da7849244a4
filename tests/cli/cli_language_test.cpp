// quorvel-cli itself, run as a program, in each language it speaks: the
// locale and --lang choose it before any text is made, the help and the
// messages follow, and what scripts read (--json, exit codes) does not.

#include <QProcess>
#include <QTest>

#include "cli_test_bench.h"

using namespace cli_test;

namespace {

struct Ran {
    int code = -1;
    QString out;
    QString err;
};

// The program with only LANG saying the locale (LANGUAGE, LC_ALL and
// LC_MESSAGES would come first); no LANG at all when lang is empty.
Ran RunProgram(const QString& lang, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    if (!lang.isEmpty()) environment.insert("LANG", lang);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_CLI_PATH), arguments);
    Ran ran;
    if (!program.waitForFinished(20000)) return ran;
    ran.code = program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput());
    ran.err = QString::fromUtf8(program.readAllStandardError());
    return ran;
}

}  // namespace

class CliLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndErrorsInTheLanguageChosen_data();
    void helpAndErrorsInTheLanguageChosen();
    void jsonIsTheSameInEveryLanguage();
    void anImageRefusedInTheLanguageChosen();
};

void CliLanguageTest::helpAndErrorsInTheLanguageChosen_data()
{
    QTest::addColumn<QString>("lang");       // LANG
    QTest::addColumn<QStringList>("choice");  // --lang, when given
    QTest::addColumn<QString>("helpText");    // the --lang option's line
    QTest::addColumn<QString>("error");       // a file that is not there
    const QString pt = "O idioma das mensagens";
    const QString ptError = "quorvel-cli: não foi possível ler /nonexistent/a.json";
    const QString es = "El idioma de los mensajes";
    const QString esError = "quorvel-cli: no se puede leer /nonexistent/a.json";
    const QString en = "The language of the messages";
    const QString enError = "quorvel-cli: cannot read /nonexistent/a.json";
    QTest::newRow("no locale") << "" << QStringList{} << pt << ptError;
    QTest::newRow("C") << "C" << QStringList{} << pt << ptError;
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << QStringList{} << pt << ptError;
    QTest::newRow("a locale with no catalogue") << "de_DE.UTF-8" << QStringList{} << pt << ptError;
    QTest::newRow("es_AR") << "es_AR.UTF-8" << QStringList{} << es << esError;
    QTest::newRow("en_US") << "en_US.UTF-8" << QStringList{} << en << enError;
    QTest::newRow("--lang es over en_US") << "en_US.UTF-8" << QStringList{"--lang", "es"} << es << esError;
    QTest::newRow("--lang=en over C") << "C" << QStringList{"--lang=en"} << en << enError;
    QTest::newRow("--lang pt_BR over es_AR") << "es_AR.UTF-8" << QStringList{"--lang", "pt_BR"} << pt << ptError;
}

void CliLanguageTest::helpAndErrorsInTheLanguageChosen()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, choice);
    QFETCH(QString, helpText);
    QFETCH(QString, error);
    const Ran help = RunProgram(lang, choice + QStringList{"--help"});
    QCOMPARE(help.code, kDone);
    // The option that chooses is listed with the codes it takes.
    QVERIFY2(help.out.contains(QRegularExpression("\n  --lang <pt_BR\\|es\\|en> +" + helpText)), qPrintable(help.out));
    // A command's error, with the option anywhere on the line.
    const Ran failed = RunProgram(lang, QStringList{"diff", "/nonexistent/a.json"} + choice + QStringList{"b.json"});
    QCOMPARE(failed.code, kBadFile);
    QVERIFY2(failed.err.startsWith(error), qPrintable(failed.err));
}

void CliLanguageTest::jsonIsTheSameInEveryLanguage()
{
    CliBench bench;
    VirtualPanel& panel = bench.AddPanel(3);
    const QString before = bench.Path("before.json");
    const QString after = bench.Path("after.json");
    QCOMPARE(bench.Run({"backup", "--port", "COM3", "--no-library", before}), kDone);
    DivergeThreeBlocks(panel);
    panel.SetBlock({6, 1, 'x', 1, 'y'});  // and a secret, masked
    QCOMPARE(bench.Run({"backup", "--port", "COM3", "--no-library", after}), kDone);

    const QStringList diff{"diff", before, after, "--json"};
    const Ran portuguese = RunProgram("C", diff);
    QCOMPARE(portuguese.code, kDone);
    QVERIFY2(portuguese.out.contains("\"identical\": false") && portuguese.out.contains("\"secret\": true"),
             qPrintable(portuguese.out));
    for (const QStringList& choice : {QStringList{"--lang", "es"}, QStringList{"--lang", "en"}}) {
        const Ran other = RunProgram("C", diff + choice);
        QCOMPARE(other.code, kDone);
        QCOMPARE(other.out, portuguese.out);
    }
}

// The image reader's refusal is the tool's own word: said in the language
// chosen, kept as written in --json.
void CliLanguageTest::anImageRefusedInTheLanguageChosen()
{
    const QStringList flash{"flash", "/nonexistent/nueva.bin", "--port", "COM3"};
    const struct {
        const char* lang;
        const char* said;
    } cases[] = {{"C", "Erro ao tentar abrir o arquivo."},
                 {"es_AR.UTF-8", "Error al intentar abrir el archivo."},
                 {"en_US.UTF-8", "Error opening the file."}};
    for (const auto& c : cases) {
        const Ran refused = RunProgram(c.lang, flash);
        QCOMPARE(refused.code, kBadFile);
        QVERIFY2(refused.err.contains(QString::fromUtf8(c.said)), qPrintable(refused.err));
        const Ran json = RunProgram(c.lang, flash + QStringList{"--json"});
        QVERIFY2(json.out.contains(QStringLiteral("Erro ao tentar abrir o arquivo.")), qPrintable(json.out));
    }
}

QTEST_MAIN(CliLanguageTest)
#include "cli_language_test.moc"
