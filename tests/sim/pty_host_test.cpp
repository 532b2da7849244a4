// The software panel behind a pseudo-terminal, reached like a serial port.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "sim/panel_test_support.h"
#include "sim/pty_host.h"

using panel_test::Bytes;

namespace {

const Bytes kIdentify = sim::EncodeFrame(140);

int OpenLikeATool(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        termios mode{};
        tcgetattr(fd, &mode);
        cfmakeraw(&mode);
        tcsetattr(fd, TCSANOW, &mode);
    }
    return fd;
}

// Pumps the host until the tool's side has read `wanted` bytes or five
// seconds have passed, waiting in poll() rather than sleeping.
Bytes Exchange(PtyHost& host, int tool, const Bytes& request, size_t wanted)
{
    EXPECT_EQ(::write(tool, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    Bytes received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (received.size() < wanted && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{host.MasterFd(), POLLIN, 0}, {tool, POLLIN, 0}};
        ::poll(fds, 2, host.HasPendingOutput() ? 0 : 50);
        host.Pump();
        uint8_t buffer[256];
        const ssize_t count = ::read(tool, buffer, sizeof buffer);
        if (count > 0) {
            received.insert(received.end(), buffer, buffer + count);
        }
    }
    return received;
}

class PtyHostTest : public ::testing::Test {
protected:
    panel_test::TemporaryFolder folder_;
    // A port folder is trusted only inside a folder of the user's own.
    const std::filesystem::path ports_ = folder_.Path() / "ports";
    VirtualPanel panel_;
};

}  // namespace

TEST_F(PtyHostTest, AnswersThroughTheTerminalAcrossReopens)
{
    std::string error;
    auto host = PtyHost::Open(panel_, ports_, 7, &error);
    ASSERT_TRUE(host) << error;
    EXPECT_EQ(host->ComNumber(), 7);
    EXPECT_EQ(std::filesystem::read_symlink(ports_ / "COM7"), host->DevicePath());

    const Bytes answer = VirtualPanel().Feed(kIdentify);
    int tool = OpenLikeATool(host->DevicePath());
    ASSERT_GE(tool, 0);
    EXPECT_EQ(Exchange(*host, tool, kIdentify, answer.size()), answer);

    // The tool closes and opens the port again; the panel is still there and
    // delivers in small pieces now, which must not change the bytes.
    ::close(tool);
    host->Pump();
    // No hang-up on the host's side while the port is closed: a host driven
    // by readiness would otherwise spin.
    pollfd master = {host->MasterFd(), POLLIN, 0};
    EXPECT_EQ(::poll(&master, 1, 0), 0);
    panel_.SetChunking(2);
    tool = OpenLikeATool(host->DevicePath());
    ASSERT_GE(tool, 0);
    const Bytes twoAnswers = panel_test::Concat({answer, answer});
    EXPECT_EQ(Exchange(*host, tool, panel_test::Concat({kIdentify, kIdentify}), twoAnswers.size()), twoAnswers);
    EXPECT_EQ(panel_.CommandCount(140), 3u);
    ::close(tool);
}

TEST_F(PtyHostTest, VanishingHangsUpTheToolAndRemovesTheEntry)
{
    auto host = PtyHost::Open(panel_, ports_, 3);
    ASSERT_TRUE(host);
    const int tool = OpenLikeATool(host->DevicePath());
    ASSERT_GE(tool, 0);

    host->Vanish();
    EXPECT_TRUE(host->Vanished());
    EXPECT_EQ(host->Pump(), 0u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ports_ / "COM3")));

    pollfd fd = {tool, POLLIN, 0};
    ASSERT_EQ(::poll(&fd, 1, 5000), 1);
    EXPECT_NE(fd.revents & (POLLHUP | POLLERR), 0);
    ::close(tool);
}

TEST_F(PtyHostTest, DestructionRemovesTheEntryAndBadNumbersAreRefused)
{
    {
        auto host = PtyHost::Open(panel_, ports_, 12);
        ASSERT_TRUE(host);
        EXPECT_TRUE(std::filesystem::is_symlink(ports_ / "COM12"));
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ports_ / "COM12")));

    std::string error;
    EXPECT_FALSE(PtyHost::Open(panel_, ports_, 256, &error));
    EXPECT_NE(error.find("256"), std::string::npos);

    auto unregistered = PtyHost::Open(panel_, ports_, 0);
    ASSERT_TRUE(unregistered);
    EXPECT_EQ(unregistered->ComNumber(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(ports_));
}

