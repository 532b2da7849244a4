/*
 * Runs the software alarm panel as a program of its own. The arguments become a VirtualPanel's
 * options, and the panel is served on a pseudo-terminal registered as a COM number, on raw TCP, or
 * on both. The stop signals only write a byte to a self-pipe, so one poll loop can wait at once on
 * the terminal, the pipe, the terminal's client-close descriptor, the TCP listener and the TCP
 * client. The loop ticks the panel once a second and sends what the panel says unprompted to the
 * link the tool last spoke on. It ends on SIGINT, SIGTERM or SIGHUP, or when poll fails.
 */
#include "sim/standalone_panel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "text/core_text.h"
#include "ports/port_catalogue.h"
#include "ports/printable_argument.h"
#include "sim/panel_trace.h"
#include "sim/pty_host.h"
#include "sim/tcp_host.h"
#include "sim/virtual_panel.h"

namespace {

// The self-pipe: the signal handler writes to end 1 and the main loop polls end 0. Both ends stay
// -1 until InstallStopHandlers opens them.
int g_wakePipe[2] = {-1, -1};

// Does only what a signal handler may do: one write to the non-blocking pipe. Its result is
// ignored, because a full pipe already holds a wake-up. errno is restored so the interrupted code
// never sees the write's error.
void OnStopSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_wakePipe[1], &byte, 1);
    errno = saved;
}

// The usage: asked for (--help), on standard output with status 0; after a
// problem, on standard error with status 2.
int Usage(const std::string& problem = {})
{
    FILE* const out = problem.empty() ? stdout : stderr;
    if (!problem.empty()) {
        // The problem may repeat an argument as typed.
        std::fprintf(stderr, "quorvel-panel: %s\n", PrintableArgument(problem).c_str());
    }
    const std::string usage = TextArgs(
        CoreText("SoftwarePanel",
                 "Uso: quorvel-panel (--com N | --listen ENDEREÇO:PORTA) [--model 37|51|56] [--serial N] [--image ARQUIVO]\n"
                 "                   [--trace] [--fast] [--lang pt_BR|es|en]\n"
                 "Uma central de alarme em software num pseudoterminal, registrada como COM N para a ferramenta,\n"
                 "e/ou em TCP puro.\n"
                 "\n"
                 "Opções:\n"
                 "  --com N      registra a central como COM N (de 1 a 255)\n"
                 "  --listen E   atende em TCP puro no endereço E, IPv4:PORTA ou [IPv6]:PORTA (PORTA 0: qualquer uma\n"
                 "               livre), um cliente por vez, respondendo tão rápido quanto o cliente lê; a\n"
                 "               ferramenta chega a ela com --port socket://E\n"
                 "  --model M    código do modelo da central: 37, 51 (padrão) ou 56\n"
                 "  --serial N   número de série, de 0 a 4294967295 (padrão %1)\n"
                 "  --image A    as atualizações de firmware devem trazer exatamente este arquivo de imagem\n"
                 "  --trace      mostra cada quadro: RX vindo da ferramenta, TX indo para a ferramenta\n"
                 "  --fast       responde tão rápido quanto a ferramenta lê, não no ritmo da velocidade do link\n"
                 "               (o ritmo de uma central real: dez bits por byte na velocidade que a ferramenta definiu)\n"
                 "  --lang I     o idioma das mensagens\n"
                 "  --help       mostra esta ajuda e sai\n"
                 "  --version    mostra a versão e sai\n"),
        {std::to_string(VirtualPanel::kDefaultSerial)});
    std::fputs(usage.c_str(), out);
    return problem.empty() ? 0 : 2;
}

// Takes only a whole, non-empty decimal string that fits in 64 bits: "12" gives 12, while "12x",
// "-1", "" or a value past UINT64_MAX give nullopt. Each option checks its own range.
std::optional<uint64_t> ParseNumber(std::string_view text)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// What ParseArguments gathers. com stays 0 unless --com is given, and an empty listen means no
// --listen.
struct Arguments {
    int com = 0;
    std::string listen;
    VirtualPanel::Options panel;
    std::vector<sim::ExpectedPacket> image;
    bool trace = false;
    bool fast = false;  // not paced at the link speed (tests)
};

