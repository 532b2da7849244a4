// "Panel seen" records throttled: a table of sightings on a clock moved by
// hand, each written down or not, and what the library holds after them.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "jobs/seen_recorder.h"
#include "library/panel_library.h"
#include "session/clock.h"

namespace {

class HandClock final : public Clock {
public:
    QDateTime Now() const override { return now; }
    QDateTime now;
};

const QDateTime kStart(QDate(2026, 12, 10), QTime(9, 0), Qt::UTC);

// A panel identified at a time, and whether the library wrote it down.
struct Sighting {
    int second;  // after kStart
    Identification panel;
    bool written;
};
const Identification a{51, 0x12, 1001};
const Identification aUpdated{51, 0x13, 1001};

}  // namespace

TEST(SeenRecorder, AtMostOnceAMinutePerSerialUnlessChanged)
{
    const Identification b{51, 0x12, 2002};
    const Identification unknownModel{250, 0x12, 3003};
    const Sighting sightings[] = {
        {0, a, true},           // new
        {1, a, false},          // the next answer, a second later
        {59, a, false},
        {60, a, true},          // a minute on
        {61, aUpdated, true},   // its firmware changed
        {62, b, true},          // another panel on the port
        {63, aUpdated, false},  // back to the first: its own minute counts
        {121, aUpdated, true},
        {121, unknownModel, false},
        {100, aUpdated, true},  // the clock set back
    };
    QTemporaryDir dir;
    auto opened = PanelLibrary::Open(*ParseLibraryLocation(dir.filePath("library.sqlite")).location);
    ASSERT_TRUE(opened.Ok());
    PanelLibrary& library = **opened.value;
    HandClock clock;
    SeenRecorder recorder(library, clock);
    for (const Sighting& s : sightings) {
        clock.now = kStart.addSecs(s.second);
        EXPECT_EQ(recorder.Record(s.panel), s.written) << "at " << s.second << " s, serial " << s.panel.serial;
    }
    const auto first = library.Panel(a.serial);
    ASSERT_TRUE(first.Ok() && first.value->has_value());
    EXPECT_EQ((*first.value)->version, aUpdated.version);
    EXPECT_EQ((*first.value)->lastSeen, kStart.addSecs(121));  // never back in time
    const auto unknown = library.Panel(unknownModel.serial);
    ASSERT_TRUE(unknown.Ok());
    EXPECT_FALSE(unknown.value->has_value());
}

// Each run of the command-line tool is a new program with a new recorder:
// the minute counts from the library's record of the panel, so a run within
// it writes nothing and the library stays as the last written run left it.
TEST(SeenRecorder, ARecorderStartedAnewCountsFromTheLibrary)
{
    const Sighting runs[] = {
        {0, a, true},           // never met
        {30, a, false},         // the next run, within its minute
        {59, a, false},
        {60, a, true},          // a minute after the record
        {61, aUpdated, true},   // its firmware changed
        {62, a, true},          // and back: what the library holds differs
        {63, a, false},
        {10, a, true},          // the clock set back counts as time passed
        {64, a, false},         // the record was never moved back in time
    };
    QTemporaryDir dir;
    auto opened = PanelLibrary::Open(*ParseLibraryLocation(dir.filePath("library.sqlite")).location);
    ASSERT_TRUE(opened.Ok());
    PanelLibrary& library = **opened.value;
    HandClock clock;
    for (const Sighting& run : runs) {
        clock.now = kStart.addSecs(run.second);
        SeenRecorder recorder(library, clock);
        EXPECT_EQ(recorder.Record(run.panel), run.written) << "at " << run.second << " s";
        // The recorder's own minute holds within the run as before.
        EXPECT_FALSE(recorder.Record(run.panel)) << "again at " << run.second << " s";
    }
    const auto last = library.LastSighting(a.serial);
    ASSERT_TRUE(last.Ok() && last.value->has_value());
    EXPECT_EQ((*last.value)->panel.version, a.version);
    EXPECT_EQ((*last.value)->at, kStart.addSecs(62));
    const auto never = library.LastSighting(2002);
    ASSERT_TRUE(never.Ok());
    EXPECT_FALSE(never.value->has_value());
}
