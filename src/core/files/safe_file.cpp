// What is alike on every system: reading a whole file through the checked
// opening. The systems' parts are safe_file_posix.cpp and
// safe_file_windows.cpp.

#include "core/files/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/files/file_refusals.h"
#include "core/files/utf8_path.h"
#include "text/core_text.h"

// The switch only picks the catalogue's source words, and CoreText translates them once on the way
// out; an errno outside these eight returns strerror's text as the system gives it.
std::string SystemErrorText(int code)
{
    const char* words = nullptr;
    switch (code) {
    case ENOENT: words = CORE_TEXT_NOOP("SystemError", "o arquivo ou a pasta não existe"); break;
    case EACCES: words = CORE_TEXT_NOOP("SystemError", "sem permissão de acesso"); break;
    case EISDIR: words = CORE_TEXT_NOOP("SystemError", "é uma pasta"); break;
    case ENOTDIR: words = CORE_TEXT_NOOP("SystemError", "uma parte do caminho não é uma pasta"); break;
    case ENOSPC: words = CORE_TEXT_NOOP("SystemError", "não há espaço livre no disco"); break;
    case EROFS: words = CORE_TEXT_NOOP("SystemError", "o disco é somente leitura"); break;
    case EEXIST: words = CORE_TEXT_NOOP("SystemError", "o arquivo já existe"); break;
    case ELOOP: words = CORE_TEXT_NOOP("SystemError", "há links simbólicos demais no caminho"); break;
    default: return std::strerror(code);
    }
    return CoreText("SystemError", words);
}

// OpenRegularFileForReading has already refused anything that is not a regular file, and any file
// larger than maxBytes at opening, so the loop only has to handle a file that changes while it is
// read.
FileContents ReadRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    FileContents contents;
    OpenedFile opened = OpenRegularFileForReading(path, maxBytes);
    if (!opened.file) {
        contents.error = opened.error;
        return contents;
    }
    // The size at opening is a hint: a file that grows while read is still
    // bounded by maxBytes.
    contents.bytes.resize(static_cast<std::size_t>(opened.size));
    std::size_t at = 0;
    for (;;) {
        if (at == contents.bytes.size()) {
            if (at >= maxBytes) break;
            // Grows by at most 64 KiB and never past maxBytes: with a size of 100 at opening and a
            // maxBytes of 1000, the buffer goes from 100 to 1000 once the first 100 bytes are in.
            contents.bytes.resize(std::min<std::uint64_t>(maxBytes, at + 65536));
        }
        const std::size_t got = std::fread(contents.bytes.data() + at, 1, contents.bytes.size() - at, opened.file.get());
        at += got;
        // A zero count means end of file or an error; ferror below tells the two apart.
        if (got == 0) break;
    }
    if (std::ferror(opened.file.get())) {
        contents.error = SystemErrorText(errno);
        contents.bytes.clear();
        return contents;
    }
    // A file read up to exactly maxBytes is accepted only if no further byte follows; one more
    // byte means it grew past the limit while being read.
    if (at >= maxBytes && std::fgetc(opened.file.get()) != EOF) {
        contents.error = TextArgs(CoreText("SafeFile", "cresceu além dos %1 bytes que um arquivo desses pode ter"),
                                  {std::to_string(maxBytes)});
        contents.bytes.clear();
        return contents;
    }
    // Trims the buffer to what was read, which covers a file that shrank after opening.
    contents.bytes.resize(at);
    return contents;
}

std::string TooLarge(std::uint64_t size, std::uint64_t maxBytes)
{
    return TextArgs(CoreText("SafeFile", "tem %1 bytes, mais que os %2 que um arquivo desses pode ter"),
                    {std::to_string(size), std::to_string(maxBytes)});
}

// The error_code overload reports a missing path or any failure as an error, so the answer is
// false then, not an exception.
bool IsSameFile(const std::string& path, const std::string& other)
{
    std::error_code error;
    return std::filesystem::equivalent(PathFromUtf8(path), PathFromUtf8(other), error) && !error;
}
