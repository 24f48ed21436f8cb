/*
 * Tests how battery log samples are grouped into the graph's pixel columns. BattLogToGraphData
 * splits the time window that ends at RightEnd into width columns with bounds from ColumnStart.
 * ScanBattLogColumn summarises one half-open column interval and returns the index where the next
 * column resumes. Fixed cases pin down column membership, per-column flags and percent ranges,
 * logs out of time order, and saturation on overflow. Random logs compare the result with a
 * brute-force membership count and with a scan started at the first sample.
 */
#include "graph/graph_data.h"

#include "unit/graph/graph_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace zemtrel {

// This sits in the type's namespace so gtest finds it by argument-dependent lookup and prints a
// failed column readably.
void PrintTo(const TGraphData& data, std::ostream* out) {
    *out << "{valid " << data.valid << ", ac " << data.ac << ", battery " << data.battery << ", "
         << data.lowValue << ".." << data.hiValue << "}";
}

namespace {

using test::At;
using test::kUnknownPercent;
using test::Sample;

// Line-state values for samples: 1 sets the AC flag, 0 sets the battery flag, and any other value
// sets neither.
constexpr int kAc = 1;
constexpr int kBattery = 0;
constexpr int kOther = 255;

BattLogArray MakeLog(const std::vector<TBattLog>& samples) {
    BattLogArray log;
    for (const TBattLog& sample : samples) {
        log.Append(sample);
    }
    return log;
}

// rightEndTime holds whole minutes, so any seconds in rightEnd are truncated away; the tests pass
// whole-minute instants.
GraphTimeWindow FixedWindow(FileTime rightEnd, int minutePerPixel) {
    GraphTimeWindow window;
    window.minutePerPixel = minutePerPixel;
    window.rightEndIsCurrent = false;
    window.rightEndTime = rightEnd / kTicksPerMinute;
    return window;
}

// With rightEndIsCurrent set, the right end comes from CurrentFILETIME and keeps its seconds.
GraphTimeWindow CurrentWindow(FileTime now, int minutePerPixel) {
    GraphTimeWindow window;
    window.minutePerPixel = minutePerPixel;
    window.rightEndIsCurrent = true;
    window.CurrentFILETIME = now;
    return window;
}

// Index of the only column holding anything, or -1.
int ColumnOf(const std::vector<TGraphData>& columns) {
    // A column differs from a default TGraphData once any sample landed in it, even one with no
    // known percent. Finding a second such column fails the test.
    int found = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] != TGraphData{}) {
            EXPECT_EQ(found, -1) << "a second column at " << i;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Here m is one 2-minute column, so with width 3 column i covers [R - (3 - i)m, R - (2 - i)m). For
// example, R - 2m - 1 is still in column 0, R - 2m starts column 1, and R itself is past the last
// column.
TEST(ColumnMembership, StartBelongsToTheColumnEndToTheNextRightEndToNone) {
    const FileTime R = At(2012, 3, 4, 12, 0);
    const FileTime m = 2 * kTicksPerMinute;
    struct Case {
        FileTime time;
        int column;
    } const cases[] = {
        {R - 3 * m - 1, -1}, {R - 3 * m, 0}, {R - 2 * m - 1, 0}, {R - 2 * m, 1},
        {R - m - 1, 1},      {R - m, 2},     {R - 1, 2},         {R, -1},
    };
    for (const Case& c : cases) {
        const BattLogArray log = MakeLog({Sample(c.time, kAc, 50)});
        EXPECT_EQ(ColumnOf(BattLogToGraphData(log, FixedWindow(R, 2), 3)), c.column)
            << "sample at R - " << (R - c.time) << " ticks";
    }
}

TEST(ColumnMembership, CurrentRightEndCarriesTheSecondsOfTheTick) {
    // The right end is now, 30 seconds past a minute. Width 10 at one minute per pixel makes
    // column 0 [now - 10 min, now - 9 min) and column 9 [now - 1 min, now). So a sample 30 seconds
    // before now lands in column 9, and one exactly at now lands in none.
    const FileTime now = At(2012, 3, 4, 14, 0, 30);
    struct Case {
        FileTime time;
        int column;
    } const cases[] = {
        {At(2012, 3, 4, 14, 0, 30), -1}, // written in the same tick: shows from the next one
        {At(2012, 3, 4, 14, 0, 0), 9},    {At(2012, 3, 4, 13, 59, 30), 9},
        {At(2012, 3, 4, 13, 59, 29), 8},  {At(2012, 3, 4, 13, 50, 30), 0},
        {At(2012, 3, 4, 13, 50, 29), -1},
    };
    for (const Case& c : cases) {
        const BattLogArray log = MakeLog({Sample(c.time, kAc, 50)});
        EXPECT_EQ(ColumnOf(BattLogToGraphData(log, CurrentWindow(now, 1), 10)), c.column)
            << test::MinuteStamp(c.time);
    }
}

TEST(ColumnSummary, FlagsAndPercentRangeOfTheSamplesTaken) {
    // Each case fills the one column [start, start + 1 minute). Expected values read valid, ac,
    // battery, low, high, the order PrintTo shows.
    const FileTime start = At(2012, 3, 4, 12, 0);
    struct Case {
        const char* name;
        std::vector<TBattLog> samples; // all inside the one column
        TGraphData expected;
    } const cases[] = {
        {"empty", {}, {}},
        {"AC and battery with percents",
         {Sample(start, kAc, 40), Sample(start + 1, kBattery, 70), Sample(start + 2, kAc, 55)},
         {true, true, true, 40, 70}},
        {"unknown percents do not widen the range",
         {Sample(start, kBattery, kUnknownPercent), Sample(start + 1, kBattery, 30),
          Sample(start + 2, kAc, kUnknownPercent)},
         {true, true, true, 30, 30}},
        {"AC without any percent: flag only",
         {Sample(start, kAc, kUnknownPercent), Sample(start + 1, kAc, kUnknownPercent)},
         {false, true, false, 0, 0}},
        {"other line states set neither flag",
         {Sample(start, kOther, 80), Sample(start + 1, 2, 20)},
         {true, false, false, 20, 80}},
        {"percent 0 is a known percent", {Sample(start, kBattery, 0)}, {true, false, true, 0, 0}},
        {"over 100 is kept",
         {Sample(start, kAc, 255), Sample(start + 1, kAc, 101)},
         {true, true, false, 101, 255}},
    };
    for (const Case& c : cases) {
        const BattLogArray log = MakeLog(c.samples);
        // A right end one minute after start with width 1 gives exactly the single column that
        // holds every sample.
        const auto columns = BattLogToGraphData(log, FixedWindow(start + kTicksPerMinute, 1), 1);
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_EQ(columns[0], c.expected) << c.name;
    }
}

TEST(ColumnData, EmptyLogAndZeroWidth) {
    const BattLogArray empty;
    // An empty log still yields width default columns.
    const auto columns = BattLogToGraphData(empty, FixedWindow(At(2012, 1, 1), 1), 5);
    EXPECT_EQ(columns, std::vector<TGraphData>(5));
    const BattLogArray log = MakeLog({Sample(At(2012, 1, 1) - 1, kAc, 50)});
    // A width of zero or less yields no columns at all rather than failing.
    EXPECT_TRUE(BattLogToGraphData(log, FixedWindow(At(2012, 1, 1), 1), 0).empty());
    EXPECT_TRUE(BattLogToGraphData(log, FixedWindow(At(2012, 1, 1), 1), -3).empty());
}

TEST(ColumnData, SamplesOutOfTimeOrderAreShownAsWritten) {
    // Samples are not sorted. The scan walks the log once: a sample at or past the current
    // column's end closes that column, any earlier-looking sample is taken into the current
    // column, and a sample at or past R stops everything.
    const FileTime T0 = At(2012, 3, 4, 12, 0);
    const FileTime T1 = T0 + kTicksPerMinute;
    const FileTime T2 = T1 + kTicksPerMinute;
    const FileTime R = T2 + kTicksPerMinute;
    const BattLogArray log = MakeLog({
        Sample(T1 + 10, kAc, 50),     // column 1; column 0 ends at it
        Sample(T0 + 5, kBattery, 20), // clock set back: taken into column 1 all the same
        Sample(T2 + 1, kAc, 90),      // ends column 1, starts column 2
        Sample(T0, kAc, 10),          // earlier than column 2's start, taken into it
        Sample(R, kAc, 30),           // past the last column: the scan stops here
        Sample(T1 + 30, kBattery, 0), // never examined
    });
    ASSERT_FALSE(log.inTimeOrder());
    // Column 0 stays empty because the first sample already lies past its end. Column 1 takes 50
    // and 20, column 2 takes 90 and 10, and the last sample is never examined.
    const std::vector<TGraphData> expected = {
        {}, {true, true, true, 20, 50}, {true, true, false, 10, 90}};
    EXPECT_EQ(BattLogToGraphData(log, FixedWindow(R, 1), 3), expected);
}

TEST(ScanBattLogColumn, ResumeIndexIsTheLastSampleExamined) {
    // Four samples at ticks 10, 20, 30 and 40. Each case gives a start index and a column
    // [columnStart, columnEnd).
    const std::vector<TBattLog> log = {Sample(10, kAc, 1), Sample(20, kAc, 2), Sample(30, kAc, 3),
                                       Sample(40, kBattery, 4)};
    struct Case {
        std::size_t start;
        FileTime columnStart, columnEnd;
        std::size_t resume;
        bool valid;
        int low, hi;
    } const cases[] = {
        {4, 0, 100, 4, false, 0, 0}, // past the last index: returns at once
        {0, 25, 35, 3, true, 3, 3},  // stopped by the sample at 40
        {0, 0, 5, 0, false, 0, 0},   // the first sample already lies past the end
        {0, 50, 60, 3, false, 0, 0}, // everything before the column
        {0, 0, 100, 3, true, 1, 4},  // everything taken, the end of the log stops it
        {2, 0, 100, 3, true, 3, 4},  // samples before the start index are not looked at
        {0, 20, 21, 2, true, 2, 2},  // start included, end excluded
        {0, 21, 21, 2, false, 0, 0}, // an empty interval takes nothing
    };
    // resumeIndex is the sample that stopped the scan, or the last index when the log ran out, so
    // the next column examines that sample again. For example, [25, 35) from index 0 skips 10 and
    // 20, takes 30, and stops at index 3.
    for (const Case& c : cases) {
        const ColumnScan scan = ScanBattLogColumn(log, c.start, c.columnStart, c.columnEnd);
        EXPECT_EQ(scan.resumeIndex, c.resume)
            << c.start << " [" << c.columnStart << ", " << c.columnEnd << ")";
        EXPECT_EQ(scan.valid, c.valid);
        EXPECT_EQ(scan.lowPercent, c.low);
        EXPECT_EQ(scan.hiPercent, c.hi);
    }
}

// The column scan followed literally from index 0, for comparison with the searched start.
std::vector<TGraphData> ScanFromTheFirstSample(const std::vector<TBattLog>& log,
                                               const GraphTimeWindow& window, int width) {
    // Reference scan: it chains ScanBattLogColumn through every column starting at index 0 and
    // carries each resume index into the next column, with no search for a starting sample.
    std::vector<TGraphData> columns;
    std::size_t resume = 0;
    for (int i = 0; i < width; ++i) {
        const ColumnScan scan = ScanBattLogColumn(log, resume, ColumnStart(window, width, i),
                                                  ColumnStart(window, width, i + 1));
        // Percents are zeroed in columns without a known percent, as BattLogToGraphData is
        // expected to do.
        columns.push_back({scan.valid, scan.ac, scan.battery, scan.valid ? scan.lowPercent : 0,
                           scan.valid ? scan.hiPercent : 0});
        resume = scan.resumeIndex;
    }
    return columns;
}

// For a log in time order: a sample belongs to the column with S <= t < E.
std::vector<TGraphData> ByMembership(const std::vector<TBattLog>& log,
                                     const GraphTimeWindow& window, int width) {
    std::vector<TGraphData> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        TGraphData& column = columns[static_cast<std::size_t>(i)];
        for (const TBattLog& sample : log) {
            if (sample.elapsedSeconds < ColumnStart(window, width, i) ||
                sample.elapsedSeconds >= ColumnStart(window, width, i + 1)) {
                continue;
            }
            column.ac |= sample.acLineStatus == 1;
            column.battery |= sample.acLineStatus == 0;
            if (sample.percentValid) {
                // The first known percent sets both bounds; later ones can only widen them.
                column.lowValue = column.valid ? std::min<int>(column.lowValue, sample.leftPercent)
                                               : sample.leftPercent;
                column.hiValue = column.valid ? std::max<int>(column.hiValue, sample.leftPercent)
                                              : sample.leftPercent;
                column.valid = true;
            }
        }
    }
    return columns;
}

