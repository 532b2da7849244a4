// quorvel-cli over the network links, against small serial servers of the
// test's own on 127.0.0.1: the line's bytes both ways (0xFF among them)
// through a Telnet serial server and a raw converter, what a server that
// refuses, says nothing, closes at once or floods is told, a server that
// repeats itself in the trace, and the addresses --port refuses; and
// quorvel-panel serving its panel over raw TCP itself (--listen), alone or
// beside its pseudo-terminal, reached too by the COM number the window's
// settings give it, with what it says of its arguments.

#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cli_test_bench.h"
#include "core/firmware/image_builder.h"
#include "support/fake_serial_server.h"
#include "support/image_plan.h"

using namespace cli_test;

namespace {

// Starts quorvel-panel in English with its runtime folder in runtime, and
// returns the address it says it listens on, empty when it says none.
QString StartListeningPanel(QProcess& panel, const QStringList& arguments, const QString& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    panel.setProcessEnvironment(environment);
    panel.start(QStringLiteral(QUORVEL_PANEL_PATH), QStringList{"--lang", "en"} + arguments);
    if (!panel.waitForStarted(5000)) return {};
    QString address;
    const QRegularExpression listening(QStringLiteral("quorvel-panel: listening on (127\\.0\\.0\\.1:[0-9]+)\n"));
    QByteArray said;
    (void)QTest::qWaitFor([&] {
        said += panel.readAllStandardOutput();
        address = listening.match(QString::fromUtf8(said)).captured(1);
        return !address.isEmpty();
    }, 5000);
    return address;
}

}  // namespace

Q_DECLARE_METATYPE(FakeSerialServer::Mode)

class CliNetworkTest : public QObject {
    Q_OBJECT
private slots:
    void backupAndRestoreCarry0xFFBothWays_data();
    void backupAndRestoreCarry0xFFBothWays();
    void aServerThatRefusesOrSaysNothingIsNamed_data();
    void aServerThatRefusesOrSaysNothingIsNamed();
    void nothingListeningFailsAtOnceAndASilentHostWithinTheTimeOut();
    void aServerThatRepeatsItselfIsTracedOnceWithACount();
    void anAnswerTheServerSplitsIsNotHeldUp();
    void malformedAddressesAreUsageErrors_data();
    void malformedAddressesAreUsageErrors();
    void theSoftwarePanelListensOnTcp();
    void flashAndEnrolOverTcpBesideTheTerminal();
    void whatThePanelSaysOfItsArguments_data();
    void whatThePanelSaysOfItsArguments();
    void aBadListenAddressIsAUsageError_data();
    void aBadListenAddressIsAUsageError();
};

void CliNetworkTest::backupAndRestoreCarry0xFFBothWays_data()
{
    QTest::addColumn<FakeSerialServer::Mode>("mode");
    QTest::newRow("rfc2217") << FakeSerialServer::Mode::Rfc2217;
    QTest::newRow("socket") << FakeSerialServer::Mode::Raw;
}

void CliNetworkTest::backupAndRestoreCarry0xFFBothWays()
{
    QFETCH(FakeSerialServer::Mode, mode);
    CliBench bench;
    const QString file = bench.Path("panel.json");
    const std::vector<std::uint8_t> withFF{2, 0xFF, 0xFF, 0x00, 0xFF};
    {
        FakeSerialServer server(mode);
        server.Panel().SetBlock(withFF);
        const QString address = server.Start();
        QCOMPARE(bench.Run({"backup", "--no-library", "--speed", "9600", "--port", address, file}), kDone);
        server.Stop();
        if (mode == FakeSerialServer::Mode::Rfc2217) QCOMPARE(server.BaudRatesAsked(), std::vector<std::uint32_t>{9600});
    }
    QVERIFY2(ReadAll(file).contains("\"02 FF FF 00 FF\""), ReadAll(file).constData());

    FakeSerialServer server(mode);
    const QString address = server.Start();
    QCOMPARE(bench.Run({"restore", "--no-library", "--port", address, file}), kDone);
    QVERIFY2(bench.out.contains("block 2"), qPrintable(bench.out));
    server.Stop();
    QCOMPARE(server.Panel().Block(2), withFF);
}

