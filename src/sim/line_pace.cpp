/*
 * Tracks byte credit that grows at bitsPerSecond / 10 between calls, up to a cap. Allowance
 * commits the credit and Spend draws from it, while UntilNextByte only previews it.
 */
#include "sim/line_pace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sim {

namespace {

constexpr double kSavedSeconds = 0.002;

}  // namespace

double LinePace::Earned(TimePoint now, double bitsPerSecond) const
{
    const double bytesPerSecond = bitsPerSecond / kBitsPerByte;
    if (!started_) return 1;  // the first byte after a rest leaves at once
    const double seconds = std::max(0.0, std::chrono::duration<double>(now - from_).count());
    // Cap at 9600 bit/s: 0.002 × 960 = 1.92 bytes. It is at least 1, so a slow line still passes a
    // whole byte.
    return std::min(credit_ + seconds * bytesPerSecond, std::max(1.0, kSavedSeconds * bytesPerSecond));
}

std::size_t LinePace::Allowance(TimePoint now, double bitsPerSecond)
{
    credit_ = Earned(now, bitsPerSecond);
    from_ = now;
    started_ = true;
    // Truncates: a credit of 1.92 allows one byte, and the fraction carries over.
    return credit_ < 1 ? 0 : static_cast<std::size_t>(credit_);
}

std::chrono::nanoseconds LinePace::UntilNextByte(TimePoint now, double bitsPerSecond) const
{
    const double credit = Earned(now, bitsPerSecond);
    if (credit >= 1) return std::chrono::nanoseconds(0);
    // Credit 0.5 at 9600 bit/s gives 0.5 × 10 / 9600 s, rounded up to 520834 ns so the byte is
    // surely earned.
    const double seconds = (1 - credit) * kBitsPerByte / bitsPerSecond;
    return std::chrono::nanoseconds(static_cast<std::int64_t>(std::ceil(seconds * 1e9)));
}

}  // namespace sim