class RandomLogs : public ::testing::Test {
protected:
    // Each step adds 0, one minute, 17 seconds or 90 minutes, in proportions 2, 5, 1 and 2 out of
    // 10, so equal times, off-minute seconds and gaps all occur. With setClockBack, about one
    // sample in twenty also jumps back 1 to 120 minutes.
    std::vector<TBattLog> MakeSamples(bool setClockBack) {
        std::vector<TBattLog> samples;
        FileTime time = base_ + Pick(0, 30) * kTicksPerMinute;
        const int count = Pick(0, 200);
        for (int i = 0; i < count; ++i) {
            // Equal times, steady minutes, seconds off the minute and gaps (machine off).
            const int step = Pick(0, 9);
            time += step < 2   ? 0
                    : step < 7 ? kTicksPerMinute
                    : step < 8 ? 17 * kTicksPerSecond
                               : 90 * kTicksPerMinute;
            if (setClockBack && Pick(0, 19) == 0) {
                time -= Pick(1, 120) * kTicksPerMinute;
            }
            // Line states cover battery, AC and another state, and about one sample in five has an
            // unknown percent.
            const int ac[] = {0, 1, 255};
            samples.push_back(
                Sample(time, ac[Pick(0, 2)], Pick(0, 4) == 0 ? kUnknownPercent : Pick(0, 100)));
        }
        return samples;
    }

