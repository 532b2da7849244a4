// The note of panels seen between runs of the command-line tool: what it
// keeps, and every way a note stops being trusted (the library changed,
// writes pending in its log, another library's note, a damaged note, a
// folder others may write to), each read as no note at all.

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "jobs/sighting_note.h"

namespace {

namespace fs = std::filesystem;

// Tests SightingNote, a file of recent panel sightings kept in a folder beside a given library.
// Write stores the sightings of the last minute before a given now, and Read returns them newest
// first. The note names the library by its absolute path and stamps the library's size and write
// time, and Read yields nothing once any part of it no longer matches. The fixture gives each test
// a fresh library file in a temporary directory. Each check builds new SightingNote objects, so
// every result goes through the file on disk.
const QDateTime kNow(QDate(2026, 12, 10), QTime(9, 0), Qt::UTC);
const Identification a{51, 0x12, 1001};
const Identification b{51, 0xFF, 0xFFFFFFFFu};  // the largest serial and version

void Put(const fs::path& file, const std::string& text, std::ios::openmode mode = std::ios::trunc)
{
    // The temporary stream is flushed and closed at the end of the statement; trunc replaces the
    // file's text, app appends to it.
    std::ofstream(file, std::ios::binary | mode) << text;
}

std::string Get(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

class SightingNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        library_ = dir_.filePath("library.sqlite");
        // The library must exist as a file, since each note is stamped with its size and write
        // time.
        Put(Path(library_), "a library");
    }
    static fs::path Path(const QString& text) { return text.toStdString(); }
    fs::path Folder() const { return Path(dir_.filePath("run/seen")); }
    SightingNote Note() const { return SightingNote(Folder(), library_); }

    QTemporaryDir dir_;
    QString library_;
};

TEST_F(SightingNoteTest, KeepsTheSightingsOfTheMinute)
{
    const Identification zero{51, 0, 0};
    // Measured from kNow, the sighting 60 s old and the one 5 s ahead are dropped, while the one
    // 59.999 s old is kept. This leaves zero at -1 s, then a at -10 s, then b at -59.999 s.
    Note().Write({{a, kNow.addSecs(-10)}, {b, kNow.addMSecs(-59999)}, {{51, 1, 7}, kNow.addSecs(-60)},
                  {{51, 1, 8}, kNow.addSecs(5)}, {zero, kNow.addSecs(-1)}},
                 kNow);
    // The newest first.
    const std::vector<PanelSighting> read = Note().Read();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].panel.serial, zero.serial);
    EXPECT_EQ(read[0].panel.version, zero.version);
    EXPECT_EQ(read[1].panel.serial, a.serial);
    EXPECT_EQ(read[1].panel.version, a.version);
    EXPECT_EQ(read[1].at, kNow.addSecs(-10));
    EXPECT_EQ(read[2].panel.serial, b.serial);
    EXPECT_EQ(read[2].panel.model, b.model);
    EXPECT_EQ(read[2].panel.version, b.version);
    struct stat info {};
    ASSERT_EQ(::stat(Note().File().c_str(), &info), 0);
    // The note can be read and written only by its owner, and the folder opened only by its owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Nothing current left: no note.
    Note().Write({{a, kNow.addSecs(-10)}}, kNow.addSecs(60));
    EXPECT_FALSE(fs::exists(Note().File()));
    // Nowhere to note: nothing written, nothing read.
    SightingNote nowhere({}, library_);
    nowhere.Write({{a, kNow}}, kNow);
    EXPECT_TRUE(nowhere.Read().empty());
    EXPECT_TRUE(nowhere.File().empty());
}

