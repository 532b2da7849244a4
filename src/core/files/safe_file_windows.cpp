// Windows: the same rules through the file system library and the wide
// file calls. A named pipe or a device is not a regular file there either.

#include "core/files/safe_file.h"

#include <windows.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/files/file_refusals.h"
#include "core/files/utf8_path.h"
#include "text/core_text.h"

namespace {

namespace fs = std::filesystem;

// std::filesystem tells only a folder apart here; a pipe, device or other kind all get the general
// sentence.
std::string NotRegular(fs::file_type type)
{
    return type == fs::file_type::directory ? CoreText("SafeFile", "é uma pasta, não um arquivo comum")
                                            : CoreText("SafeFile", "não é um arquivo comum");
}

// Widens byte by byte, which keeps the text unchanged only for ASCII such as ".tmp".
std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

}  // namespace

// The type and size are looked up by name before the file is opened by name, since std::filesystem
// offers no check on an open handle.
OpenedFile OpenRegularFileForReading(const std::string& path, std::uint64_t maxBytes)
{
    OpenedFile opened;
    std::error_code error;
    const fs::path name = PathFromUtf8(path);
    const fs::file_status status = fs::status(name, error);
    if (error) {
        opened.error = error.message();
        return opened;
    }
    if (status.type() != fs::file_type::regular) {
        opened.error = NotRegular(status.type());
        return opened;
    }
    // When the size cannot be read, the limit is not applied here and the size is reported as 0;
    // ReadRegularFile still stops at maxBytes while reading.
    const std::uintmax_t size = fs::file_size(name, error);
    if (!error && size > maxBytes) {
        opened.error = TooLarge(size, maxBytes);
        return opened;
    }
    opened.file.reset(_wfopen(name.c_str(), L"rb"));
    if (!opened.file) opened.error = SystemErrorText(errno);
    opened.size = error ? 0 : size;
    return opened;
}

// Both targets get the same rule on this system: an existing name must be a regular file, and an
// absent one is created by the "a+b" open.
OpenedFile OpenForAppending(const std::string& path, AppendTarget)
{
    OpenedFile opened;
    std::error_code error;
    const fs::path name = PathFromUtf8(path);
    const fs::file_status status = fs::status(name, error);
    // exists is false both for a missing file and when the status lookup failed, so either case
    // goes on to the open, which reports its own error.
    if (fs::exists(status) && status.type() != fs::file_type::regular) {
        opened.error = NotRegular(status.type());
        return opened;
    }
    opened.file.reset(_wfopen(name.c_str(), L"a+b"));
    if (!opened.file) {
        opened.error = SystemErrorText(errno);
        return opened;
    }
    // What the file held before: a log checks it before appending.
    const std::uintmax_t size = fs::file_size(name, error);
    // Taken after opening, so a file the open just created reports 0.
    opened.size = error ? 0 : size;
    return opened;
}

std::string CheckWriteDestination(const std::string& path)
{
    if (path.empty()) return CoreText("SafeFile", "nenhum nome de arquivo foi dado");
    std::error_code error;
    const fs::path name = PathFromUtf8(path);
    const fs::file_status status = fs::status(name, error);
    if (fs::exists(status) && status.type() != fs::file_type::regular) return NotRegular(status.type());
    // A bare name has no parent path, so the current folder stands in for it.
    const fs::path folder = name.has_parent_path() ? name.parent_path() : fs::path(L".");
    // Only the folder's existence as a directory is checked here; whether it can be written shows
    // up when the temporary file is created.
    if (!fs::is_directory(folder, error)) return TextArgs(CoreText("SafeFile", "a pasta %1 não existe"), {folder.string()});
    return {};
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, Privacy, Destination destination)
{
    if (std::string problem = CheckWriteDestination(path); !problem.empty()) return problem;
    const fs::path name = PathFromUtf8(path);
    if (destination == Destination::OwnFile) {
        std::error_code error;
        // symlink_status does not follow the link, so a name that is itself a link is caught even
        // when it leads to a regular file.
        if (fs::is_symlink(fs::symlink_status(name, error))) {
            return CoreText("SafeFile", "é um link; um arquivo do programa nunca é gravado através de um link");
        }
    }
    std::random_device random;
    // The temporary file sits beside the destination, e.g. "panel.cfg" becomes "panel.cfg.tmp"
    // followed by a random number, so the final move stays on one volume.
    const fs::path temporary = fs::path(name).concat(Wide(".tmp") + std::to_wstring(random()));
    // The "x" flag makes the open fail when that name already exists, so an existing file is never
    // written over as the temporary one.
    std::FILE* file = _wfopen(temporary.c_str(), L"wbx");
    if (file == nullptr) return SystemErrorText(errno);
    // fflush hands the C buffer to the system and _commit pushes it to disk; the && chain stops at
    // the first failing step.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         _commit(_fileno(file)) == 0;
    // errno is kept before fclose can change it: a failed write reports this code, and a write
    // that succeeded but failed to close reports fclose's error.
    const int code = errno;
    if (std::fclose(file) != 0 || !written) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return SystemErrorText(written ? errno : code);
    }
    // Replaces the destination in one move; MOVEFILE_WRITE_THROUGH makes the call return only
    // after the move has been flushed to disk.
    if (!MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return TextArgs(CoreText("SafeFile", "o arquivo não pôde ser posto no lugar (erro do sistema %1)"),
                        {std::to_string(GetLastError())});
    }
    return {};
}

// Nothing to set up on this system; each program can still call it at start on either system.
void ReportOversizedWritesAsErrors() {}