    GraphTimeWindow MakeWindow() {
        const int minutes[] = {1, 2, 5, 60};
        GraphTimeWindow window;
        window.minutePerPixel = minutes[Pick(0, 3)];
        window.rightEndIsCurrent = Pick(0, 1) == 0;
        // CurrentFILETIME moves in 30-second steps from 30 minutes before the base to 750 minutes
        // after it, so a current right end often carries seconds.
        window.CurrentFILETIME = base_ + Pick(-60, 1500) * kTicksPerSecond * 30;
        window.rightEndTime = base_ / kTicksPerMinute + Pick(-60, 800);
        return window;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    const FileTime base_ = At(2012, 3, 4, 12, 0);
    // A fixed seed makes every trial repeatable, so a failing trial number can be run again.
    std::mt19937 random_{20120304};
};

TEST_F(RandomLogs, LogInTimeOrderMatchesMembershipAndTheFullScan) {
    int searched = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const std::vector<TBattLog> samples = MakeSamples(false);
        const BattLogArray log = MakeLog(samples);
        ASSERT_TRUE(log.inTimeOrder());
        const GraphTimeWindow window = MakeWindow();
        const int width = Pick(1, 60);
        // For a log in time order, the result must equal both references exactly.
        const auto columns = BattLogToGraphData(log, window, width);
        ASSERT_EQ(columns, ByMembership(samples, window, width)) << "trial " << trial;
        ASSERT_EQ(columns, ScanFromTheFirstSample(samples, window, width)) << "trial " << trial;
        // Counts trials where the log starts before column 0, that is, trials where
        // BattLogToGraphData had earlier samples to skip.
        searched +=
            !samples.empty() && samples.front().elapsedSeconds < ColumnStart(window, width, 0);
    }
    EXPECT_GT(searched, 500); // the window started inside the log often enough
}