void CliNetworkTest::aServerThatRefusesOrSaysNothingIsNamed_data()
{
    QTest::addColumn<FakeSerialServer::Mode>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("option refused") << FakeSerialServer::Mode::RefuseOption
                                    << QStringLiteral("refused the COM-PORT-OPTION (RFC 2217); if it is a converter in "
                                                      "raw TCP mode, use socket:// instead");
    QTest::newRow("baud rate refused") << FakeSerialServer::Mode::RefuseBaud
                                       << QStringLiteral("refused the baud rate 9600 bit/s (it set 115200)");
    QTest::newRow("no answer") << FakeSerialServer::Mode::Silent
                               << QStringLiteral("did not answer the COM-PORT-OPTION (RFC 2217) within 3 s");
    QTest::newRow("setting unanswered") << FakeSerialServer::Mode::SilentSettings
                                        << QStringLiteral("did not answer the baud rate 9600 bit/s within 3 s");
    QTest::newRow("closed at once") << FakeSerialServer::Mode::CloseAtOnce
                                    << QStringLiteral("closed the connection before the panel answered; another "
                                                      "client may be using the port");
    const QString flooded = QStringLiteral("sent more than 64 KiB without finishing the line's setup");
    QTest::newRow("data flood") << FakeSerialServer::Mode::FloodData << flooded;
    QTest::newRow("command flood") << FakeSerialServer::Mode::FloodCommands << flooded;
}

