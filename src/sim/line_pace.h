#pragma once
// The pace of one direction of a serial line: a byte takes ten bit times
// (start, eight data bits, stop), so at 9600 bit/s 960 bytes a second move,
// and no faster. Pure: the caller says what time it is, so tests drive it.

#include <chrono>
#include <cstddef>

namespace sim {

class LinePace {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr double kBitsPerByte = 10;

    // How many bytes may move now: earned at bitsPerSecond / 10 since the
    // last call while bytes waited. A wait for nothing earns nothing beyond
    // what about two milliseconds of the line carry, so a host that wakes
    // once a millisecond keeps the pace and an idle line does not save up.
    std::size_t Allowance(TimePoint now, double bitsPerSecond);
    // The bytes that moved, out of the allowance.
    void Spend(std::size_t bytes) { credit_ -= static_cast<double>(bytes); }
    // How long from now until a byte may move; zero when one may now.
    std::chrono::nanoseconds UntilNextByte(TimePoint now, double bitsPerSecond) const;

private:
    double Earned(TimePoint now, double bitsPerSecond) const;

    bool started_ = false;
    TimePoint from_{};
    double credit_ = 0;
};

}  // namespace sim