TEST_F(RandomLogs, LogOutOfTimeOrderMatchesTheFullScan) {
    int unordered = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const std::vector<TBattLog> samples = MakeSamples(true);
        const BattLogArray log = MakeLog(samples);
        // Counts logs that the clock-back steps actually put out of order. For such logs only the
        // literal scan is a valid reference, because membership by time does not hold.
        unordered += !log.inTimeOrder();
        const GraphTimeWindow window = MakeWindow();
        const int width = Pick(1, 60);
        ASSERT_EQ(BattLogToGraphData(log, window, width),
                  ScanFromTheFirstSample(samples, window, width))
            << "trial " << trial;
    }
    EXPECT_GT(unordered, 1000);
}

TEST(TimeWindow, MinutesPerPixelOfZeroOrLessCountAsOne) {
    const FileTime R = At(2012, 3, 4, 12, 0);
    const BattLogArray log = MakeLog(
        {Sample(R - 5 * kTicksPerMinute, kAc, 40), Sample(R - kTicksPerMinute, kBattery, 60)});
    // A minutePerPixel of zero or less must act as 1, both in the columns and in ColumnStart. With
    // width 8, column 0 then starts 8 minutes before R.
    const auto one = BattLogToGraphData(log, FixedWindow(R, 1), 8);
    for (const int minutes : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(BattLogToGraphData(log, FixedWindow(R, minutes), 8), one) << minutes;
        EXPECT_EQ(ColumnStart(FixedWindow(R, minutes), 8, 0), R - 8 * kTicksPerMinute);
    }
}

