/*
 * Turns the battery log into one summary record per pixel column of the graph. BattLogToGraphData
 * asks the time window for each column's start, so each column ends where the next begins, and
 * scans the log column by column. Each scan returns where it stopped and the next one resumes
 * there, so the log is walked about once in all.
 */
#include "graph/graph_data.h"

#include <algorithm>

namespace zemtrel {
namespace {

// A sample with no known percent still marks AC or battery. The first percent taken sets both
// bounds and later ones widen them. acLineStatus values other than 0 and 1 mark neither.
void Take(const TBattLog& sample, int& taken, ColumnScan& scan) {
    if (sample.percentValid) {
        const std::int32_t percent = sample.leftPercent;
        if (taken == 0) {
            scan.lowPercent = percent;
            scan.hiPercent = percent;
        } else {
            scan.lowPercent = std::min(scan.lowPercent, percent);
            scan.hiPercent = std::max(scan.hiPercent, percent);
        }
        scan.valid = true;
        ++taken;
    }
    if (sample.acLineStatus == 0) {
        scan.battery = true;
    } else if (sample.acLineStatus == 1) {
        scan.ac = true;
    }
}

// Where the first column's scan may start. A sorted log lets us jump over everything
// before the window; starting one sample early leaves the resume indices exactly as a scan
// from index 0 would have left them.
std::size_t FirstScanIndex(const BattLogArray& log, FileTime windowStart) {
    if (!log.inTimeOrder()) {
        return 0;
    }
    const auto& entries = log.entries();
    const auto first = std::lower_bound(
        entries.begin(), entries.end(), windowStart,
        [](const TBattLog& sample, FileTime time) { return sample.elapsedSeconds < time; });
    const auto index = static_cast<std::size_t>(first - entries.begin());
    // E.g. samples at 10, 20 and 30 with a window starting at 25: lower_bound gives 2, so the scan
    // starts at 1.
    return index > 0 ? index - 1 : 0;
}

} // namespace

ColumnScan ScanBattLogColumn(std::span<const TBattLog> log, std::size_t start, FileTime columnStart,
                             FileTime columnEnd) {
    ColumnScan scan;
    scan.resumeIndex = start;
    int taken = 0;
    std::size_t index = start;

    // Before the column.
    for (; index < log.size(); ++index) {
        const FileTime time = log[index].elapsedSeconds;
        // The index of the sample that ends the scan is kept, so the next column examines that
        // sample again.
        scan.resumeIndex = index;
        if (time < columnStart) {
            continue;
        }
        if (time >= columnEnd) {
            return scan;
        }
        Take(log[index], taken, scan);
        // break skips the loop's own increment, so the taken sample is stepped past here.
        ++index;
        break;
    }
    // Inside: no comparison with the start any more.
    for (; index < log.size(); ++index) {
        scan.resumeIndex = index;
        if (log[index].elapsedSeconds >= columnEnd) {
            return scan;
        }
        Take(log[index], taken, scan);
    }
    return scan;
}

std::vector<TGraphData> BattLogToGraphData(const BattLogArray& log, const GraphTimeWindow& window,
                                           int width) {
    if (width <= 0) {
        return {};
    }
    std::vector<TGraphData> columns(static_cast<std::size_t>(width));
    const std::span<const TBattLog> entries = log.entries();
    // An unsorted log starts at index 0.
    std::size_t resume = FirstScanIndex(log, ColumnStart(window, width, 0));
    FileTime start = ColumnStart(window, width, 0);
    for (int column = 0; column < width; ++column) {
        const FileTime end = ColumnStart(window, width, column + 1);
        const ColumnScan scan = ScanBattLogColumn(entries, resume, start, end);
        TGraphData& data = columns[static_cast<std::size_t>(column)];
        data.valid = scan.valid;
        // Columns with no known percent get 0 for both values.
        data.lowValue = scan.valid ? scan.lowPercent : 0;
        data.hiValue = scan.valid ? scan.hiPercent : 0;
        data.ac = scan.ac;
        data.battery = scan.battery;
        resume = scan.resumeIndex;
        start = end;
    }
    return columns;
}

} // namespace zemtrel
