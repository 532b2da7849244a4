#include "core/files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "core/files/file_refusals.h"
#include "text/core_text.h"

namespace {

std::string SystemError(int code) { return SystemErrorText(code); }

// Why a path that is not a regular file is refused, one whole sentence per
// kind so that a translator can word each.
std::string NotRegular(mode_t mode)
{
    if (S_ISDIR(mode)) return CoreText("SafeFile", "é uma pasta, não um arquivo comum");
    if (S_ISFIFO(mode)) return CoreText("SafeFile", "é um FIFO, não um arquivo comum");
    if (S_ISCHR(mode)) return CoreText("SafeFile", "é um dispositivo de caracteres, não um arquivo comum");
    if (S_ISBLK(mode)) return CoreText("SafeFile", "é um dispositivo de blocos, não um arquivo comum");
    if (S_ISSOCK(mode)) return CoreText("SafeFile", "é um socket, não um arquivo comum");
    return CoreText("SafeFile", "não é um arquivo comum");
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Opened without blocking (a FIFO with no writer would wait forever), then
// checked on the descriptor itself, so a swap after the check cannot fool it.
OpenedFile OpenChecked(const std::string& path, int flags, mode_t createMode, bool allowTerminal,
                       std::uint64_t maxBytes, const char* streamMode)
{
    OpenedFile opened;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, createMode);
    if (fd < 0) {
        opened.error = errno == ENXIO ? CoreText("SafeFile", "é um FIFO ou um dispositivo, não um arquivo comum")
                                      : SystemError(errno);
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.error = SystemError(errno);
        ::close(fd);
        return opened;
    }
    const bool terminal = allowTerminal && S_ISCHR(info.st_mode) && ::isatty(fd);
    if (!S_ISREG(info.st_mode) && !terminal) {
        opened.error = NotRegular(info.st_mode);
        ::close(fd);
        return opened;
    }
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        opened.error = TooLarge(static_cast<std::uint64_t>(info.st_size), maxBytes);
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, streamMode);
    if (file == nullptr) {
        opened.error = SystemError(errno);
        ::close(fd);
        return opened;
    }
    opened.file.reset(file);
    opened.size = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    return opened;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::string& folder)
{
    // The rename is durable only once the folder is: best effort, as some
    // file systems refuse to sync a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary file a write has under way, for the signals that end the
// program meanwhile: their handler removes it before the program ends as
// the signal says. unlink is safe in a handler; the name is set once the
// file exists and cleared before its buffer goes.
std::atomic<const char*> pendingTemporary{nullptr};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveTemporaryAndEnd(int signal)
{
    if (const char* temporary = pendingTemporary.load()) ::unlink(temporary);
    // Ended as the signal would have ended it: the default action, raised
    // again, arrives once this handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// While it lives, a signal that would end the program at once removes the
// temporary file first. A signal that is handled or ignored already ends
// nothing here and keeps its handler.
class TemporaryFileGuard {
public:
    TemporaryFileGuard()
    {
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            struct sigaction current {};
            if (::sigaction(kEndingSignals[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            installed_[i] = ::sigaction(kEndingSignals[i], &action, &previous_[i]) == 0;
        }
    }
    ~TemporaryFileGuard()
    {
        pendingTemporary.store(nullptr);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            if (installed_[i]) ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
        }
    }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

    void Watch(const std::string& temporary) { pendingTemporary.store(temporary.c_str()); }
    // Renamed or removed: nothing left for a signal to remove.
    void Forget() { pendingTemporary.store(nullptr); }

private:
    struct sigaction previous_[std::size(kEndingSignals)] {};
    bool installed_[std::size(kEndingSignals)] = {};
};

// Why an own file's name cannot take a new file: anything there but a
// regular file of this user (a link planted in its place above all).
std::string OwnFileProblem(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : SystemError(errno);
    if (S_ISLNK(info.st_mode)) return CoreText("SafeFile", "é um link; um arquivo do programa nunca é gravado através de um link");
    if (!S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
    if (info.st_uid != ::geteuid()) return CoreText("SafeFile", "pertence a outro usuário");
    return {};
}

}  // namespace

OpenedFile OpenRegularFileForReading(const std::string& path, std::uint64_t maxBytes)
{
    return OpenChecked(path, O_RDONLY, 0, /*allowTerminal=*/false, maxBytes, "rb");
}

OpenedFile OpenForAppending(const std::string& path, AppendTarget target)
{
    const bool terminal = target == AppendTarget::RegularFileOrTerminal;
    // A terminal cannot be read back; a log is read to check its records.
    const int access = terminal ? O_WRONLY : O_RDWR;
    return OpenChecked(path, access | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR, terminal, UINT64_MAX,
                       terminal ? "ab" : "a+b");
}

std::string CheckWriteDestination(const std::string& path)
{
    if (path.empty()) return CoreText("SafeFile", "nenhum nome de arquivo foi dado");
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
    } else if (errno != ENOENT) {
        return SystemError(errno);
    } else {
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0) return CoreText("SafeFile", "é um link que não leva a nada");
    }
    const std::string folder = FolderOf(path);
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) return TextArgs(CoreText("SafeFile", "a pasta %1 não existe"), {folder});
    if (!S_ISDIR(folderInfo.st_mode)) return TextArgs(CoreText("SafeFile", "%1 não é uma pasta"), {folder});
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return TextArgs(CoreText("SafeFile", "não é possível gravar na pasta %1 (%2)"), {folder, SystemError(errno)});
    }
    return {};
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, Privacy privacy,
                                Destination destination)
{
    if (std::string problem = CheckWriteDestination(path); !problem.empty()) return problem;
    std::string target = path;
    if (destination == Destination::OwnFile) {
        if (std::string problem = OwnFileProblem(path); !problem.empty()) return problem;
    } else if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        // A link is followed: the file it names is replaced, the link stays.
        target = resolved;
        std::free(resolved);
    }
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;

    const std::string folder = FolderOf(target);
    std::string temporary = target + ".XXXXXX";
    TemporaryFileGuard guard;
    const int fd = ::mkstemp(temporary.data());  // created 0600
    if (fd < 0) return SystemError(errno);
    guard.Watch(temporary);
    const auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return SystemError(code);
    };
    mode_t mode = S_IRUSR | S_IWUSR;
    if (replacing) {
        mode = existing.st_mode & 07777;
    } else if (privacy == Privacy::Plain) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (!WriteAll(fd, bytes)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return SystemError(code);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return SystemError(code);
    }
    guard.Forget();
    SyncFolder(folder);
    return {};
}

void ReportOversizedWritesAsErrors() { std::signal(SIGXFSZ, SIG_IGN); }
