#pragma once
// Puts a VirtualPanel behind a pseudo-terminal, so the tool reaches it
// through a real serial device, and registers that device as COM n in a
// port folder so the tool's port menu lists it. POSIX only, no Qt: where
// there are no pseudo-terminals (Windows), Open fails and says why.
//
// The host keeps a descriptor of the terminal side open itself: without it
// the controller side reports hang-ups whenever the tool closes the port,
// and the terminal settings would be lost between two opens.
//
// Driving it: call Pump() whenever MasterFd() is readable, and again while
// HasPendingOutput() (with piecewise delivery one piece leaves per call, so
// the tool's reads see the pieces apart); call Tick() once a second, which
// ticks the panel and sends what it says on its own; call
// ReleaseStaleExclusiveUse() whenever ClientCloseFd() is readable. Choosing a COM number
// is the caller's business: see
// LowestFreeComNumber in the port catalogue for the usual rule.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/line_pace.h"
#include "sim/virtual_panel.h"

class PtyHost {
public:
    // Most bytes held back for a tool that does not read; further answers
    // are dropped, as a real port's buffer would overrun.
    static constexpr size_t kMaxPendingBytes = 64 * 1024;

    // Opens the pseudo-terminal; with comNumber in 1..255 also registers it
    // in portFolder (comNumber 0: no registration). Null on failure, with
    // the reason in *error when given.
    static std::unique_ptr<PtyHost> Open(VirtualPanel& panel, const std::filesystem::path& portFolder,
                                         int comNumber, std::string* error = nullptr);
    ~PtyHost();
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    // -1 once vanished.
    int MasterFd() const { return master_; }
    // The terminal device the tool opens, such as /dev/pts/5.
    const std::string& DevicePath() const { return devicePath_; }
    // The registered number, 0 when not registered (also after Vanish()).
    int ComNumber() const { return registered_ ? comNumber_ : 0; }

    // Reads what the tool sent (without blocking), feeds the panel and
    // writes its answers, then anything the panel queued on its own (a
    // sensor triggered on demand). Returns the number of bytes read.
    size_t Pump();
    bool HasPendingOutput() const { return !pending_.empty(); }
    // Paced, bytes read that the line has not yet carried to the panel.
    bool HasPendingInput() const { return inboundAt_ < inbound_.size(); }
    // The panel's one-second tick; what it says on its own is written out.
    void Tick();
    // Bytes the panel said on its own, ticked by a caller that serves it
    // on more than one link, written out as Tick() writes them.
    void Send(const std::vector<uint8_t>& bytes);
    // The host's own once-a-second care, for such a caller: Tick() without
    // the panel's tick.
    void Housekeep();

    // The device disappears: both sides closed, registration removed. The
    // tool's open port sees a hang-up. Pump() does nothing afterwards.
    void Vanish();
    bool Vanished() const { return master_ < 0; }

    // One formatted line per frame both ways (see panel_trace.h). Installs
    // itself as the panel's frame observer; an empty sink removes it.
    using TraceSink = std::function<void(const std::string& line)>;
    void SetTrace(TraceSink sink);

    // A client that set exclusive use and was killed before clearing it
    // would lock out every later client but root: the system keeps the
    // flag as long as the pseudo-terminal lives. Once no one but this end
    // holds the terminal, the flag is cleared (on Linux, where the holders
    // can be seen); true when it was.
    bool ReleaseStaleExclusiveUse();
    // Readable once a client closed the terminal (or died holding it):
    // call ReleaseStaleExclusiveUse() then, so the next client need not
    // wait for a tick. Tick() looks too, and searches for the holders only
    // after such a close. -1 where the system gives no notice; Tick() then
    // looks every time the flag is set.
    int ClientCloseFd() const { return closeNotices_; }

    // Paced, the line carries bytes both ways no faster than the link speed
    // the client set on the terminal (ten bits a byte: about 87 us a byte at
    // 115200 bit/s), as a real panel's does: what the tool sent reaches the
    // panel, and its answers leave, at that pace. Otherwise as fast as the
    // client writes and reads (what the tests use). Off at first.
    void SetPaced(bool paced) { paced_ = paced; }
    // Paced, how long until the next byte may move either way; zero when one
    // may now (or nothing waits). A host loop sleeps this long instead of
    // spinning.
    std::chrono::nanoseconds UntilNextByte() const;
    // Where the pace reads the time; tests drive it by hand.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    PtyHost(VirtualPanel& panel, int master, int slave, std::string devicePath);
    void WatchClientCloses();
    // Reads the notices waiting; true when there were any.
    bool TakeCloseNotices();
    void Queue(const std::vector<uint8_t>& bytes);
    void Flush();
    void Close();

    VirtualPanel& panel_;
    int master_ = -1;
    int slave_ = -1;
    int closeNotices_ = -1;
    std::string devicePath_;
    std::filesystem::path portFolder_;
    int comNumber_ = 0;
    bool registered_ = false;
    bool traceInstalled_ = false;
    // Paced, feeds the panel what the line has carried of the input.
    void FeedCarried();
    double LinkBitsPerSecond() const;
    std::deque<std::vector<uint8_t>> pending_;
    size_t pendingBytes_ = 0;
    // Paced input: read from the terminal, not yet carried to the panel.
    std::vector<uint8_t> inbound_;
    size_t inboundAt_ = 0;
    bool paced_ = false;
    sim::LinePace outPace_;
    sim::LinePace inPace_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
};
