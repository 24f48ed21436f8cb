/*
 * Turns a GraphTimeWindow into column start instants on the 100-ns FILETIME scale. RightEnd scales
 * rightEndTime by kTicksPerMinute after checking it against the quotient bounds. ColumnStart
 * subtracts one column length for each column between a column and the right end, and saturates at
 * the int64 minimum rather than wrapping.
 */
#include "graph/time_window.h"

#include <cstdint>
#include <limits>

namespace zemtrel {
namespace {

constexpr FileTime kMax = std::numeric_limits<FileTime>::max();
constexpr FileTime kMin = std::numeric_limits<FileTime>::min();

// value - step * count, exact where it fits and clamped to the int64 range where it does
// not. step and count are at least 0.
FileTime ClampedSubtractProduct(FileTime value, std::uint64_t step, std::uint64_t count) {
    if (step == 0 || count == 0) {
        return value;
    }
    // The distance from value down to the int64 minimum, taken in unsigned so it cannot overflow;
    // a value of 0 gives 2^63.
    const std::uint64_t roomBelow =
        static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(kMin);
    // Tests whether step * count exceeds roomBelow without ever forming the product.
    if (count > roomBelow / step) {
        return kMin;
    }
    return static_cast<FileTime>(static_cast<std::uint64_t>(value) - step * count);
}

} // namespace

FileTime RightEnd(const GraphTimeWindow& window) {
    if (window.rightEndIsCurrent) {
        return window.CurrentFILETIME;
    }
    // Comparing against the quotients first keeps the multiplication below from overflowing.
    if (window.rightEndTime > kMax / kTicksPerMinute) {
        return kMax;
    }
    if (window.rightEndTime < kMin / kTicksPerMinute) {
        return kMin;
    }
    return window.rightEndTime * kTicksPerMinute;
}

FileTime TicksPerColumn(const GraphTimeWindow& window) {
    const FileTime minutes = window.minutePerPixel > 0 ? window.minutePerPixel : 1;
    return minutes * kTicksPerMinute; // at most 2^31 * 6e8, well inside int64
}

FileTime ColumnStart(const GraphTimeWindow& window, int width, int column) {
    const std::int64_t columnsToRightEnd = static_cast<std::int64_t>(width) - column;
    if (columnsToRightEnd <= 0) {
        return RightEnd(window);
    }
    return ClampedSubtractProduct(RightEnd(window),
                                  static_cast<std::uint64_t>(TicksPerColumn(window)),
                                  static_cast<std::uint64_t>(columnsToRightEnd));
}

} // namespace zemtrel
