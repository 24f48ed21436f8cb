/*
 * Builds the graph's time axis. ColumnDates gives each pixel column its start instant and calendar
 * fields. SetScaleFlags compares each column with its left neighbour to mark minor and major
 * boundaries. CreateXLabel draws a line for each flag into the raster and makes a text label for
 * each major boundary. ScaleTypeForMinutes picks which boundaries count, and the same type chooses
 * the label wording in TimeLabelText, so both must be given the same type.
 */
#include "graph/time_scale.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>

namespace zemtrel {
namespace {

bool Changes(int value, int previous) {
    return value != previous;
}

// True only when the value moves onto a target; a value that stays on a target, such as day 10 in
// two neighbouring columns, marks nothing.
bool ChangesTo(int value, int previous, std::initializer_list<int> targets) {
    return value != previous && std::find(targets.begin(), targets.end(), value) != targets.end();
}

// A wrap of the cycle: the value modulo `cycle` went down.
bool Falls(int value, int previous, int cycle) {
    // With cycle 20, minute 19 followed by minute 21 gives 19 then 1, so the :20 boundary counts
    // even though no column starts on it.
    return value % cycle < previous % cycle;
}

// minor becomes ScaleFlag1 (a line only); major becomes ScaleFlag2 (a line and a label).
struct Flags {
    bool minor = false;
    bool major = false;
};

Flags FlagsFor(int scaleType, const TSYSTEMFILEDATE& now, const TSYSTEMFILEDATE& before) {
    switch (scaleType) {
    case 0:
        return {Falls(now.wMinute, before.wMinute, 20), Changes(now.wHour, before.wHour)};
    case 1:
        return {Changes(now.wHour, before.wHour), Falls(now.wHour, before.wHour, 3)};
    case 2:
        return {Falls(now.wHour, before.wHour, 2), Falls(now.wHour, before.wHour, 12)};
    case 3:
        return {Falls(now.wHour, before.wHour, 6), Changes(now.wDay, before.wDay)};
    case 4:
    case 5:
        return {Falls(now.wHour, before.wHour, 12), Changes(now.wDay, before.wDay)};
    case 6:
        return {Changes(now.wDay, before.wDay), Falls(now.wDay, before.wDay, 2)};
    case 7:
        return {ChangesTo(now.wDay, before.wDay, {1, 5, 10, 15, 20, 25}),
                ChangesTo(now.wDay, before.wDay, {1, 10, 20})};
    case 8:
        return {ChangesTo(now.wDay, before.wDay, {1, 10, 20}),
                ChangesTo(now.wDay, before.wDay, {1})};
    case 9:
        return {Changes(now.wMonth, before.wMonth), Falls(now.wMonth, before.wMonth, 2)};
    case 10:
        // Month parity flips to 1 at each odd month, so February to March and December to January
        // both mark a minor line.
        return {ChangesTo(now.wMonth % 2, before.wMonth % 2, {1}),
                ChangesTo(now.wMonth, before.wMonth, {1, 4, 7, 10})};
    case 11:
        return {ChangesTo(now.wMonth % 2, before.wMonth % 2, {1}),
                ChangesTo(now.wMonth, before.wMonth, {1, 7})};
    case 12:
        return {ChangesTo(now.wMonth, before.wMonth, {1, 7}), Changes(now.wYear, before.wYear)};
    default:
        return {};
    }
}

} // namespace

// Returns the type of the first step whose bound is above the value: 15 minutes is not below 10
// but is below 20, so it gets type 3. Values below 1 and values of 43200 or more give type 0.
int ScaleTypeForMinutes(std::int32_t minutePerPixel) {
    struct Step {
        std::int32_t below;
        int type;
    };
    // Types 10 and 11 meet at 7300, not at 7200 (five days).
    static constexpr Step kSteps[] = {{2, 0},     {5, 1},      {10, 2},    {20, 3},   {30, 4},
                                      {60, 5},    {120, 6},    {300, 7},   {1440, 8}, {2880, 9},
                                      {7300, 10}, {10080, 11}, {43200, 12}};
    if (minutePerPixel < 1) {
        return 0;
    }
    for (const Step& step : kSteps) {
        if (minutePerPixel < step.below) {
            return step.type;
        }
    }
    return 0;
}

std::vector<TSYSTEMFILEDATE> ColumnDates(const GraphTimeWindow& window, int width) {
    // A negative width gives an empty vector, and the loop below does not run.
    std::vector<TSYSTEMFILEDATE> columns(static_cast<std::size_t>(std::max(width, 0)));
    for (int i = 0; i < width; ++i) {
        TSYSTEMFILEDATE& column = columns[static_cast<std::size_t>(i)];
        column.filedate = ColumnStart(window, width, i);
        const auto date = FileTimeToSystemTime(column.filedate);
        // A column outside the calendar keeps zero fields and hasDate false, so SetScaleFlags
        // leaves it and its right neighbour unflagged.
        if (!date) {
            continue;
        }
        column.wYear = date->wYear;
        column.wMonth = date->wMonth;
        column.wDay = date->wDay;
        column.wHour = date->wHour;
        column.wMinute = date->wMinute;
        column.wSecond = date->wSecond;
        column.hasDate = true;
    }
    return columns;
}

void SetScaleFlags(int scaleType, std::vector<TSYSTEMFILEDATE>& columns) {
    // Starts at 1 because the first column has no left neighbour to compare with; its flags stay
    // false.
    for (std::size_t i = 1; i < columns.size(); ++i) {
        TSYSTEMFILEDATE& now = columns[i];
        const TSYSTEMFILEDATE& before = columns[i - 1];
        if (!now.hasDate || !before.hasDate) {
            continue;
        }
        const Flags flags = FlagsFor(scaleType, now, before);
        now.ScaleFlag1 = flags.minor;
        now.ScaleFlag2 = flags.major;
    }
}

// The label uses the column's own fields, that is, the first column after the boundary; with type
// 0, the column after an hour change shows its new hour.
std::string TimeLabelText(int scaleType, const TSYSTEMFILEDATE& column) {
    const std::string day = std::to_string(column.wDay) + "日";
    const std::string hour = std::to_string(column.wHour) + "時";
    switch (scaleType) {
    case 0:
        return hour;
    case 1:
    case 2:
        return day + hour;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return day;
    case 8:
    case 9:
    case 10:
    case 11:
        return std::to_string(column.wMonth) + "月";
    case 12:
        return std::to_string(column.wYear) + "年";
    default:
        return {};
    }
}

std::vector<AxisLabel> CreateXLabel(Raster& image, const GraphTimeWindow& window,
                                    const TimeAxisColors& colors, int Image1Left, int Image1Height,
                                    int Image1Width, const TextWidthMeasure& measure) {
    const int scaleType = ScaleTypeForMinutes(window.minutePerPixel);
    std::vector<TSYSTEMFILEDATE> columns = ColumnDates(window, Image1Width);
    SetScaleFlags(scaleType, columns);

    // Computed in int64 so that Image1Left + Image1Width cannot overflow int.
    const std::int64_t plotRight = static_cast<std::int64_t>(Image1Left) + Image1Width;
    std::vector<AxisLabel> labels;
    for (int i = 0; i < Image1Width; ++i) {
        const TSYSTEMFILEDATE& column = columns[static_cast<std::size_t>(i)];
        if (column.ScaleFlag1) {
            image.VerticalLine(i, 0, Image1Height, colors.colorScale1);
        }
        if (!column.ScaleFlag2) {
            continue;
        }
        // Drawn after the minor line, so a column with both flags ends up in colorScale2.
        image.VerticalLine(i, 0, Image1Height, colors.colorScale2);
        AxisLabel label;
        label.text = TimeLabelText(scaleType, column);
        label.width = MeasureText(measure, label.text);
        label.height = kAxisLabelHeight;
        label.top = Image1Height + 2;
        std::int64_t left = static_cast<std::int64_t>(Image1Left) + i;
        // Keep a label near the right edge inside the plot's width.
        if (left + label.width > plotRight) {
            // With Image1Left 40, width 600 and a 30-pixel label at column 590, left is 630; 630 +
            // 30 > 640, so left becomes 610.
            left = plotRight - label.width;
        }
        // The clamp brings the int64 back into int range for AxisLabel.
        label.left = static_cast<int>(std::clamp<std::int64_t>(
            left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        labels.push_back(std::move(label));
    }
    return labels;
}

} // namespace zemtrel
