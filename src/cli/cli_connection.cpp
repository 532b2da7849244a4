/*
 * Turns the tool's --port, --speed and --trace options into an opened link with an identified
 * panel, and turns each failure along the way into one message with an exit code.
 * CheckConnectionOptions validates the speed and resolves the port text into a COM number plus a
 * device path or network address. Connect then opens the session at that number and speed,
 * identifies the panel and tells the library it was sighted. The session and its exchange are made
 * lazily on first use and take the trace only if it is already open. Ctrl-C is caught through an
 * InterruptWatch whose flag commands poll between exchanges.
 */
#include "cli/cli_connection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli_library_access.h"
#include "cli/cli_output.h"
#include "cli/interrupt_watch.h"
#include "cli/terminal_text.h"
#include "core/bytes/text_controls.h"
#include "core/panel/model_capabilities.h"
#include "ports/network_address.h"
#include "ports/port_catalogue.h"
#include "ports/port_path.h"
#include "session/frame_trace_file.h"
#include "session/panel_exchange.h"
#include "session/panel_session.h"

namespace {

// The only values --speed accepts; speed_ defaults to 115200 when the option is absent.
constexpr std::array<qint32, 5> kSpeeds{9600, 19200, 38400, 57600, 115200};

}  // namespace

CliConnection::CliConnection(CliOutput& output, CliLibraryAccess& library) : output_(output), library_(library)
{
    // Why the port folder or an entry of it is ignored: said once, with the
    // tool's other messages.
    output_.Env().ports.SetReasonSink([this](const std::string& reason) {
        output_.Env().err << "quorvel-cli: " << PrintableText(QString::fromStdString(reason)) << '\n';
        output_.Env().err.flush();
    });
}

CliConnection::~CliConnection() { output_.Env().ports.SetReasonSink(nullptr); }

PanelSession& CliConnection::Session()
{
    if (!session_) {
        // SetTrace runs only here, so OpenTrace must come before the first Session() call for
        // frames to be traced; a null trace_ is passed as it stands.
        session_ = std::make_unique<PanelSession>(output_.Env().ports);
        session_->SetTrace(trace_.get());
        QObject::connect(session_.get(), &PanelSession::PortFailed, session_.get(), [this] {
            // lost_ lets NoPanelAnswered tell a server that dropped the connection apart from a
            // silent panel.
            lost_ = true;
            output_.PortLost(PortName());
        });
        // The exchange keeps a reference to *session_, which the member order keeps alive longer
        // than the exchange.
        exchange_ = std::make_unique<PanelExchange>(*session_, PanelExchange::Options{.answerTimeoutMs = output_.Env().answerTimeoutMs, .answerInReadingTurn = true});
    }
    return *session_;
}

void CliConnection::EndOnPortLoss(QEventLoop& loop, bool& lost)
{
    PanelSession& session = Session();
    // Both signals end the same way. The loop is the connection context, so these connections go
    // when the loop is destroyed.
    const auto end = [&loop, &lost, &session] {
        lost = true;
        session.ClosePort();
        loop.quit();
    };
    QObject::connect(&session, &PanelSession::PortFailed, &loop, end);
    QObject::connect(&session, &PanelSession::PortClosed, &loop, end);
}

PanelExchange& CliConnection::Exchange()
{
    // Called for its side effect: it makes exchange_ together with the session.
    Session();
    return *exchange_;
}

void CliConnection::CatchInterrupt()
{
    interrupt_ = std::make_unique<InterruptWatch>([this] {
        // Later presses change nothing here; only the first sets the flag and prints the notice.
        if (interrupted_) return;
        interrupted_ = true;
        // Held: the command finishes and then says what the press did.
        if (interruptsHeld_) return;
        output_.Env().err << "quorvel-cli: "
                          << tr("Ctrl-C: parando após a troca em curso; tecle Ctrl-C de novo para sair na hora")
                          << '\n';
        output_.Env().err.flush();
    });
}

bool CliConnection::Interrupted()
{
    // Poll lets the watch deliver any press still pending before the flag is read.
    if (interrupt_) interrupt_->Poll();
    return interrupted_;
}

void CliConnection::HoldInterrupts()
{
    interruptsHeld_ = true;
    if (interrupt_) interrupt_->HoldFurtherPresses();
}

// A COM number that maps to a network address keeps byPath_ false, so it is still named as COMn; a
// path or typed address is named as given.
QString CliConnection::PortName() const { return byPath_ ? device_ : QStringLiteral("COM%1").arg(number_); }

