// The trace file says a note that comes again and again once, with how
// many times it came, so a server that repeats itself cannot fill the disk.

#include "session/frame_trace_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "session/clock.h"

namespace {

std::vector<std::string> Notes(const QString& path)
{
    std::vector<std::string> notes;
    std::ifstream in(path.toStdString());
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(" -- ");
        notes.push_back(at == std::string::npos ? "frame" : line.substr(at + 4));
    }
    return notes;
}

TEST(FrameTraceFile, ARepeatedNoteIsWrittenOnceAndCountedBeforeTheNextLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.txt"));
    SystemClock clock;
    {
        FrameTraceFile trace(clock);
        ASSERT_TRUE(trace.Open(path));
        for (int i = 0; i < 100000; ++i) trace.Note("off");
        trace.Note("other");
        const std::uint8_t frame[] = {0x01, 0x02};
        trace.Frame(TraceDirection::Received, frame, sizeof frame);
        trace.Note("other");  // after a frame it is news again
        trace.Note("off");
        trace.Note("off");
    }  // the last count is said as the trace ends
    EXPECT_EQ(Notes(path), (std::vector<std::string>{"off", "a nota acima veio 100000 vezes seguidas", "other", "frame",
                                                     "other", "off", "a nota acima veio 2 vezes seguidas"}));
}

}  // namespace
