/*
 * Keeps a small text note per library file of the panels seen within the minute, so that a later
 * command can skip reading the library. The constructor derives the note's name from a hash of the
 * library's absolute path. Write keeps only current sightings under a header, that path and the
 * file's size-and-time stamp. Read returns them only while all three still match the file as it is
 * now.
 */
#include "jobs/sighting_note.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/safe_file.h"
#include "ports/port_catalogue.h"

namespace fs = std::filesystem;

namespace {

// Read refuses a note whose first line differs from this in any character.
constexpr std::string_view kHeader = "quorvel seen 1";
// A note holds a few panels; anything larger is not one of ours.
constexpr std::uint64_t kMaxNoteBytes = 4096;
// Write keeps at most this many sightings, the newest ones. Read does not count them; only the
// byte bound limits a note it reads.
constexpr std::size_t kMaxSightings = 32;

// The library file as the last command left it: its size and time. Nothing
// when it cannot be told, or while writes wait in its log (another program
// has it open, and its own file says nothing of them yet).
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t time = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const fs::path& library)
{
    std::error_code ec;
    if (!fs::is_regular_file(library, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(library, ec);
    if (ec) return std::nullopt;
    const fs::file_time_type time = fs::last_write_time(library, ec);
    if (ec) return std::nullopt;
    fs::path log = library;
    log += "-wal";
    const std::uintmax_t logSize = fs::file_size(log, ec);
    // A missing log means no pending writes, so that error still gives a stamp. Any other error,
    // or a log holding even one byte, gives none.
    if (ec ? ec != std::errc::no_such_file_or_directory : logSize > 0) return std::nullopt;
    // The time is in the filesystem clock's own ticks. It is only compared as text with another
    // stamp made here, never turned into a date.
    return FileStamp{size, static_cast<std::int64_t>(time.time_since_epoch().count())};
}

// Hashes byte by byte over 64 bits, xor then multiply. The result only names the note; Read checks
// the stored path, so a same-hash path reads nothing.
std::uint64_t Fnv1a(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The numbers of a line, separated by single spaces, each whole; nothing
// unless there are exactly count of them.
template <typename T>
std::optional<std::vector<T>> Numbers(std::string_view line, std::size_t count)
{
    std::vector<T> numbers;
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    while (numbers.size() < count) {
        T value{};
        const auto [next, error] = std::from_chars(at, end, value);
        // from_chars refuses a leading space or '+', so a doubled space fails here. A leading '-'
        // parses and is left to the caller's range checks.
        if (error != std::errc() || next == at) return std::nullopt;
        numbers.push_back(value);
        at = next;
        if (numbers.size() < count) {
            if (at == end || *at != ' ') return std::nullopt;
            ++at;
        }
    }
    // Anything after the last number refuses the line, so "1 2 3 4 " with count 4 fails.
    if (at != end) return std::nullopt;
    return numbers;
}

std::string StampLine(const FileStamp& stamp) { return std::to_string(stamp.size) + ' ' + std::to_string(stamp.time); }

}  // namespace

SightingNote::SightingNote(fs::path folder, const QString& libraryFile) : folder_(std::move(folder))
{
    // Made absolute, so the same file named from different working folders shares one note.
    const std::string path = QFileInfo(libraryFile).absoluteFilePath().toStdString();
    // A name with a line break would not read back; it is simply not noted.
    if (folder_.empty() || path.empty() || path.find('\n') != std::string::npos) return;
    library_ = path;
    char name[32];
    // "library-" (8) + 16 hex digits + ".seen" (5) is 29 characters, which fit the 32-byte buffer
    // with its terminator.
    std::snprintf(name, sizeof name, "library-%016llx.seen", static_cast<unsigned long long>(Fnv1a(path)));
    note_ = folder_ / name;
}

std::vector<PanelSighting> SightingNote::Read() const
{
    if (note_.empty() || PortFolderProblem(folder_)) return {};
    const FileContents contents = ReadRegularFile(note_.string(), kMaxNoteBytes);
    if (!contents.Ok()) return {};
    const std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // Every line must end in a newline, as Write writes them; a note cut off mid-line gives
        // nothing.
        if (end == std::string_view::npos) return {};  // cut short
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The note of this file (not of another with the same hash), as it is now.
    const std::optional<FileStamp> stamp = StampOf(library_);
    // A note written for another path, or a library changed or holding pending writes since, gives
    // nothing.
    if (lines.size() < 3 || lines[0] != kHeader || lines[1] != library_.string() || !stamp ||
        lines[2] != StampLine(*stamp)) {
        return {};
    }
    std::vector<PanelSighting> sightings;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const auto numbers = Numbers<std::int64_t>(lines[i], 4);
        if (!numbers) return {};
        const std::int64_t serial = (*numbers)[0];
        const std::int64_t model = (*numbers)[1];
        const std::int64_t version = (*numbers)[2];
        // Each value must fit the type it is cast to below. One bad line discards the whole note.
        if (serial < 0 || serial > UINT32_MAX || model < 0 || model > UINT8_MAX || version < 0 || version > UINT8_MAX) {
            return {};
        }
        const QDateTime at = QDateTime::fromMSecsSinceEpoch((*numbers)[3], Qt::UTC);
        if (!at.isValid()) return {};
        sightings.push_back({{static_cast<std::uint8_t>(model), static_cast<std::uint8_t>(version),
                              static_cast<std::uint32_t>(serial)},
                             at});
    }
    return sightings;
}

void SightingNote::Write(const std::vector<PanelSighting>& sightings, const QDateTime& now) const
{
    if (note_.empty()) return;
    std::vector<PanelSighting> current;
    for (const PanelSighting& sighting : sightings) {
        // The held and identified panel are the same object, so only the age decides: less than a
        // minute before now.
        if (SightingIsCurrent(sighting, sighting.panel, now)) current.push_back(sighting);
    }
    std::error_code ec;
    const std::optional<FileStamp> stamp = StampOf(library_);
    // With nothing to note, or no stamp to vouch for it, an older note is removed so it cannot be
    // trusted later.
    if (current.empty() || !stamp) {
        fs::remove(note_, ec);
        return;
    }
    // Newest first, so the cut below keeps the 32 most recent.
    std::sort(current.begin(), current.end(), [](const PanelSighting& a, const PanelSighting& b) { return a.at > b.at; });
    if (current.size() > kMaxSightings) current.resize(kMaxSightings);
    std::string text = std::string(kHeader) + '\n' + library_.string() + '\n' + StampLine(*stamp) + '\n';
    for (const PanelSighting& sighting : current) {
        text += std::to_string(sighting.panel.serial) + ' ' + std::to_string(sighting.panel.model) + ' ' +
                std::to_string(sighting.panel.version) + ' ' + std::to_string(sighting.at.toMSecsSinceEpoch()) + '\n';
    }
    if (!MakePrivateFolder(folder_) || PortFolderProblem(folder_)) return;
    WriteFileAtomically(note_.string(), text, Privacy::PanelData, Destination::OwnFile);
}