// The packets of an image file, or empty with the reason in error.
std::optional<std::vector<sim::ExpectedPacket>> LoadImage(const char* path, std::string& error)
{
    // The largest image a header can announce: 65535 records after the header.
    constexpr std::streamoff kLargestImage = 28 + 65535 * 208;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = TextArgs(CoreText("SoftwarePanel", "não é possível abrir %1"), {PrintableArgument(path)});
        return std::nullopt;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // The size is checked before reading, so an oversized file is refused without being loaded.
    // The limit allows 1 MiB beyond the largest image a header can announce, and ReadExpectedImage
    // judges anything within it. tellg gives -1 when the size cannot be known.
    if (size < 0 || size > kLargestImage + 1024 * 1024) {
        error = TextArgs(CoreText("SoftwarePanel", "%1 é grande demais para uma imagem"), {PrintableArgument(path)});
        return std::nullopt;
    }
    file.seekg(0);
    // The stream is rewound after it is measured, and the whole file is then read into memory in
    // one go.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return sim::ReadExpectedImage(bytes, &error);
}

// Empty with a message printed when the arguments are not usable.
std::optional<Arguments> ParseArguments(int argc, char** argv, const char* version, int& exitCode)
{
    // Options are taken in order and the first problem ends parsing. So "--bogus --help" reports
    // the unknown argument, while "--help --bogus" prints the help. A repeated option keeps its
    // last value.
    Arguments arguments;
    bool haveCom = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            exitCode = Usage();
            return std::nullopt;
        }
        if (option == "--version") {
            std::printf("quorvel-panel %s\n", version);
            exitCode = 0;
            return std::nullopt;
        }
        if (option == "--fast") {
            arguments.fast = true;
            continue;
        }
        if (option == "--trace") {
            arguments.trace = true;
            continue;
        }
        if (option == "--listen") {
            if (i + 1 >= argc) {
                exitCode = Usage(CoreText("SoftwarePanel", "--listen precisa de ENDEREÇO:PORTA"));
                return std::nullopt;
            }
            // Only the form of the address is checked here, so a bad one is reported with the
            // usage; binding happens later in RunStandalonePanel.
            arguments.listen = argv[++i];
            std::string problem;
            if (!TcpHost::CheckAddress(arguments.listen, &problem)) {
                exitCode = Usage(problem);
                return std::nullopt;
            }
            continue;
        }
        if (option == "--image") {
            if (i + 1 >= argc) {
                exitCode = Usage(CoreText("SoftwarePanel", "--image precisa de um arquivo"));
                return std::nullopt;
            }
            std::string error;
            // The image file is read and parsed during argument parsing, so a missing or malformed
            // file stops the program before any link opens.
            auto image = LoadImage(argv[++i], error);
            if (!image) {
                exitCode = Usage("--image: " + error);
                return std::nullopt;
            }
            arguments.image = std::move(*image);
            continue;
        }
        // The three numeric options share one value parse below; any other option that reaches
        // this point is unknown.
        if (option != "--com" && option != "--model" && option != "--serial") {
            exitCode = Usage(TextArgs(CoreText("SoftwarePanel", "argumento desconhecido: %1"), {PrintableArgument(option)}));
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            exitCode = Usage(TextArgs(CoreText("SoftwarePanel", "%1 precisa de um valor"), {option}));
            return std::nullopt;
        }
        // A value that is not a number leaves value empty, and each branch then reports it with
        // that option's own range.
        const auto value = ParseNumber(argv[++i]);
        if (option == "--com") {
            if (!value || *value < kFirstComNumber || *value > kLastComNumber) {
                exitCode = Usage(CoreText("SoftwarePanel", "--com aceita um número de 1 a 255"));
                return std::nullopt;
            }
            arguments.com = static_cast<int>(*value);
            haveCom = true;
        } else if (option == "--model") {
            if (!value || (*value != 37 && *value != 51 && *value != 56)) {
                exitCode = Usage(CoreText("SoftwarePanel", "--model aceita 37, 51 ou 56"));
                return std::nullopt;
            }
            arguments.panel.model = static_cast<uint8_t>(*value);
        } else {
            if (!value || *value > UINT32_MAX) {
                exitCode = Usage(CoreText("SoftwarePanel", "--serial aceita um número de 0 a 4294967295"));
                return std::nullopt;
            }
            arguments.panel.serial = static_cast<uint32_t>(*value);
        }
    }
    // At least one link is required. Both may be given, and then the panel serves both.
    if (!haveCom && arguments.listen.empty()) {
        exitCode = Usage(CoreText("SoftwarePanel", "--com ou --listen é obrigatório"));
        return std::nullopt;
    }
    return arguments;
}

