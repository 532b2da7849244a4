/*
 * Writes each frame, drop and note as one time-stamped line, folding runs of one note into a
 * count. A frame or drop line ends any run and clears the last note, so the same note after it is
 * written again rather than counted.
 */
#include "session/frame_trace_file.h"

#include <cerrno>
#include <cstring>

#include "session/clock.h"

bool FrameTraceFile::Open(const QString& path)
{
    OpenedFile opened = OpenForAppending(path.toStdString(), AppendTarget::RegularFileOrTerminal);
    file_ = std::move(opened.file);
    error_ = QString::fromStdString(opened.error);
    return file_ != nullptr;
}

FrameTraceFile::~FrameTraceFile() { EndRepeats(); }

void FrameTraceFile::Frame(TraceDirection direction, const std::uint8_t* frame, std::size_t count)
{
    EndRepeats();
    lastNote_.clear();
    WriteLine(TraceFrameLine(TimeText(), direction, frame, count));
}

void FrameTraceFile::Dropped(std::size_t count)
{
    EndRepeats();
    lastNote_.clear();
    WriteLine(TraceDroppedLine(TimeText(), count));
}

void FrameTraceFile::Note(const std::string& text)
{
    if (!lastNote_.empty() && text == lastNote_) {
        ++repeats_;
        return;
    }
    EndRepeats();
    lastNote_ = text;
    WriteLine(TimeText() + " -- " + text);
}

void FrameTraceFile::EndRepeats()
{
    if (repeats_ == 0) return;
    // repeats_ counts only the copies after the written one: a note that came three times has
    // repeats_ 2 and says 3.
    const std::size_t times = repeats_ + 1;
    repeats_ = 0;
    WriteLine(TimeText() + " -- " + tr("a nota acima veio %1 vezes seguidas").arg(times).toStdString());
}

void FrameTraceFile::WriteLine(const std::string& line)
{
    if (!file_) return;
    // Flushed per line: the line is in the system's hands when this returns.
    std::string text = line;
    text.push_back('\n');
    // On a short write or failed flush the file is dropped, so every later line returns early and
    // Stopped is raised only once.
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size() && std::fflush(file_.get()) == 0) return;
    error_ = QString::fromStdString(SystemErrorText(errno));
    file_.reset();
    emit Stopped(error_);
}

std::string FrameTraceFile::TimeText() const
{
    return clock_.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}
