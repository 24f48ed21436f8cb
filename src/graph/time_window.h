#pragma once

#include "common/calendar.h"

#include <cstdint>

namespace zemtrel {

// The span of time the plot covers: one pixel column per minutePerPixel minutes, ending at
// the current time or at a fixed minute.
struct GraphTimeWindow {
    std::int32_t minutePerPixel = 1;
    bool rightEndIsCurrent = true;
    MinuteTime rightEndTime = 0;
    FileTime CurrentFILETIME = 0;
};

// R: CurrentFILETIME, or rightEndTime in 100-ns units (clamped to the int64 range).
FileTime RightEnd(const GraphTimeWindow& window);

// Length of one column in 100-ns units. A minutePerPixel of 0 or less (only a hand-edited
// settings file holds one) counts as one minute, so the window stays ordered and finite.
FileTime TicksPerColumn(const GraphTimeWindow& window);

// Start instant of column `column` of a plot `width` columns wide, R - m * (width - column);
// column == width gives R, the end of the last column. Exact where it fits in 64 bits and
// clamped to the int64 range where it does not, so the columns stay in order.
FileTime ColumnStart(const GraphTimeWindow& window, int width, int column);

} // namespace zemtrel