std::optional<int> CliConnection::OpenTrace()
{
    if (!output_.IsSet("trace")) return std::nullopt;
    // A trace path that would write over the library file is refused before anything is opened.
    if (const auto refused = library_.RefuseLibraryFile(output_.Value("trace"))) return refused;
    trace_ = std::make_unique<FrameTraceFile>(output_.Env().clock);
    if (!trace_->Open(output_.Value("trace"))) {
        return output_.Fail(ExitCode::BadFile,
                            tr("não foi possível abrir o arquivo de rastreio %1: %2; escolha um caminho "
                               "gravável")
                                .arg(PrintableText(output_.Value("trace")), trace_->ErrorText()));
    }
    // No context object: the connection lasts as long as trace_, which emits it.
    QObject::connect(trace_.get(), &FrameTraceFile::Stopped, [this](const QString& reason) {
        output_.Env().err
            << "quorvel-cli: "
            << tr("rastreio interrompido: não foi possível gravar %1: %2")
                   .arg(PrintableText(output_.Value("trace")), reason)
            << '\n';
        output_.Env().err.flush();
    });
    return std::nullopt;
}

std::optional<int> CliConnection::ResolvePort()
{
    const QString given = output_.Value("port");
    // Example: " COM3 " trims to "COM3". The untrimmed text is kept for the address checks so a
    // blank in it can be reported.
    const QString text = given.trimmed();
    if (text.isEmpty()) {
        return output_.Fail(ExitCode::Usage, tr("informe a porta da central com --port (COM3, 3, o caminho de um "
                                                "dispositivo, rfc2217://HOST:PORTA ou socket://HOST:PORTA)"));
    }
    // Written as an address, it is one: a wrong one is a usage error, never
    // a device path to look for. Read as given, so a stray blank is named.
    if (LooksLikeNetworkAddress(text.toStdString())) return ResolveNetworkPort(given);
    if (LooksLikeMistypedAddress(text.toStdString())) {
        return output_.Fail(ExitCode::Usage, NotANetworkPort(given, tr("depois de rfc2217 ou socket vem ://")));
    }
    // No device or COM number holds a control character: one here would
    // only reach the terminal in every message that names the port.
    for (const QChar c : text) {
        if (IsControlCharacter(c.unicode()) || IsLayoutControl(c.unicode())) {
            return output_.Fail(ExitCode::Usage,
                                tr("a porta \"%1\" contém um caractere de controle; informe a porta da central")
                                    .arg(PrintableText(text)));
        }
    }
    // Anything named COM, or a bare number, is a COM number: one out of
    // range is a usage error, never a path to look for.
    static const QRegularExpression comPattern(QStringLiteral("^(?:COM)?([-+]?\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comPrefix(QStringLiteral("^COM"), QRegularExpression::CaseInsensitiveOption);
    // comPrefix catches text such as "COMx" that comPattern rejects. Then number_ is 0 and ok
    // stays false, so it is a usage error rather than a path.
    if (const QRegularExpressionMatch match = comPattern.match(text); match.hasMatch() || comPrefix.match(text).hasMatch()) {
        bool ok = false;
        number_ = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        // Examples: "3" and "com3" give 3. "-5" parses but is out of range, and "99999999999"
        // fails toInt; both are usage errors.
        if (!ok || number_ < kFirstComNumber || number_ > kLastComNumber) {
            return output_.Fail(ExitCode::Usage, tr("%1 não é um número de porta; use de COM1 a COM255").arg(text));
        }
        // A number the window gave a network address opens that address,
        // and its failures are told as the network's.
        if (const std::optional<NetworkAddress> address = output_.Env().ports.NetworkPort(number_)) {
            device_ = QString::fromStdString(address->Text());
            network_ = true;
            return std::nullopt;
        }
        // An unmapped number leaves device_ empty, which PortOpenFailure reports as a port not
        // found.
        device_ = QString::fromStdString(output_.Env().ports.DevicePath(number_).value_or(std::string()));
        return std::nullopt;
    }
    // A device path: its own COM number when the catalogue has one, else a
    // number of its own for this process (never shown: the user named a path).
    byPath_ = true;
    device_ = text;
    // A path found in the scan borrows that entry's COM number.
    for (const PortEntry& entry : output_.Env().ports.Scan()) {
        if (QString::fromStdString(entry.devicePath) == text) {
            number_ = entry.number;
            return std::nullopt;
        }
    }
    // A path not in the catalogue is pinned to kLastComNumber for this process only, so OpenPort
    // can reach it by number.
    number_ = kLastComNumber;
    output_.Env().ports.PinInMemory(number_, text.toStdString());
    return std::nullopt;
}

namespace {

QString AddressProblemText(AddressProblem problem)
{
    switch (problem) {
    case AddressProblem::UnknownScheme:
        return QCoreApplication::translate("CliConnection", "o esquema não é rfc2217 nem socket");
    case AddressProblem::Blank: return QCoreApplication::translate("CliConnection", "ele contém um espaço");
    case AddressProblem::ControlCharacter:
        return QCoreApplication::translate("CliConnection", "ele contém um caractere de controle");
    case AddressProblem::UserInfo:
        return QCoreApplication::translate("CliConnection",
                                           "ele traz um usuário ou uma senha (…@): a ligação não leva credenciais");
    case AddressProblem::MissingHost: return QCoreApplication::translate("CliConnection", "falta o host");
    case AddressProblem::BadHost:
        return QCoreApplication::translate("CliConnection",
                                           "o host não é um endereço IPv4, um endereço [IPv6] nem um nome de host");
    case AddressProblem::MissingPort: return QCoreApplication::translate("CliConnection", "falta a porta");
    case AddressProblem::BadPort:
        return QCoreApplication::translate("CliConnection", "a porta não é um número de 1 a 65535");
    case AddressProblem::TrailingText: return QCoreApplication::translate("CliConnection", "há algo depois da porta");
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

}  // namespace

QString CliConnection::NotANetworkPort(const QString& given, const QString& problem)
{
    // No text comes back when the address may carry a credential; then the message omits the
    // address entirely.
    const std::optional<std::string> shown = AddressTextToShow(given.toStdString());
    const QString form = tr("escreva rfc2217://HOST:PORTA ou socket://HOST:PORTA (um host IPv6 entre colchetes)");
    // An address that may hold a credential is never repeated, not even in part.
    if (!shown) return tr("o endereço de --port não é uma porta de rede: %1; %2").arg(problem, form);
    return tr("\"%1\" não é uma porta de rede: %2; %3")
        .arg(PrintableText(QString::fromStdString(*shown)), problem, form);
}

std::optional<int> CliConnection::ResolveNetworkPort(const QString& given)
{
    const AddressParse parse = ParseNetworkAddress(given.toStdString());
    if (!parse.address) {
        return output_.Fail(ExitCode::Usage, NotANetworkPort(given, AddressProblemText(parse.problem)));
    }
    // A number of its own for this process, as a device path gets.
    number_ = kLastComNumber;
    // The map is copied, given the address under kLastComNumber, and set back whole. The number is
    // then unpinned, so a path pinned earlier to it is dropped.
    std::map<int, NetworkAddress> network = output_.Env().ports.NetworkPorts();
    network[number_] = *parse.address;
    output_.Env().ports.SetNetworkPorts(std::move(network));
    output_.Env().ports.Unpin(number_);
    device_ = QString::fromStdString(parse.address->Text());
    byPath_ = true;
    network_ = true;
    return std::nullopt;
}

namespace {

// Why a path that exists is no serial port ("a regular file"), or nothing
// when it may be one (a terminal device).
std::optional<QString> NotASerialPort(const QString& device)
{
    // askTerminal lets a character device that is not a terminal be reported as such. Block
    // devices and anything else fall through to the generic wording.
    const std::optional<NotAPort> why = WhyNotAPort(device.toLocal8Bit().toStdString(), /*askTerminal=*/true);
    if (!why) return std::nullopt;
    switch (*why) {
    case NotAPort::RegularFile: return QCoreApplication::translate("CliConnection", "um arquivo comum");
    case NotAPort::Folder: return QCoreApplication::translate("CliConnection", "uma pasta");
    case NotAPort::Fifo: return QCoreApplication::translate("CliConnection", "um FIFO");
    case NotAPort::Socket: return QCoreApplication::translate("CliConnection", "um socket");
    case NotAPort::NotATerminal:
        return QCoreApplication::translate("CliConnection", "um dispositivo que não é um terminal");
    case NotAPort::BlockDevice:
    case NotAPort::NotADevice: break;
    }
    return QCoreApplication::translate("CliConnection", "algo que não é um dispositivo de caracteres");
}

}  // namespace

// The causes are tried in order: network failure, ignored catalogue entry, missing device, not a
// serial device, no permission, and finally a generic "could not open".
int CliConnection::PortOpenFailure()
{
    if (network_) return NetworkOpenFailure();
    const QString name = QStringLiteral("COM%1").arg(number_);
    if (!byPath_) {
        // The catalogue said why just before; this says what to do.
        if (output_.Env().ports.IgnoredEntryReason(number_)) {
            const QString entry = QString::fromStdString((output_.Env().ports.PortFolder() / name.toStdString()).string());
            return output_.Fail(ExitCode::PortError,
                                tr("%1 não pode ser usada enquanto sua entrada %2 é ignorada; aponte-a "
                                   "para o dispositivo serial da central, ou apague-a")
                                    .arg(name, entry));
        }
    }
    // Only the name the user gave: a path is never shown as a COM number.
    const QString given = byPath_ ? device_ : device_.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, device_);
    if (device_.isEmpty() || !QFileInfo::exists(device_)) {
        return output_.Fail(ExitCode::PortError,
                            tr("porta %1 não encontrada; ligue o cabo da central, ou liste as portas "
                               "com \"quorvel-cli ports\"")
                                .arg(given));
    }
    if (const std::optional<QString> what = NotASerialPort(device_)) {
        return output_.Fail(ExitCode::PortError,
                            tr("%1 não é uma porta serial (é %2); informe a porta da central").arg(given, *what));
    }
    const QByteArray path = device_.toLocal8Bit();
    // Only EACCES gets the group hint; any other access error falls through to the generic
    // message.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        const QString group = QFileInfo(device_).group();
        return output_.Fail(ExitCode::PortError,
                            tr("sem permissão para abrir %1 (pertence ao grupo \"%2\"); entre nesse grupo com "
                               "\"sudo usermod -aG %2 $USER\" e faça login de novo")
                                .arg(device_, group.isEmpty() ? QStringLiteral("dialout") : group));
    }
    return output_.Fail(ExitCode::PortError, tr("não foi possível abrir %1; feche qualquer outro programa que a use e "
                                                "tente de novo")
                                                 .arg(given));
}

namespace {

// "the baud rate 9600 bit/s", "the data size 8": a setting as it was asked.
QString AskedText(Rfc2217Client::Setting setting, std::uint32_t value)
{
    switch (setting) {
    case Rfc2217Client::Setting::ComPortOption:
        return QCoreApplication::translate("CliConnection", "a COM-PORT-OPTION (RFC 2217)");
    case Rfc2217Client::Setting::BaudRate:
        return QCoreApplication::translate("CliConnection", "a velocidade de %1 bit/s").arg(value);
    case Rfc2217Client::Setting::DataSize:
        return QCoreApplication::translate("CliConnection", "o tamanho de dados %1").arg(value);
    // Parity is only ever asked as none, so value is not used here.
    case Rfc2217Client::Setting::Parity: return QCoreApplication::translate("CliConnection", "sem paridade");
    case Rfc2217Client::Setting::StopSize:
        return QCoreApplication::translate("CliConnection", "%1 bit de parada").arg(value);
    }
    return QString();
}

}  // namespace

int CliConnection::NetworkOpenFailure()
{
    const std::optional<LinkOpenFailure> failure = Session().OpenFailure();
    // Without a recorded failure there is nothing specific to say.
    if (!failure) return output_.Fail(ExitCode::PortError, tr("não foi possível abrir %1").arg(device_));
    // The locale formats the seconds, e.g. 5000 ms gives "5" and 2500 ms gives "2.5" or "2,5".
    const QString seconds = QLocale().toString(failure->timeoutMs / 1000.0);
    const bool rawHint = failure->setting == Rfc2217Client::Setting::ComPortOption;
    using Kind = LinkOpenFailure::Kind;
    switch (failure->kind) {
    case Kind::HostNotFound:
        return output_.Fail(
            ExitCode::PortError,
            tr("o host de %1 não foi encontrado (%2); confira o endereço").arg(device_, failure->systemText));
    case Kind::ConnectionRefused:
        return output_.Fail(ExitCode::PortError, tr("nada atende em %1 (conexão recusada); confira o endereço e se o "
                                                    "servidor serial está rodando")
                                                     .arg(device_));
    case Kind::ConnectTimedOut:
        return output_.Fail(ExitCode::PortError, tr("sem resposta de %1 em %2 s; confira o endereço, a rede e se o "
                                                    "servidor serial está rodando")
                                                     .arg(device_, seconds));
    case Kind::NetworkError:
        return output_.Fail(ExitCode::PortError,
                            tr("não foi possível conectar a %1: %2").arg(device_, failure->systemText));
    case Kind::ServerClosed:
        return output_.Fail(ExitCode::PortError,
                            tr("o servidor em %1 fechou a conexão enquanto a linha era configurada; "
                               "outro cliente pode estar usando a porta")
                                .arg(device_));
    case Kind::NotAnswered: {
        QString message = tr("o servidor em %1 não respondeu %2 em %3 s")
                              .arg(device_, AskedText(failure->setting, failure->asked), seconds);
        if (rawHint) message = RawTcpHint(message);
        return output_.Fail(ExitCode::PortError, message);
    }
    case Kind::SettingRefused: {
        const QString asked = AskedText(failure->setting, failure->asked);
        QString message =
            failure->answered
                ? tr("o servidor em %1 recusou %2 (ele configurou %3)")
                      .arg(device_, asked, QString::number(*failure->answered))
                : tr("o servidor em %1 recusou %2").arg(device_, asked);
        // Only a refused baud rate suggests another --speed; a refused negotiation gets the raw
        // TCP hint instead.
        if (rawHint)
            message = RawTcpHint(message);
        else if (failure->setting == Rfc2217Client::Setting::BaudRate)
            message = tr("%1; escolha outra --speed").arg(message);
        return output_.Fail(ExitCode::PortError, message);
    }
    case Kind::Flooded:
        return output_.Fail(ExitCode::PortError,
                            tr("o servidor em %1 mandou mais de %2 KiB sem concluir a configuração da linha; "
                               "confira se o endereço é o de um servidor serial")
                                .arg(device_)
                                .arg(failure->limitBytes / 1024));
    }
    return output_.Fail(ExitCode::PortError, tr("não foi possível abrir %1").arg(device_));
}

QString CliConnection::RawTcpHint(const QString& message)
{
    return tr("%1; se for um conversor em modo TCP puro, use socket://").arg(message);
}

std::optional<int> CliConnection::CheckConnectionOptions()
{
    // Set only after both checks pass, so after a failure a later call checks everything again.
    if (optionsChecked_) return std::nullopt;
    if (output_.IsSet("speed")) {
        bool ok = false;
        speed_ = output_.Value("speed").toInt(&ok);
        // Example: "9600" passes; "1200" parses but is not listed, and "abc" fails toInt; both
        // give a usage error.
        if (!ok || std::find(kSpeeds.begin(), kSpeeds.end(), speed_) == kSpeeds.end()) {
            return output_.Fail(
                ExitCode::Usage,
                tr("a velocidade %1 não é uma de 9600, 19200, 38400, 57600, 115200")
                    .arg(PrintableText(output_.Value("speed"))));
        }
    }
    if (const auto failed = ResolvePort()) return failed;
    optionsChecked_ = true;
    return std::nullopt;
}

int CliConnection::NoPanelAnswered()
{
    // A server that ends the connection (one that serves one client at a
    // time, busy with another) is no matter of cable or speed.
    if (network_ && lost_) {
        return output_.Fail(ExitCode::PortError, tr("o servidor em %1 fechou a conexão antes que a central "
                                                    "respondesse; outro cliente pode estar usando a porta")
                                                     .arg(device_));
    }
    return output_.Fail(ExitCode::PanelFailed, tr("nenhuma central respondeu em %1 a %2 bit/s; confira o cabo, a "
                                                  "alimentação da central e a --speed")
                                                   .arg(PortName(), QString::number(speed_)));
}

std::optional<int> CliConnection::Connect()
{
    if (const auto failed = CheckConnectionOptions()) return failed;
    // CheckConnectionOptions has just set number_ and speed_, and resolving a path or address
    // pinned or mapped the number OpenPort uses.
    if (Session().OpenPort(number_, speed_) != PanelSession::OpenResult::Opened) return PortOpenFailure();
    const std::optional<Identification> identity = Exchange().Identify(/*sentOnOpen=*/true);
    if (!identity) return NoPanelAnswered();
    panel_ = *identity;
    // The panel is reported before the model check, so an unsupported model is still recorded as
    // sighted.
    library_.Sighted(panel_);
    if (!IsSupportedPanelModel(panel_.model)) {
        return output_.Fail(
            ExitCode::PanelFailed,
            tr("a central em %1 é do modelo %2, que esta ferramenta não configura")
                .arg(PortName(), QString::number(panel_.model)));
    }
    return std::nullopt;
}