namespace {

// The process's peak resident size so far, in KiB.
long PeakKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

void CliNetworkTest::aServerThatRefusesOrSaysNothingIsNamed()
{
    QFETCH(FakeSerialServer::Mode, mode);
    QFETCH(QString, message);
    CliBench bench;
    FakeSerialServer server(mode);
    const QString address = server.Start();
    QElapsedTimer elapsed;
    elapsed.start();
    const long peakBefore = PeakKiB();
    QCOMPARE(bench.Run({"identify", "--speed", "9600", "--port", address}), kPortError);
    QVERIFY2(bench.err.contains(QStringLiteral("the server at %1 ").arg(address) + message), qPrintable(bench.err));
    // Only a refused baud rate is the speed's business.
    if (mode != FakeSerialServer::Mode::RefuseBaud) QVERIFY2(!bench.err.contains("--speed"), qPrintable(bench.err));
    QVERIFY(elapsed.elapsed() < 6000);
    // A flood is given up long before it could fill memory.
    const long grew = PeakKiB() - peakBefore;
    QVERIFY2(grew < 32 * 1024, qPrintable(QStringLiteral("the peak grew by %1 KiB").arg(grew)));
    server.Stop();
    QVERIFY(server.Flooded() < FakeSerialServer::kFloodCap);
}

void CliNetworkTest::aServerThatRepeatsItselfIsTracedOnceWithACount()
{
    // The server switches the option off and on again thousands of times
    // once the line is set, then relays the panel as any other.
    FakeSerialServer server(FakeSerialServer::Mode::FlipOption);
    const QString address = server.Start();
    CliBench bench;
    const QString trace = bench.Path("trace.txt");
    QCOMPARE(bench.Run({"identify", "--trace", trace, "--port", address}), kDone);
    const QString text = QString::fromUtf8(ReadAll(trace));
    QCOMPARE(text.count("the server turned the COM-PORT-OPTION off"), 1);
    QVERIFY2(text.contains(QStringLiteral("the note above came %1 times in a row").arg(FakeSerialServer::kFlips)),
             qPrintable(text.left(2000)));
    QVERIFY2(text.size() < 4096, qPrintable(QString::number(text.size())));
}

void CliNetworkTest::nothingListeningFailsAtOnceAndASilentHostWithinTheTimeOut()
{
    CliBench bench;
    // A port just let go: nothing listens there.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("socket://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(bench.Run({"backup", "--port", refused, bench.Path("b.json")}), kPortError);
    QVERIFY2(bench.err.contains("nothing listens at " + refused + " (connection refused)"), qPrintable(bench.err));
    QVERIFY(elapsed.elapsed() < 2000);
    QVERIFY(!QFile::exists(bench.Path("b.json")));

    // A listener whose queue is full drops the next connection's first
    // packet, as a host that is down would: the connect time-out ends it.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0);
    QVERIFY(::listen(listener, 0) == 0);
    QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
    std::vector<int> queued;
    for (int i = 0; i < 3; ++i) {
        queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(queued.back(), reinterpret_cast<sockaddr*>(&address), length);
    }
    const QString silent = QStringLiteral("rfc2217://127.0.0.1:%1").arg(ntohs(address.sin_port));
    elapsed.restart();
    QCOMPARE(bench.Run({"identify", "--port", silent}), kPortError);
    const qint64 took = elapsed.elapsed();
    for (int fd : queued) ::close(fd);
    ::close(listener);
    QVERIFY2(bench.err.contains("within 3 s"), qPrintable(bench.err));
    QVERIFY2(took >= 2900 && took < 6000, qPrintable(QString::number(took)));
}

void CliNetworkTest::anAnswerTheServerSplitsIsNotHeldUp()
{
    // The server's socket merges small writes: the second piece of each
    // answer waits for the first one's acknowledgement. Were that delayed
    // (the system waits up to 40 ms for an answer to carry it on, and the
    // tool answers only a whole frame), every exchange would stall that long.
#if !defined(Q_OS_LINUX)
    QSKIP("the acknowledgement is asked for at once on Linux only");
#endif
    FakeSerialServer server(FakeSerialServer::Mode::RawSplit);
    const QString address = server.Start();
    CliBench bench;
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(bench.Run({"backup", "--no-library", "--port", address, bench.Path("b.json")}), kDone);
    // 16 exchanges: about 50 ms in all when acknowledged at once, 650 ms or
    // more when each stalls.
    const qint64 took = elapsed.elapsed();
    QVERIFY2(took < 350, qPrintable(QStringLiteral("the backup took %1 ms").arg(took)));
}

void CliNetworkTest::malformedAddressesAreUsageErrors_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("port 0") << "rfc2217://10.0.0.5:0" << "\"rfc2217://10.0.0.5:0\" is not a network port: the port is not a number from 1 to 65535";
    QTest::newRow("port too large") << "socket://host:65536" << "the port is not a number from 1 to 65535";
    QTest::newRow("no port") << "socket://host" << "\"socket://host\" is not a network port: the port is missing";
    QTest::newRow("no host") << "rfc2217://:4001" << "the host is missing";
    QTest::newRow("blank") << "rfc2217://ho st:4001" << "\"rfc2217://ho st:4001\" is not a network port: it holds a blank";
    QTest::newRow("user") << "rfc2217://ana@host:4001"
                          << "the address of --port is not a network port: it holds a user name or a password (…@): "
                             "the link carries no credentials";
    // A credential in any spelling refuses the address without repeating it.
    for (const char* port : {"rfc2217://admin:S3cr3tPw@127.0.0.1:2217", "socket://admin:S3cr3tPw@127.0.0.1:2217",
                             "rfc2217://:S3cr3tPw@127.0.0.1:2217", "rfc2217://admin%3AS3cr3tPw@127.0.0.1:2217",
                             "rfc2217://admin:S3cr/3tPw@127.0.0.1:2217", "rfc2217://admin:S3cr 3tPw@127.0.0.1:2217"}) {
        QTest::newRow(port) << port << "it holds a user name or a password";
    }
    QTest::newRow("a password in the query") << "rfc2217://127.0.0.1:2217?password=S3cr3tPw"
                                             << "the address of --port is not a network port: something follows the port";
    QTest::newRow("a path") << "rfc2217://127.0.0.1:2217/S3cr3tPw"
                            << "\"rfc2217://127.0.0.1:2217…\" is not a network port: something follows the port";
    QTest::newRow("scheme") << "telnet://host:23" << "\"telnet://host:23\" is not a network port: the scheme is neither rfc2217 nor socket";
    QTest::newRow("bare IPv6") << "socket://::1:4001" << "the host is no IPv4 address, [IPv6] address or host name";
    QTest::newRow("path") << "rfc2217://host:4001/ttyS0" << "something follows the port";
    QTest::newRow("escape sequence") << QStringLiteral("rfc2217://ho\x1b[2Jst:1")
                                     << "\"rfc2217://ho\\x1b[2Jst:1\" is not a network port: it holds a control character";
}

