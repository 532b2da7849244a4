// quorvel-panel run as a process: listed by the port catalogue while it
// runs, gone when it is interrupted; bad arguments are refused.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "ports/port_catalogue.h"
#include "sim/panel_test_support.h"

// Runs the quorvel-panel executable as a child process and checks it from outside. Start spawns it
// with a chosen runtime folder and the C locale, and joins its stdout and stderr into one pipe.
// ReadOutput waits on that pipe for a marker or for its end, and Finish drains the pipe before
// reaping the child for its exit status. The tests read the announced device path from the first
// output line, talk to that pseudo-terminal, send the process a signal, and check that the COM
// entry under quorvel/ports and its catalogue listing are gone.
extern char** environ;

using panel_test::Bytes;

namespace {

using Clock = std::chrono::steady_clock;

// A pid of -1 means the spawn or the pipe failed, and each test asserts pid > 0 before going on;
// out stays -1 only when the pipe could not be made.
struct Child {
    pid_t pid = -1;
    int out = -1;  // stdout and stderr together
};

// Starts quorvel-panel with XDG_RUNTIME_DIR pointing at runtimeDir.
Child Start(const std::vector<std::string>& arguments, const std::string& runtimeDir)
{
    // Copies the environment but drops XDG_RUNTIME_DIR and every entry starting with LANG or LC_,
    // so the two values appended below are the only ones of their kind the child sees.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // The C locale: the language is the one --lang names, else Portuguese.
        const bool locale = std::strncmp(*entry, "LANG", 4) == 0 || std::strncmp(*entry, "LC_", 3) == 0;
        if (std::strncmp(*entry, "XDG_RUNTIME_DIR=", 16) != 0 && !locale) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    environment.push_back("LC_ALL=C");
    // argv[0] doubles as the path posix_spawn runs, so the child gets no PATH lookup.
    std::vector<std::string> argv = {QUORVEL_PANEL_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    // The pointers borrow each string's own buffer, so argv and environment must stay alive and
    // unchanged until posix_spawn returns; the trailing nullptr ends each array as exec requires.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& s : strings) {
            result.push_back(s.data());
        }
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(environment);

    int pipeFds[2];
    // On failure this returns a default Child with pid -1, which makes the caller's ASSERT_GT
    // fail.
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams share the one write end, and the child closes its copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    Child child;
    // If the spawn fails, the pid is reset to -1 but the read end is still handed back, so callers
    // see the failure through the pid alone.
    if (posix_spawn(&child.pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's copy of the write end was closed just above, so a read returns 0 once the child
    // and anything that inherited the pipe are gone; if that copy stayed open, ReadOutput would
    // always run to its ten-second deadline.
    child.out = pipeFds[0];
    return child;
}

// Reads the child's output until `until` appears in it or the output ends,
// waiting at most ten seconds.
std::string ReadOutput(int fd, const std::string& until = {})
{
    // The marker is checked before each poll, so a match found in the last chunk ends the loop at
    // once. The text may run past the marker, since a read can take up to 256 bytes. With no
    // marker it reads until end of output, an error, or the deadline, and the 100 ms poll keeps
    // the deadline checked.
    std::string text;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        if (!until.empty() && text.find(until) != std::string::npos) {
            break;
        }
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

// The exit status once the output has ended (the child is gone by then).
int Finish(Child& child)
{
    // Reading to the end first keeps a child that is still writing from blocking on a full pipe
    // while waitpid waits on it.
    ReadOutput(child.out);
    ::close(child.out);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    // A child ended by a signal, such as SIGKILL, yields -1 rather than a status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True only when one scanned entry matches both the number and the device path.
bool Listed(const SystemPortCatalogue& catalogue, int number, const std::string& device)
{
    for (const PortEntry& entry : catalogue.Scan()) {
        if (entry.number == number && entry.devicePath == device) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(QuorvelPanelProcess, RegistersAnswersAndRemovesItselfOnInterrupt)
{
    panel_test::TemporaryFolder runtime;
    const std::filesystem::path ports = runtime.Path() / "quorvel" / "ports";
    std::filesystem::create_directories(runtime.Path() / "dev");
    // The dev folder is created empty so the catalogue has both folders to scan.
    const SystemPortCatalogue catalogue({ports, runtime.Path() / "dev"});

    Child child = Start({"--com", "9", "--model", "37"}, runtime.Path().string());
    ASSERT_GT(child.pid, 0);
    const std::string line = ReadOutput(child.out, "\n");
    const std::string prefix = "quorvel-panel: COM9 -> ";
    // rfind with position 0 succeeds only at the start, so this checks that the line begins with
    // the prefix; the device is whatever lies between the prefix and the first newline.
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::string device = line.substr(prefix.size(), line.find('\n') - prefix.size());

    EXPECT_EQ(std::filesystem::read_symlink(ports / "COM9"), device);
    EXPECT_TRUE(Listed(catalogue, 9, device));

    // It answers as the model it was told to be.
    const int tool = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(tool, 0);
    termios mode{};
    tcgetattr(tool, &mode);
    cfmakeraw(&mode);
    tcsetattr(tool, TCSANOW, &mode);
    const Bytes request = sim::EncodeFrame(140);
    ASSERT_EQ(::write(tool, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    // The first payload byte is the --model value given above; the remaining bytes are compared as
    // they stand.
    const Bytes expected = sim::EncodeFrame(7, {37, 0x12, 0x78, 0xA3, 0xF6, 0xED});
    Bytes answer;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (answer.size() < expected.size() && Clock::now() < deadline) {
        pollfd p = {tool, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            uint8_t buffer[64];
            const ssize_t count = ::read(tool, buffer, sizeof buffer);
            if (count > 0) {
                answer.insert(answer.end(), buffer, buffer + count);
            }
        }
    }
    EXPECT_EQ(answer, expected);
    ::close(tool);

    // SIGINT must lead to a normal exit with status 0, and the entry must be removed before that
    // exit.
    ASSERT_EQ(::kill(child.pid, SIGINT), 0);
    EXPECT_EQ(Finish(child), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ports / "COM9")));
    EXPECT_FALSE(Listed(catalogue, 9, device));
}

TEST(QuorvelPanelProcess, OtherStopSignalsAlsoRemoveTheRegistration)
{
    // A terminal closed under the panel sends SIGHUP; a service manager SIGTERM.
    for (const int stop : {SIGTERM, SIGHUP}) {
        panel_test::TemporaryFolder runtime;
        const std::filesystem::path entry = runtime.Path() / "quorvel" / "ports" / "COM4";
        Child child = Start({"--com", "4"}, runtime.Path().string());
        ASSERT_GT(child.pid, 0);
        ASSERT_NE(ReadOutput(child.out, "\n").find("COM4"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_symlink(entry));
        ASSERT_EQ(::kill(child.pid, stop), 0);
        EXPECT_EQ(Finish(child), 0) << stop;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(entry))) << stop;
    }
}

TEST(QuorvelPanelProcess, AnEntryOutlivingAKilledPanelIsDroppedByTheNextScan)
{
    // SIGKILL leaves the entry on disk; its owner record lets the tool see
    // that the panel is gone, so a later terminal on the same device path
    // is never taken for it.
    panel_test::TemporaryFolder runtime;
    const std::filesystem::path ports = runtime.Path() / "quorvel" / "ports";
    std::filesystem::create_directories(runtime.Path() / "dev");
    const SystemPortCatalogue catalogue({ports, runtime.Path() / "dev"});
    Child child = Start({"--com", "5"}, runtime.Path().string());
    ASSERT_GT(child.pid, 0);
    ASSERT_NE(ReadOutput(child.out, "\n").find("COM5"), std::string::npos);
    // While the process runs, the entry is registered under the number it was given.
    EXPECT_EQ(RegisteredPortNumbers(ports), std::vector<int>{5});

    ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
    // The status is ignored because a SIGKILLed child always yields -1 here.
    Finish(child);
    EXPECT_TRUE(std::filesystem::is_symlink(ports / "COM5"));
    // The scan itself drops the stale entry, as the next two checks show: the symlink that existed
    // just above is gone afterwards.
    EXPECT_TRUE(catalogue.Scan().empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ports / "COM5")));
    EXPECT_TRUE(RegisteredPortNumbers(ports).empty());
}

TEST(QuorvelPanelProcess, RefusesBadArgumentsWithUsage)
{
    panel_test::TemporaryFolder runtime;
    // With LC_ALL=C and no --lang, each refusal must print the Portuguese usage and exit with 2;
    // 4294967296 is one past the largest 32-bit unsigned value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--com"},
        {"--com", "0"},
        {"--com", "256"},
        {"--com", "9x"},
        {"--com", "9", "--model", "40"},
        {"--com", "9", "--serial", "4294967296"},
        {"--com", "9", "--verbose"},
    };
    for (const auto& arguments : cases) {
        Child child = Start(arguments, runtime.Path().string());
        ASSERT_GT(child.pid, 0);
        const std::string output = ReadOutput(child.out);
        EXPECT_NE(output.find("Uso: quorvel-panel"), std::string::npos) << output;
        EXPECT_EQ(Finish(child), 2) << output;
    }
    // The same refusal in each language, the help with it.
    const struct {
        std::vector<std::string> arguments;
        const char* problem;
        const char* usage;
    } languages[] = {
        {{"--com", "0"}, "quorvel-panel: --com aceita um número de 1 a 255", "Uso: quorvel-panel"},
        {{"--lang", "es", "--com", "0"}, "quorvel-panel: --com acepta un número de 1 a 255", "Uso: quorvel-panel"},
        {{"--lang=en", "--com", "0"}, "quorvel-panel: --com takes a number from 1 to 255", "Usage: quorvel-panel"},
        {{"--lang", "xx", "--com", "9"}, "quorvel-panel: --lang", ""},
    };
    for (const auto& c : languages) {
        Child child = Start(c.arguments, runtime.Path().string());
        ASSERT_GT(child.pid, 0);
        const std::string output = ReadOutput(child.out);
        EXPECT_NE(output.find(c.problem), std::string::npos) << output;
        EXPECT_NE(output.find(c.usage), std::string::npos) << output;
        EXPECT_EQ(Finish(child), 2) << output;
    }
    // None of these refused runs may create the quorvel folder under the runtime folder.
    EXPECT_FALSE(std::filesystem::exists(runtime.Path() / "quorvel"));
}
