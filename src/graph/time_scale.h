#pragma once

#include "common/calendar.h"
#include "common/color.h"
#include "graph/axis_label.h"
#include "graph/raster.h"
#include "graph/time_window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zemtrel {

// One pixel column while the time axis is built.
struct TSYSTEMFILEDATE {
    FileTime filedate = 0; // the column's start instant
    std::int32_t wYear = 0;
    std::int32_t wMonth = 0;
    std::int32_t wDay = 0;
    std::int32_t wHour = 0;
    std::int32_t wMinute = 0;
    std::int32_t wSecond = 0;
    std::int32_t wMilliseconds = 0;
    bool ScaleFlag1 = false; // minor time line
    bool ScaleFlag2 = false; // major time line and a label
    // False when filedate lies outside the calendar (before 1601 or past 30827); such a
    // column can carry no calendar boundary.
    bool hasDate = false;
};

// Which calendar boundaries carry lines, chosen from the minutes per pixel (0 to 12).
int ScaleTypeForMinutes(std::int32_t minutePerPixel);

// The start instant and calendar fields of every column of a plot `width` columns wide.
std::vector<TSYSTEMFILEDATE> ColumnDates(const GraphTimeWindow& window, int width);

// Sets both flags of every column by the rules of the scale type; the first column and
// columns next to one without a date get none. Unknown types set nothing.
void SetScaleFlags(int scaleType, std::vector<TSYSTEMFILEDATE>& columns);

// "13時", "5日12時", "5日", "4月" or "2009年" for a column with a date.
std::string TimeLabelText(int scaleType, const TSYSTEMFILEDATE& column);

struct TimeAxisColors {
    Color colorScale1 = 0;
    Color colorScale2 = 0;
};

// The time lines drawn over the full plot height and the time labels under the plot.
std::vector<AxisLabel> CreateXLabel(Raster& image, const GraphTimeWindow& window,
                                    const TimeAxisColors& colors, int Image1Left, int Image1Height,
                                    int Image1Width, const TextWidthMeasure& measure);

} // namespace zemtrel