// Whatever stands in the note's place, the file it leads to keeps its bytes:
// the note is written beside and renamed, never through a link.
TEST_F(SightingNoteTest, WhatStandsInItsPlaceIsNeverWrittenThrough)
{
    const fs::path library = Path(library_);
    const fs::path other = Path(dir_.filePath("other.txt"));
    const struct {
        const char* what;
        std::function<void(const fs::path&)> plant;
        bool noted;  // the note is then written (a name of its own)
    } cases[] = {
        {"a link to the library", [&](const fs::path& note) { fs::create_symlink(library, note); }, false},
        {"a link to another file", [&](const fs::path& note) { fs::create_symlink(other, note); }, false},
        {"a link to nothing", [&](const fs::path& note) { fs::create_symlink(dir_.filePath("none").toStdString(), note); }, false},
        {"a second name of the library", [&](const fs::path& note) { fs::create_hard_link(library, note); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes a note so the folder exists, then removes the file so the planted entry
        // takes its exact name.
        fs::remove_all(Folder());
        Put(library, "a library");
        Put(other, "another file");
        Note().Write({{a, kNow}}, kNow);
        fs::remove(Note().File());
        c.plant(Note().File());
        Note().Write({{a, kNow}}, kNow);
        EXPECT_EQ(Get(library), "a library");
        EXPECT_EQ(Get(other), "another file");
        EXPECT_FALSE(fs::exists(dir_.filePath("none").toStdString()));
        // A planted symbolic link reads as no note. Only the hard link leaves a readable note,
        // because the library behind it still holds its bytes.
        EXPECT_EQ(Note().Read().size(), c.noted ? 1u : 0u);
        // Nothing half-written is left beside it.
        for (const auto& entry : fs::directory_iterator(Folder())) {
            EXPECT_EQ(entry.path().filename(), Note().File().filename());
        }
    }
}

TEST_F(SightingNoteTest, AnyDoubtReadsAsNoNote)
{
    const fs::path library = Path(library_);
    fs::path log = library;
    log += "-wal";
    const QString other = dir_.filePath("other.sqlite");
    Put(Path(other), "a library");
    // The note's header and stamp are built by hand, so replaceNote can write a note whose stamp
    // is current and whose only fault lies in its sighting lines.
    const std::string header = "quorvel seen 1\n" + fs::absolute(library).string() + "\n";
    const auto stampLine = [&] {
        return std::to_string(fs::file_size(library)) + ' ' +
               std::to_string(fs::last_write_time(library).time_since_epoch().count()) + '\n';
    };
    const auto replaceNote = [&](const std::string& lines) { Put(Note().File(), header + stampLine() + lines); };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the library written to since", [&] { Put(library, "+", std::ios::app); }},
        {"the library's time changed", [&] { fs::last_write_time(library, fs::last_write_time(library) + std::chrono::seconds(1)); }},
        {"writes pending in its log", [&] { Put(log, "frames"); }},
        {"the library gone", [&] { fs::remove(library); }},
        {"another library's note", [&] { fs::copy_file(SightingNote(Folder(), other).File(), Note().File(), fs::copy_options::overwrite_existing); }},
        {"another header", [&] { Put(Note().File(), "quorvel seen 2\n" + Get(Note().File()).substr(15)); }},
        {"cut short", [&] { std::string text = Get(Note().File()); Put(Note().File(), text.substr(0, text.size() - 1)); }},
        {"a field too many", [&] { replaceNote("1001 51 18 1796893200000 1\n"); }},
        {"a field too few", [&] { replaceNote("1001 51 18\n"); }},
        {"two spaces", [&] { replaceNote("1001  51 18 1796893200000\n"); }},
        {"a serial too large", [&] { replaceNote("4294967296 51 18 1796893200000\n"); }},
        {"a model too large", [&] { replaceNote("1001 256 18 1796893200000\n"); }},
        {"a negative version", [&] { replaceNote("1001 51 -1 1796893200000\n"); }},
        {"not a number", [&] { replaceNote("1001 51 0x12 1796893200000\n"); }},
        {"too long to be one", [&] { replaceNote(std::string(5000, '#') + '\n'); }},
        {"a folder in its place", [&] { fs::remove(Note().File()); fs::create_directory(Note().File()); }},
        {"a folder others may write to", [&] { fs::permissions(Folder(), fs::perms::all); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Folder());
        fs::remove(log);
        Put(library, "a library");
        // A valid note of the other library is written first, so the "another library's note" case
        // has a file to copy over this one.
        SightingNote(Folder(), other).Write({{b, kNow}}, kNow);
        Note().Write({{a, kNow}}, kNow);
        ASSERT_EQ(Note().Read().size(), 1u);
        // An empty log holds nothing pending.
        Put(log, "");
        ASSERT_EQ(Note().Read().size(), 1u);
        // Each change is made after a read that succeeded, so an empty read is due to that change
        // alone.
        c.change();
        EXPECT_TRUE(Note().Read().empty());
    }
}

}  // namespace
