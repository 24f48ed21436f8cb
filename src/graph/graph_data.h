#pragma once

#include "common/calendar.h"
#include "graph/time_window.h"
#include "power/batt_log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zemtrel {

// What the log says about one pixel column of the graph.
struct TGraphData {
    bool valid = false;   // some sample had a known percent
    bool ac = false;      // some sample was taken on AC power
    bool battery = false; // some sample was taken on battery
    std::int32_t lowValue = 0;
    std::int32_t hiValue = 0;

    bool operator==(const TGraphData&) const = default;
};

// Result of scanning the log for one column.
struct ColumnScan {
    bool valid = false;
    bool ac = false;
    bool battery = false;
    std::int32_t lowPercent = 0;
    std::int32_t hiPercent = 0;
    // The last sample examined; the next column's scan starts there.
    std::size_t resumeIndex = 0;
};

// Takes the samples of [columnStart, columnEnd) starting at index `start`. Samples are
// skipped while they lie before the column; once one is taken, every following sample
// earlier than the end is taken too, so a log whose clock went back is not sorted but
// shown as it was written.
ColumnScan ScanBattLogColumn(std::span<const TBattLog> log, std::size_t start, FileTime columnStart,
                             FileTime columnEnd);

// One record per pixel column of a plot `width` columns wide (none for width <= 0).
std::vector<TGraphData> BattLogToGraphData(const BattLogArray& log, const GraphTimeWindow& window,
                                           int width);

} // namespace zemtrel