TEST(PtyHost, DeliversWhatThePanelSaysOnItsOwn)
{
    panel_test::TemporaryFolder folder;
    VirtualPanel::Options options;
    options.autoTriggerRf = true;
    VirtualPanel panel(options);
    auto host = PtyHost::Open(panel, folder.Path(), 0);
    ASSERT_TRUE(host);
    const int tool = OpenLikeATool(host->DevicePath());
    ASSERT_GE(tool, 0);
    const Bytes ack = sim::EncodeFrame(sim::kAckFrame);
    EXPECT_EQ(Exchange(*host, tool, sim::EncodeFrame(sim::kRfLearnCommand, {7}), ack.size()), ack);

    // Ticks bring the automatic trigger; a trigger on demand leaves with the next pump.
    for (int tick = 0; tick < 3; ++tick) host->Tick();
    const auto automatic = panel_test::Frames(Exchange(*host, tool, {}, 9));
    ASSERT_EQ(automatic.size(), 1u);
    EXPECT_EQ(automatic[0].type, sim::kRfCodeReportFrame);
    ASSERT_TRUE(panel.TriggerRfSensor(0x12345A));
    EXPECT_EQ(Exchange(*host, tool, {}, 9), sim::EncodeFrame(sim::kRfCodeReportFrame, {0x12, 0x34, 0x5A}));
    ::close(tool);
}


#if defined(__linux__)
// A client that takes the terminal for itself and is killed outright, or
// closes it without giving it back, leaves the flag set; the host hears of
// the close at once and clears the flag once no one holds the terminal,
// and not while a client does. The flag is checked, not the permission:
// the suite may run as root, whom the flag does not stop.
TEST_F(PtyHostTest, AClientThatKeptTheTerminalForItselfDoesNotLockOutTheNext)
{
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed holding it" : "closed without giving it back");
        const auto host = PtyHost::Open(panel_, ports_, 0);
        ASSERT_TRUE(host);
        ASSERT_GE(host->ClientCloseFd(), 0);
        const auto exclusive = [&] {
            int flag = 0;
            const int fd = OpenLikeATool(host->DevicePath());
            if (fd < 0) return errno == EBUSY;  // how the flag stops anyone but root
            ::ioctl(fd, TIOCGEXCL, &flag);
            ::close(fd);
            return flag != 0;
        };
        const auto closeNoticed = [&] {
            pollfd notice{host->ClientCloseFd(), POLLIN, 0};
            return ::poll(&notice, 1, 5000) == 1;
        };
        if (killed) {
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t client = ::fork();
            ASSERT_GE(client, 0);
            if (client == 0) {
                const int fd = OpenLikeATool(host->DevicePath());
                ::ioctl(fd, TIOCEXCL);
                const char byte = 1;
                [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
                ::pause();
                ::_exit(0);
            }
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            ::close(ready[0]);
            ::close(ready[1]);
            EXPECT_FALSE(host->ReleaseStaleExclusiveUse());  // the client still holds it
            EXPECT_TRUE(exclusive());
            host->Tick();  // a close (the check's own) while the client holds it
            EXPECT_TRUE(exclusive());
            EXPECT_FALSE(host->ReleaseStaleExclusiveUse());  // takes that close's notice
            ::kill(client, SIGKILL);
            ::waitpid(client, nullptr, 0);
        } else {
            const int fd = OpenLikeATool(host->DevicePath());
            ::ioctl(fd, TIOCEXCL);
            ::close(fd);
        }
        ASSERT_TRUE(closeNoticed());
        EXPECT_TRUE(host->ReleaseStaleExclusiveUse());
        EXPECT_FALSE(exclusive());
    }
}

// The flag a client left is cleared by the host's tick too, for a host
// that does not listen for closes.
TEST_F(PtyHostTest, TheTickClearsAFlagLeftBehind)
{
    const auto host = PtyHost::Open(panel_, ports_, 0);
    ASSERT_TRUE(host);
    const int client = OpenLikeATool(host->DevicePath());
    ASSERT_GE(client, 0);
    ::ioctl(client, TIOCEXCL);
    host->Tick();
    int flag = 0;
    ::ioctl(client, TIOCGEXCL, &flag);
    EXPECT_EQ(flag, 1);  // held: left alone
    ::close(client);
    host->Tick();
    const int next = OpenLikeATool(host->DevicePath());
    ASSERT_GE(next, 0);
    ::ioctl(next, TIOCGEXCL, &flag);
    EXPECT_EQ(flag, 0);
    ::close(next);
}
#endif

