/*
 * Implements TcpHost on POSIX sockets. Listen parses a numeric endpoint, binds and listens on a
 * non-blocking socket, and reads back the bound port for Address. Accept keeps at most one client
 * at a time. Pump reads that client in bounded rounds, feeds each chunk to the panel, and queues
 * both the answers and the panel's unprompted bytes; Send queues bytes from the caller's tick.
 * Everything written passes through pending_, which Flush drains as far as the socket allows, and
 * dropping the client clears it.
 */
#include "sim/tcp_host.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

#include "ports/printable_argument.h"
#include "text/core_text.h"

namespace {

// Allows at most five digits before stoi, so the conversion cannot overflow. "4001" gives 4001;
// "65536" fails the range check; "123456" and "+80" fail before it. "0" is allowed and asks the
// system for a free port.
bool ParsePort(const std::string& text, std::uint16_t& port)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::stoi(text);
    if (value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

// Applied to the listener and to each client, so no accept, read or send blocks the poll loop.
void NonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Where to listen, numeric: IPv4:PORT or [IPv6]:PORT.
struct Endpoint {
    sockaddr_storage storage{};
    socklen_t length = 0;
    std::string shownHost;  // brackets kept around an IPv6 address
};

std::optional<Endpoint> ParseEndpoint(const std::string& address, std::string& error)
{
    // The last colon splits off the port, so the colons of an IPv6 address stay in the host:
    // "[::1]:4001" gives host "[::1]" and port 4001.
    const std::size_t colon = address.rfind(':');
    std::uint16_t port = 0;
    if (colon == std::string::npos || !ParsePort(address.substr(colon + 1), port)) {
        error = CoreText("SoftwarePanel", "--listen aceita ENDEREÇO:PORTA, como 127.0.0.1:4001 ou [::1]:4001");
        return std::nullopt;
    }
    Endpoint endpoint;
    endpoint.shownHost = address.substr(0, colon);
    std::string host = endpoint.shownHost;
    // Brackets select IPv6 and anything else is parsed as IPv4. So an unbracketed IPv6 address, or
    // "[]", fails as an IPv4 address.
    const bool six = host.size() > 2 && host.front() == '[' && host.back() == ']';
    if (six) {
        host = host.substr(1, host.size() - 2);
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&endpoint.storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        endpoint.length = sizeof *in6;
        if (::inet_pton(AF_INET6, host.c_str(), &in6->sin6_addr) == 1) return endpoint;
        error = TextArgs(CoreText("SoftwarePanel", "--listen: %1 não é um endereço IPv6"), {PrintableArgument(host)});
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&endpoint.storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(port);
        endpoint.length = sizeof *in4;
        if (::inet_pton(AF_INET, host.c_str(), &in4->sin_addr) == 1) return endpoint;
        error = TextArgs(CoreText("SoftwarePanel", "--listen: %1 não é um endereço IPv4 (só numérico: nomes de host não servem)"),
                         {PrintableArgument(host)});
    }
    return std::nullopt;
}

}  // namespace

// Only parses and binds nothing, so argument checking can report a bad address before any socket
// exists. On success error receives an empty string.
bool TcpHost::CheckAddress(const std::string& address, std::string* error)
{
    std::string reason;
    const bool good = ParseEndpoint(address, reason).has_value();
    if (error) *error = std::move(reason);
    return good;
}

std::unique_ptr<TcpHost> TcpHost::Listen(VirtualPanel& panel, const std::string& address, std::string* error)
{
    // Every failure goes through here, so a socket that was already made is closed and the reason
    // is reported.
    auto fail = [error](std::string reason, int fd) -> std::unique_ptr<TcpHost> {
        if (fd >= 0) ::close(fd);
        if (error) *error = std::move(reason);
        return nullptr;
    };
    std::string reason;
    std::optional<Endpoint> endpoint = ParseEndpoint(address, reason);
    if (!endpoint) return fail(reason, -1);
    sockaddr_storage& storage = endpoint->storage;
    socklen_t length = endpoint->length;
    const int fd = ::socket(storage.ss_family, SOCK_STREAM, 0);
    if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno), -1);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 4) != 0) {
        return fail(PrintableArgument(address) + ": " + std::strerror(errno), fd);
    }
    NonBlocking(fd);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
    const bool six = storage.ss_family == AF_INET6;
    const std::uint16_t bound = six ? ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port)
                                    : ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    const std::string shown = endpoint->shownHost + ":" + std::to_string(bound);
    auto host = std::unique_ptr<TcpHost>(new TcpHost(panel, fd, shown));
    host->everyInterface_ = six ? IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<sockaddr_in6*>(&storage)->sin6_addr)
                                : reinterpret_cast<sockaddr_in*>(&storage)->sin_addr.s_addr == htonl(INADDR_ANY);
    return host;
}

TcpHost::TcpHost(VirtualPanel& panel, int listen, std::string address)
    : panel_(panel), listen_(listen), address_(std::move(address))
{
}

TcpHost::~TcpHost()
{
    DropClient();
    if (listen_ >= 0) ::close(listen_);
}

// Called when the listener is readable. A failed accept is ignored, and the next readiness tries
// again.
void TcpHost::Accept()
{
    const int fd = ::accept(listen_, nullptr, nullptr);
    if (fd < 0) return;
    if (client_ >= 0) {
        ::close(fd);  // the line is taken
        return;
    }
    NonBlocking(fd);
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    client_ = fd;
}

// Pending output belongs to the client and is discarded with it, so a new client never receives
// the old one's bytes.
void TcpHost::DropClient()
{
    if (client_ >= 0) ::close(client_);
    client_ = -1;
    pending_.clear();
}

std::size_t TcpHost::Pump()
{
    if (client_ < 0) return 0;
    std::size_t received = 0;
    std::uint8_t buffer[4096];
    // At most 16 reads of 4096 bytes (64 KiB) per call, so a fast client cannot keep the loop from
    // its other descriptors. Input left over keeps the socket readable for the next pass.
    for (int round = 0; round < 16; ++round) {
        const ssize_t count = ::read(client_, buffer, sizeof buffer);
        if (count > 0) {
            received += static_cast<std::size_t>(count);
            Queue(panel_.Feed(buffer, static_cast<std::size_t>(count)));
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        // A read of 0 is the client's orderly close, and any error other than EAGAIN also ends the
        // connection. The bytes read before that still count in the result.
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            DropClient();  // the client went away
            return received;
        }
        break;
    }
    // Unprompted bytes are queued after the answers to this call's input.
    Queue(panel_.TakeUnsolicited());
    Flush();
    return received;
}

void TcpHost::Tick() { Send(panel_.Tick()); }

void TcpHost::Send(const std::vector<std::uint8_t>& bytes)
{
    if (client_ < 0) return;
    Queue(bytes);
    Flush();
}

void TcpHost::Queue(const std::vector<std::uint8_t>& bytes)
{
    // A chunk that would pass kMaxPendingBytes is dropped whole, never in part, so the queue only
    // ever holds complete chunks.
    if (client_ < 0 || pending_.size() + bytes.size() > kMaxPendingBytes) return;  // dropped, as an overrun line drops
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

void TcpHost::Flush()
{
    while (!pending_.empty() && client_ >= 0) {
        // MSG_NOSIGNAL stops a closed client from raising SIGPIPE, so the error is handled here
        // instead.
        const ssize_t written = ::send(client_, pending_.data(), pending_.size(), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) DropClient();
            return;
        }
        // A partial send erases only what was sent. On EAGAIN the rest waits until the loop sees
        // POLLOUT and pumps again.
        pending_.erase(pending_.begin(), pending_.begin() + written);
    }
}