bool InstallStopHandlers()
{
    // The pipe is made before any handler is installed, so the handler never writes to -1.
    if (::pipe(g_wakePipe) != 0) {
        return false;
    }
    // Both ends are made non-blocking so the handler's write cannot block, and close-on-exec so no
    // program started later inherits them.
    for (const int fd : g_wakePipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // A closed terminal (SIGHUP) stops the panel like Ctrl+C, and a closed
    // trace reader (SIGPIPE) must not kill it: either way the registration
    // would otherwise outlive the process.
    ::signal(SIGPIPE, SIG_IGN);
    // Succeeds only if all three handlers are installed; the caller reports a failure with errno.
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0 &&
           sigaction(SIGHUP, &action, nullptr) == 0;
}

}  // namespace

int RunStandalonePanel(int argc, char** argv, const char* version)
{
    // ParseArguments sets exitCode whenever it returns empty: 0 for --help and --version, 2 for a
    // problem.
    int exitCode = 0;
    const auto arguments = ParseArguments(argc, argv, version, exitCode);
    if (!arguments) {
        return exitCode;
    }
    if (!InstallStopHandlers()) {
        std::fprintf(stderr, "quorvel-panel: %s\n",
                     TextArgs(CoreText("SoftwarePanel", "não é possível instalar os tratadores de sinais: %1"), {std::strerror(errno)}).c_str());
        return 1;
    }

    // A user with no sensor at hand can still enrol one.
    VirtualPanel::Options options = arguments->panel;
    options.autoTriggerRf = true;
    VirtualPanel panel(options);
    panel.Bootloader().ExpectImage(std::move(arguments->image));
    std::string error;
    std::unique_ptr<PtyHost> host;
    if (arguments->com != 0) {
        // A failed link is fatal even when the other link was also asked for; the reason comes
        // back in error.
        host = PtyHost::Open(panel, DefaultPortFolder(), arguments->com, &error);
        if (!host) {
            std::fprintf(stderr, "quorvel-panel: %s\n", PrintableArgument(error).c_str());
            return 1;
        }
        // Pacing is on by default: bytes leave at the rate the link speed set by the tool allows.
        // --fast turns it off.
        host->SetPaced(!arguments->fast);
    }
    std::unique_ptr<TcpHost> tcp;
    if (!arguments->listen.empty()) {
        tcp = TcpHost::Listen(panel, arguments->listen, &error);
        if (!tcp) {
            std::fprintf(stderr, "quorvel-panel: %s\n", PrintableArgument(error).c_str());
            return 1;
        }
        // The warning goes to standard error, so standard output keeps only the lines that scripts
        // read.
        if (tcp->ListensOnEveryInterface()) {
            std::fprintf(stderr, "quorvel-panel: %s\n",
                         TextArgs(CoreText("SoftwarePanel",
                                           "atenção: em %1 a central atende em todas as interfaces de rede; qualquer um "
                                           "que alcance este computador pela rede pode falar com ela"),
                                  {tcp->Address()})
                             .c_str());
        }
    }
    if (arguments->trace) {
        const auto print = [](VirtualPanel::Direction direction, const std::vector<uint8_t>& frame) {
            std::fprintf(stdout, "%s\n", sim::FormatTraceLine(std::chrono::system_clock::now(), direction, frame).c_str());
            std::fflush(stdout);
        };
        // With a terminal, the host formats and delivers the trace lines itself. The panel's frame
        // observer is used only when there is no terminal, that is, on TCP alone.
        if (host) {
            host->SetTrace([](const std::string& line) {
                std::fprintf(stdout, "%s\n", line.c_str());
                std::fflush(stdout);
            });
        } else {
            panel.SetFrameObserver(print);
        }
    }
    // Both lines are read by scripts and tests to find the panel: the
    // device and the address end them in every language.
    if (host) std::printf("quorvel-panel: COM%d -> %s\n", host->ComNumber(), host->DevicePath().c_str());
    if (tcp) {
        std::printf("quorvel-panel: %s\n",
                    TextArgs(CoreText("SoftwarePanel", "atendendo em %1"), {tcp->Address()}).c_str());
    }
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    // The first tick comes one second after start; from then on nextTick advances in whole
    // seconds.
    auto nextTick = Clock::now() + std::chrono::seconds(1);
    // What the panel says on its own (packet requests, sensor reports) goes
    // to the link the tool last spoke on, as a real panel has one line.
    enum class Link { Terminal, Network };
    // Before anyone has spoken, unprompted bytes go to the terminal if there is one, and otherwise
    // to the network.
    Link speaker = host ? Link::Terminal : Link::Network;
    bool stop = false;
    while (!stop) {
        // By default the loop sleeps until the next tick; the terminal's pacing below may shorten
        // that wait.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - Clock::now());
        // Paced bytes wait for their time, not for the terminal to be writable.
        const bool ptyPending = host && (host->HasPendingOutput() || host->HasPendingInput());
        const auto untilNextByte = ptyPending ? host->UntilNextByte() : std::chrono::nanoseconds(0);
        // POLLOUT is asked for only when a byte is due now. Asking while the byte waits for its
        // time would make poll return at once on a writable terminal, and the loop would spin.
        const bool mayWrite = host && host->HasPendingOutput() && untilNextByte.count() == 0;
        if (ptyPending && untilNextByte.count() > 0) {
            // The wait is rounded up to whole milliseconds, so poll never wakes before the byte is
            // due: 2.3 ms left gives a 3 ms timeout.
            wait = std::min(wait, std::max(std::chrono::milliseconds(1),
                                           std::chrono::ceil<std::chrono::milliseconds>(untilNextByte)));
        } else if (host && host->HasPendingInput()) {
            wait = std::chrono::milliseconds(0);  // input the line has carried: no descriptor will say so
        }
        // A client's close is seen at once: one killed holding the terminal
        // for itself must not lock out the next (poll skips a -1).
        pollfd fds[5] = {
            {host ? host->MasterFd() : -1, static_cast<short>(POLLIN | (mayWrite ? POLLOUT : 0)), 0},
            {g_wakePipe[0], POLLIN, 0},
            {host ? host->ClientCloseFd() : -1, POLLIN, 0},
            {tcp ? tcp->ListenFd() : -1, POLLIN, 0},
            {tcp ? tcp->ClientFd() : -1, static_cast<short>(POLLIN | (tcp && tcp->HasPendingOutput() ? POLLOUT : 0)), 0},
        };
        // An overdue tick gives a negative wait, which is clamped to 0 so poll only checks. EINTR
        // is not treated as an error: the handler's byte is already in the pipe, and the next poll
        // sees it.
        const int ready = ::poll(fds, 5, static_cast<int>(std::max<int64_t>(0, wait.count())));
        if (ready < 0 && errno != EINTR) {
            std::fprintf(stderr, "quorvel-panel: poll: %s\n", std::strerror(errno));
            exitCode = 1;
            break;
        }
        // Stopping takes effect at the end of this pass, so whatever is ready now is still served
        // once.
        if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
            stop = true;
        }
        if (host && ready > 0 && (fds[2].revents & POLLIN) != 0) {
            host->ReleaseStaleExclusiveUse();
        }
        // The terminal is also pumped when nothing is ready but bytes are pending, because paced
        // output and carried input have no descriptor to signal them. A pump that took bytes makes
        // the terminal the speaker.
        if (host && ((ready > 0 && (fds[0].revents & (POLLIN | POLLOUT)) != 0) || ptyPending)) {
            if (host->Pump() > 0) speaker = Link::Terminal;
        }
        // The client that left is let go before the next is accepted: a
        // script's next command connects as soon as the last one closed.
        if (tcp && ready > 0 && fds[4].fd >= 0 && fds[4].revents != 0) {
            // Any event counts, hang-up and error included, so Pump reads the end of the
            // connection and drops the client.
            if (tcp->Pump() > 0) speaker = Link::Network;
        }
        if (tcp && ready > 0 && (fds[3].revents & POLLIN) != 0) tcp->Accept();
        const auto now = Clock::now();
        if (now >= nextTick) {
            // One tick of the panel, whichever links serve it.
            const std::vector<uint8_t> said = panel.Tick();
            if (host) host->Housekeep();
            // Unprompted bytes go to one link only, so the tool on the other link never sees them.
            if (speaker == Link::Terminal && host) {
                host->Send(said);
            } else if (speaker == Link::Network && tcp) {
                tcp->Send(said);  // nobody connected: lost, as on a line with no far end
            }
            nextTick += std::chrono::seconds(1);
            // Example: a pass that stalls for 3.5 s leaves nextTick still in the past after one
            // step. It then restarts one second from now, and the panel ticks once rather than
            // four times in a row.
            if (nextTick <= now) {
                nextTick = now + std::chrono::seconds(1);  // fell behind: do not race to catch up
            }
        }
    }
    host.reset();  // removes the registration
    return exitCode;
}