// Paced, the panel's answers take at least their wire time at the speed the
// tool set (ten bits a byte); fast, far less (measured at 9600 bit/s, where
// the wire time is long enough to stand above a busy machine's delays). Ten
// identifications at once make an answer long enough to measure.
TEST_F(PtyHostTest, PacedAnswersTakeTheirWireTime)
{
    Bytes request;
    for (int i = 0; i < 10; ++i) request.insert(request.end(), kIdentify.begin(), kIdentify.end());
    VirtualPanel reference;
    const size_t wanted = reference.Feed(request).size();
    struct Case {
        bool paced;
        speed_t speed;
        double bitsPerSecond;
    };
    for (const Case c : {Case{true, B115200, 115200}, Case{false, B9600, 9600}}) {
        SCOPED_TRACE(c.paced ? "paced" : "fast");
        const double wireSeconds = static_cast<double>(wanted) * 10 / c.bitsPerSecond;
        VirtualPanel panel;
        const auto host = PtyHost::Open(panel, ports_, 0);
        ASSERT_TRUE(host);
        host->SetPaced(c.paced);
        const int tool = OpenLikeATool(host->DevicePath());
        termios mode{};
        tcgetattr(tool, &mode);
        cfsetispeed(&mode, c.speed);
        cfsetospeed(&mode, c.speed);
        tcsetattr(tool, TCSANOW, &mode);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Exchange(*host, tool, request, wanted).size(), wanted);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (c.paced) {
            EXPECT_GE(seconds, 0.8 * wireSeconds);
        } else {
            EXPECT_LT(seconds, 0.5 * wireSeconds);
        }
        ::close(tool);
    }
}

// Paced, the line carries bytes at a tenth of its bit rate both ways: the
// tool's request reaches the panel once its last byte has crossed, and the
// answer leaves no faster. On a clock driven by hand in steps of a
// millisecond, an identification (6 bytes in, 12 out) must take its 18
// byte times (less the first of each way, which leaves at once), and no
// more than a few steps beyond them.
TEST_F(PtyHostTest, PacedBytesCrossAtTheLineRateBothWays)
{
    const size_t answer = VirtualPanel().Feed(kIdentify).size();
    for (const auto& [speed, bitsPerSecond] : {std::pair{B9600, 9600.0}, std::pair{B115200, 115200.0}}) {
        SCOPED_TRACE(bitsPerSecond);
        VirtualPanel panel;
        const auto host = PtyHost::Open(panel, ports_, 0);
        ASSERT_TRUE(host);
        auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        host->SetClock([&now] { return now; });
        host->SetPaced(true);
        const int tool = OpenLikeATool(host->DevicePath());
        termios mode{};
        tcgetattr(tool, &mode);
        cfsetispeed(&mode, speed);
        cfsetospeed(&mode, speed);
        tcsetattr(tool, TCSANOW, &mode);
        ASSERT_EQ(::write(tool, kIdentify.data(), kIdentify.size()), static_cast<ssize_t>(kIdentify.size()));
        pollfd readable = {host->MasterFd(), POLLIN, 0};
        ASSERT_EQ(::poll(&readable, 1, 5000), 1);

        const double byteSeconds = 10 / bitsPerSecond;
        const auto start = now;
        const auto elapsed = [&] { return std::chrono::duration<double>(now - start).count(); };
        double heardAt = -1;
        while (elapsed() < 1) {
            host->Pump();
            if (heardAt < 0 && panel.CommandCount(sim::kIdentifyCommand) == 1) heardAt = elapsed();
            if (heardAt >= 0 && !host->HasPendingOutput()) break;
            ASSERT_GT(host->UntilNextByte().count(), 0) << "a pump left a byte owed at " << elapsed();
            now += std::chrono::milliseconds(1);
        }
        const double doneAt = elapsed();
        EXPECT_GE(heardAt, static_cast<double>(kIdentify.size() - 1) * byteSeconds);
        EXPECT_GE(doneAt, static_cast<double>(kIdentify.size() + answer - 3) * byteSeconds);
        EXPECT_LE(doneAt, static_cast<double>(kIdentify.size() + answer) * byteSeconds + 0.003);
        // Every byte arrives, whole.
        Bytes received;
        pollfd fd = {tool, POLLIN, 0};
        while (received.size() < answer && ::poll(&fd, 1, 5000) == 1) {
            uint8_t buffer[64];
            const ssize_t count = ::read(tool, buffer, sizeof buffer);
            if (count <= 0) break;
            received.insert(received.end(), buffer, buffer + count);
        }
        EXPECT_EQ(received, VirtualPanel().Feed(kIdentify));
        ::close(tool);
    }
}