void CliNetworkTest::malformedAddressesAreUsageErrors()
{
    QFETCH(QString, port);
    QFETCH(QString, message);
    CliBench bench;
    QCOMPARE(bench.Run({"identify", "--port", port}), kUsage);
    QVERIFY2(bench.err.contains(message), qPrintable(bench.err));
    QVERIFY(!bench.err.contains(QChar(0x1b)));
    QVERIFY2(!bench.err.contains("S3cr") && !bench.err.contains("admin"), qPrintable(bench.err));
}

void CliNetworkTest::theSoftwarePanelListensOnTcp()
{
    // Port 0: the panel takes a free one and says which.
    CliBench bench;
    QProcess panel;
    const QString address = StartListeningPanel(panel, {"--listen", "127.0.0.1:0", "--serial", "3141592"}, bench.Path(""));
    QVERIFY(!address.isEmpty());

    QCOMPARE(bench.Run({"identify", "--port", "socket://" + address}), kDone);
    QVERIFY2(bench.out.contains("Serial:  3141592\n"), qPrintable(bench.out + bench.err));
    // The line is free again for the next client.
    QCOMPARE(bench.Run({"identify", "--port", "socket://" + address}), kDone);

    // A COM number the window gave this address means it on the command
    // line too: the program reads the window's settings.
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("quorvel"));
    WriteAll(config.filePath("quorvel/quorvel.conf"), ("[networkPorts]\nCOM21=socket://" + address + "\n").toUtf8());
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUORVEL_CLI_PATH), {"--lang", "en", "identify", "--port", "COM21"});
    QVERIFY(cli.waitForFinished(10000));
    const QString told = QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
    QCOMPARE(cli.exitCode(), kDone);
    QVERIFY2(told.contains("Serial:  3141592\n"), qPrintable(told));

    // While one client holds the line (accepted first: the queue keeps its
    // order), the next is closed at once: told as the server's doing, not
    // the cable's.
    QTcpSocket holder;
    const QStringList hostPort = address.split(':');
    holder.connectToHost(hostPort[0], hostPort[1].toUShort());
    QVERIFY(holder.waitForConnected(3000));
    QCOMPARE(bench.Run({"identify", "--port", "socket://" + address}), kPortError);
    QVERIFY2(bench.err.contains("the server at socket://" + address + " closed the connection"), qPrintable(bench.err));
    holder.abort();

    panel.terminate();
    QVERIFY(panel.waitForFinished(5000));
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 0);
}

void CliNetworkTest::flashAndEnrolOverTcpBesideTheTerminal()
{
    // With a terminal too, what the panel says on its own (the packet
    // requests after the first, the sensor reports) goes to the link the
    // tool speaks on, not to the terminal nobody reads.
    CliBench bench;
    QProcess panel;
    const QString address = StartListeningPanel(panel, {"--com", "7", "--listen", "127.0.0.1:0"}, bench.Path(""));
    QVERIFY(!address.isEmpty());
    const QString port = "socket://" + address;

    WriteImage(bench.Path("nova.bin"), ImageFileBytes(Plan(5, 51)));
    QCOMPARE(bench.Run({"flash", "--no-library", "--port", port, bench.Path("nova.bin")}), kDone);
    QVERIFY2(bench.out.contains("version V2.02"), qPrintable(bench.out + bench.err));

    // The panel's sensor transmits on its own a few of its seconds after it
    // starts listening: the enrolment waits in real time, as the window's.
    bench.enrolTickMs = 500;
    const int enrolled = bench.Run({"enrol", "--no-library", "--port", port, "--kind", "pir", "--zone", "9"});
    QVERIFY2(enrolled == kDone, qPrintable(bench.out + bench.err));
    QVERIFY2(bench.out.contains("Sensor enrolled"), qPrintable(bench.out + bench.err));

    panel.terminate();
    QVERIFY(panel.waitForFinished(5000));
    QCOMPARE(panel.exitCode(), 0);
}

