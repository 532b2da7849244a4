// Where the library lives, as given: what is taken apart, what is refused,
// and that nothing refused or shown repeats a password, a user or the
// options. Against the test PostgreSQL server, when the suite names one,
// an option's value reaches the server as one value.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "app/language.h"
#include "library/library_location.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class LibraryLocationTest : public QObject {
    Q_OBJECT
private slots:
    // Its messages are checked as they read in English.
    void initTestCase() { ApplyLanguage(*QCoreApplication::instance(), Language::English); }
    void parses_data();
    void parses();
    void refusesWithoutRepeatingSecrets_data();
    void refusesWithoutRepeatingSecrets();
    void anOptionValueStaysOneValue();
    void knowsTheLibrarysOwnFile();
};

void LibraryLocationTest::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // kind|host|port|database|user|options, then the text shown
    QTest::newRow("a file") << "/home/ana/panels.sqlite" << "sqlite|/home/ana/panels.sqlite > /home/ana/panels.sqlite";
    QTest::newRow("a server") << "postgresql://ana@db.example:5433/panels"
                              << "postgres|db.example|5433|panels|ana| > postgresql://db.example:5433/panels";
    QTest::newRow("a socket, options quoted")
        << "postgres:///panels?host=/run/pg&sslmode=disable"
        << "postgres||-1|panels||host='/run/pg';sslmode='disable' > postgresql:///panels";
    QTest::newRow("a value with a space, a quote and a backslash")
        << "postgresql://db/p?application_name=a%20b'c%5Cd"
        << "postgres|db|-1|p||application_name='a b\\'c\\\\d' > postgresql://db/p";
    QTest::newRow("IPv6") << "postgresql://[::1]:5432/p" << "postgres|::1|5432|p|| > postgresql://[::1]:5432/p";
    QTest::newRow("the scheme in capitals") << "PostgreSQL://db/p" << "postgres|db|-1|p|| > postgresql://db/p";
}

void LibraryLocationTest::parses()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const LocationParse parse = ParseLibraryLocation(text);
    QVERIFY2(parse.location, qPrintable(parse.error));
    const LibraryLocation& l = *parse.location;
    const QString got = l.kind == LibraryLocation::Kind::Sqlite
                            ? "sqlite|" + l.sqlitePath
                            : QStringLiteral("postgres|%1|%2|%3|%4|%5").arg(l.host).arg(l.port).arg(l.database, l.user, l.options);
    QCOMPARE(got + " > " + l.text, expected);
    QCOMPARE(l.given, text);
}

void LibraryLocationTest::refusesWithoutRepeatingSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");  // the start of the message
    const QString password = QStringLiteral("the library's URL carries a password");
    const QString malformed = QStringLiteral("the library's URL is not a valid PostgreSQL URL");
    QTest::newRow("user and password") << "postgresql://ana:hunter2@db/paineis" << password;
    QTest::newRow("an empty password") << "postgresql://ana:@db/paineis" << password;
    QTest::newRow("password option") << "postgresql://db/paineis?password=hunter2" << password;
    QTest::newRow("password in capitals") << "postgresql://db/paineis?PassWord=hunter2" << password;
    QTest::newRow("password percent-encoded") << "postgresql://db/paineis?pass%77ord=hunter2" << password;
    QTest::newRow("password inside another value")
        << "postgresql://ana@host/db?application_name=x%20password%3Dhunter2" << password;
    QTest::newRow("password in the database name") << "postgresql://db/x%20password=hunter2" << password;
    QTest::newRow("password with a bad port") << "postgresql://ana:hunter2@127.0.0.1:99999/paineis" << password;
    QTest::newRow("password and a space") << "postgresql://ana:hunter2@127.0.0.1/pai neis" << password;
    QTest::newRow("password and an open bracket") << "postgres://ana:hunter2@[::1/paineis" << password;
    QTest::newRow("port out of range") << "postgresql://ana@127.0.0.1:99999/paineis" << malformed;
    QTest::newRow("port zero") << "postgresql://ana@127.0.0.1:0/paineis" << malformed;
    QTest::newRow("port not a number") << "postgresql://ana@db:x1/paineis" << malformed;
    QTest::newRow("a space") << "postgresql://ana@127.0.0.1/pai neis" << malformed;
    QTest::newRow("an open bracket") << "postgres://ana@[::1/paineis" << malformed;
    QTest::newRow("a control character") << "postgresql://ana@db/p\x1b]0;x\x07" << malformed;
    QTest::newRow("an option not passed on") << "postgresql://ana@db/p?dbname=other" << malformed;
    QTest::newRow("an unknown option named like a secret") << "postgresql://ana@db/p?hunter2" << malformed;
    QTest::newRow("a ; in a value") << "postgresql://ana@db/p?application_name=a;dbname=b" << malformed;
    QTest::newRow("an unknown scheme") << "mysql://ana@db/p" << QStringLiteral("the library's location starts with an unknown scheme");
    QTest::newRow("nothing") << "  " << QStringLiteral("no library given");
}

void LibraryLocationTest::refusesWithoutRepeatingSecrets()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const LocationParse parse = ParseLibraryLocation(text);
    QVERIFY(!parse.location);
    QVERIFY2(parse.error.startsWith(reason), qPrintable(parse.error));
    for (const char* secret : {"hunter2", "ana", "dbname", "\x1b"}) {
        QVERIFY2(!parse.error.contains(QLatin1String(secret)), qPrintable(parse.error));
    }
}

void LibraryLocationTest::anOptionValueStaysOneValue()
{
    const QByteArray server = qgetenv("QUORVEL_TEST_POSTGRES_URL");
    if (server.isEmpty()) QSKIP("no PostgreSQL server named (QUORVEL_TEST_POSTGRES_URL); SQLite only");
    // Unquoted, the space would start a keyword of its own and connect to
    // another database.
    const LocationParse parse =
        ParseLibraryLocation(QString::fromUtf8(server) + QStringLiteral("&application_name=x%20dbname%3Dpostgres"));
    QVERIFY2(parse.location, qPrintable(parse.error));
    {
        QSqlDatabase db = AddLibraryConnection(*parse.location, QStringLiteral("quoted"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT current_database(), current_setting('application_name')")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), parse.location->database);
        QCOMPARE(query.value(1).toString(), QStringLiteral("x dbname=postgres"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("quoted"));
}

void LibraryLocationTest::knowsTheLibrarysOwnFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("library.sqlite"));
    QFile(file).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("link.sqlite"))));
    QVERIFY(QFile(file).copy(dir.filePath(QStringLiteral("copy.sqlite"))));
    const LibraryLocation location = *ParseLibraryLocation(file).location;
    QVERIFY(WouldWriteOverLibrary(location, file));
    QVERIFY(WouldWriteOverLibrary(location, dir.filePath(QStringLiteral("link.sqlite"))));
    QVERIFY(WouldWriteOverLibrary(location, dir.filePath(QStringLiteral("./library.sqlite-wal"))));
    QVERIFY(!WouldWriteOverLibrary(location, dir.filePath(QStringLiteral("copy.sqlite"))));
    QVERIFY(!WouldWriteOverLibrary(location, dir.filePath(QStringLiteral("report.pdf"))));
#ifdef Q_OS_UNIX
    // A second name of the same file.
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath("second.sqlite")).constData()) == 0);
    QVERIFY(WouldWriteOverLibrary(location, dir.filePath(QStringLiteral("second.sqlite"))));
#endif
}

QTEST_GUILESS_MAIN(LibraryLocationTest)
#include "library_location_test.moc"