TEST(TimeWindow, HugeValuesSaturateAndKeepTheColumnsInOrder) {
    // Each case gives the minute right end, the minutes per pixel, the expected right end in ticks
    // and the expected start of column 0 for width 1000. Results that would pass int64 saturate:
    // for example, the largest minute count times 600,000,000 ticks clamps R to the int64 maximum.
    constexpr FileTime kMax = std::numeric_limits<FileTime>::max();
    constexpr FileTime kMin = std::numeric_limits<FileTime>::min();
    constexpr std::int32_t kMostMinutes = std::numeric_limits<std::int32_t>::max();
    struct Case {
        MinuteTime rightEndTime;
        std::int32_t minutePerPixel;
        FileTime rightEnd;
        FileTime firstStart;
    } const cases[] = {
        {std::numeric_limits<MinuteTime>::max(), kMostMinutes, kMax, kMin},
        {kMax / kTicksPerMinute + 1, 1, kMax, kMax - 1000 * kTicksPerMinute},
        {kMax / kTicksPerMinute, kMostMinutes, kMax / kTicksPerMinute * kTicksPerMinute, kMin},
        {std::numeric_limits<MinuteTime>::min(), 1, kMin, kMin},
        {kMin / kTicksPerMinute - 1, kMostMinutes, kMin, kMin},
        {0, kMostMinutes, 0, kMin}, // a window left of 1601: negative instants
    };
    for (const Case& c : cases) {
        GraphTimeWindow window;
        window.rightEndIsCurrent = false;
        window.rightEndTime = c.rightEndTime;
        window.minutePerPixel = c.minutePerPixel;
        EXPECT_EQ(RightEnd(window), c.rightEnd) << c.rightEndTime;
        EXPECT_EQ(ColumnStart(window, 1000, 0), c.firstStart) << c.rightEndTime;
        // Saturated starts must still never decrease, and the start one past the last column must
        // be the right end itself.
        for (int i = 0; i < 1000; ++i) {
            ASSERT_LE(ColumnStart(window, 1000, i), ColumnStart(window, 1000, i + 1));
        }
        EXPECT_EQ(ColumnStart(window, 1000, 1000), c.rightEnd);
        // Membership must still agree with the brute-force reference, even where clamped columns
        // collapse to empty intervals.
        const std::vector<TBattLog> samples = {Sample(0, kAc, 50),
                                               Sample(At(2012, 1, 1), kBattery, 20)};
        EXPECT_EQ(BattLogToGraphData(MakeLog(samples), window, 1000),
                  ByMembership(samples, window, 1000))
            << c.rightEndTime;
    }
}

TEST(TimeWindow, ColumnStartIsExactWhereOnlyTheProductOverflows) {
    GraphTimeWindow window;
    window.rightEndIsCurrent = false;
    window.rightEndTime = std::numeric_limits<MinuteTime>::max(); // R clamps to the int64 max
    window.minutePerPixel = std::numeric_limits<std::int32_t>::max();
    // 8 columns of 2^31 - 1 minutes are more than int64 holds, yet R minus them fits.
    EXPECT_EQ(ColumnStart(window, 1000, 992), -1'084'549'468'745'224'193);
    // One column is (2^31 - 1) × 600,000,000 = 1,288,490,188,200,000,000 ticks. Seven of them
    // below the int64 maximum give column 993's start, and one more gives column 992's, both
    // exact.
    EXPECT_EQ(ColumnStart(window, 1000, 993), 203'940'719'454'775'807);
    // So a sample of 2012 shows in column 992 of this (useless but harmless) window.
    BattLogArray log;
    log.Append(Sample(At(2012, 1, 1), kBattery, 20));
    // The sample's percent 20 sets valid, battery and both bounds; ac stays false.
    EXPECT_EQ(BattLogToGraphData(log, window, 1000)[992], (TGraphData{true, false, true, 20, 20}));
}

} // namespace
} // namespace zemtrel