void CliNetworkTest::whatThePanelSaysOfItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");  // on standard error
    QTest::addColumn<int>("status");    // -1: it runs
    QTest::newRow("every IPv4 interface") << QStringList{"--listen", "0.0.0.0:0"}
                                          << "anyone who reaches this computer over the network can talk to it" << -1;
    QTest::newRow("every IPv6 interface") << QStringList{"--listen", "[::]:0"}
                                          << "anyone who reaches this computer over the network can talk to it" << -1;
    QTest::newRow("escape in an address") << QStringList{"--listen", QStringLiteral("127.0.0.1\x1b[31m:0")}
                                          << "127.0.0.1\\x1b[31m is not an IPv4 address" << 2;
    QTest::newRow("escape in an argument") << QStringList{QStringLiteral("--x\x07\u202e\u009b")}
                                           << "unknown argument: --x\\x07\\u202e\\x9b" << 2;
    QTest::newRow("escape in a file name") << QStringList{"--listen", "127.0.0.1:0", "--image", QStringLiteral("/nonexistent/\x1b]0;t\x07")}
                                           << "cannot open /nonexistent/\\x1b]0;t\\x07" << 2;
}

void CliNetworkTest::whatThePanelSaysOfItsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(int, status);
    QProcess panel;
    panel.start(QStringLiteral(QUORVEL_PANEL_PATH), QStringList{"--lang", "en"} + arguments);
    QVERIFY(panel.waitForStarted(5000));
    QString err;
    if (status < 0) {
        // It runs, and warns before it says where it listens.
        QVERIFY(QTest::qWaitFor([&] { return panel.readAllStandardOutput().contains("listening on"); }, 5000));
        err = QString::fromUtf8(panel.readAllStandardError());
        panel.terminate();
        QVERIFY(panel.waitForFinished(5000));
        QCOMPARE(panel.exitCode(), 0);
    } else {
        QVERIFY(panel.waitForFinished(5000));
        err = QString::fromUtf8(panel.readAllStandardError());
        QCOMPARE(panel.exitCode(), status);
    }
    QVERIFY2(err.contains(said), qPrintable(err));
    QVERIFY2(!err.contains(QChar(0x1b)) && !err.contains(QChar(0x07)) && !err.contains(QChar(0x202e)) &&
                 !err.contains(QChar(0x9b)),
             qPrintable(err));
}

void CliNetworkTest::aBadListenAddressIsAUsageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no port") << QStringList{"--listen", "127.0.0.1"} << "--listen takes ADDRESS:PORT";
    QTest::newRow("port too large") << QStringList{"--listen", "127.0.0.1:65536"} << "--listen takes ADDRESS:PORT";
    QTest::newRow("host name") << QStringList{"--listen", "localhost:4001"} << "localhost is not an IPv4 address";
    QTest::newRow("IPv6 unbracketed") << QStringList{"--listen", "::1:4001"} << "is not an IPv4 address";
    QTest::newRow("IPv6 bad") << QStringList{"--listen", "[::g]:4001"} << "::g is not an IPv6 address";
    QTest::newRow("no value") << QStringList{"--listen"} << "--listen needs ADDRESS:PORT";
    QTest::newRow("an escape sequence") << QStringList{"--listen", "127.0.0.1\x1b[31m:0"} << "127.0.0.1\\x1b[31m";
    QTest::newRow("a line break") << QStringList{"--listen", "127.0.0.1\nquorvel-panel: listening on x:0"}
                                  << "127.0.0.1\\x0aquorvel-panel: listening";
}

void CliNetworkTest::aBadListenAddressIsAUsageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess panel;
    // In English, as the messages here are written.
    panel.start(QStringLiteral(QUORVEL_PANEL_PATH), QStringList{"--lang", "en"} + arguments);
    QVERIFY(panel.waitForFinished(5000));
    const QString said = QString::fromUtf8(panel.readAllStandardError());
    QCOMPARE(panel.exitCode(), 2);
    QVERIFY2(said.contains("quorvel-panel: ") && said.contains(message) && said.contains("Usage: quorvel-panel"),
             qPrintable(said));
    QVERIFY2(!said.contains(QChar(0x1b)) && !said.contains("\nquorvel-panel: listening"), qPrintable(said));
}

QTEST_MAIN(CliNetworkTest)
#include "cli_network_test.moc"
