/*
 * Checks the time axis. ScaleTypeForMinutes maps minutes per pixel to one of 13 scale types, and
 * ColumnDates gives each plot column its start date. SetScaleFlags marks columns for minor and
 * major lines, TimeLabelText formats a label, and CreateXLabel paints the lines into the raster
 * and returns the labels. Windows are fixed at a chosen first column through WindowFrom, and
 * flagged columns are compared as minute stamps.
 */
#include "graph/time_scale.h"

#include "unit/graph/graph_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zemtrel {
namespace {

using test::At;
using test::MinuteStamp;

// Two distinct line colors show which flag drew a painted column: colorScale1 for minor lines,
// colorScale2 for major ones.
constexpr TimeAxisColors kLineColors{0x00000011, 0x00000022};
constexpr Color kPaper = 0x00FFFFFF;

// A fixed window whose first column starts at firstStart.
GraphTimeWindow WindowFrom(FileTime firstStart, int minutePerPixel, int width) {
    GraphTimeWindow window;
    window.minutePerPixel = minutePerPixel;
    window.rightEndIsCurrent = false;
    // rightEndTime counts minutes, so the right end is firstStart in minutes plus width columns of
    // minutePerPixel: 91 columns at 1 minute from 23:15 end at 00:46.
    window.rightEndTime = firstStart / kTicksPerMinute + std::int64_t{minutePerPixel} * width;
    return window;
}

struct Flagged {
    std::vector<std::string> minor;
    std::vector<std::string> major;
};

// Collects the start stamp of each column with ScaleFlag1 as minor and with ScaleFlag2 as major,
// so one column can appear in both lists.
Flagged FlaggedColumns(const std::vector<TSYSTEMFILEDATE>& columns) {
    Flagged flagged;
    for (const TSYSTEMFILEDATE& column : columns) {
        if (column.ScaleFlag1) {
            flagged.minor.push_back(MinuteStamp(column.filedate));
        }
        if (column.ScaleFlag2) {
            flagged.major.push_back(MinuteStamp(column.filedate));
        }
    }
    return flagged;
}

TEST(ScaleType, ByMinutesPerPixel) {
    // Each band runs from a listed lower bound up to the next one. 43200 and above, zero and
    // negatives all fall back to type 0.
    const std::pair<std::int32_t, int> cases[] = {
        {1, 0},
        {2, 1},
        {4, 1},
        {5, 2},
        {9, 2},
        {10, 3},
        {19, 3},
        {20, 4},
        {29, 4},
        {30, 5},
        {59, 5},
        {60, 6},
        {119, 6},
        {120, 7},
        {299, 7},
        {300, 8},
        {1439, 8},
        {1440, 9},
        {2879, 9},
        {2880, 10},
        {7200, 10},
        {7299, 10},
        {7300, 11},
        {10079, 11},
        {10080, 12},
        {43199, 12},
        {43200, 0},
        {0, 0},
        {-1, 0},
        {std::numeric_limits<std::int32_t>::max(), 0},
        {std::numeric_limits<std::int32_t>::min(), 0},
    };
    for (const auto& [minutes, type] : cases) {
        EXPECT_EQ(ScaleTypeForMinutes(minutes), type) << minutes;
    }
}

TEST(SetScaleFlags, EveryScaleTypeAroundCalendarBoundaries) {
    struct Case {
        int minutePerPixel;
        FileTime firstStart;
        int width;
        Flagged expected;
    } const cases[] = {
        {1,
         At(2012, 2, 29, 23, 15),
         91,
         {{"2012-02-29 23:20", "2012-02-29 23:40", "2012-03-01 00:00", "2012-03-01 00:20",
           "2012-03-01 00:40"},
          {"2012-03-01 00:00"}}},
        {2,
         At(2012, 2, 29, 21, 30),
         180,
         {{"2012-02-29 22:00", "2012-02-29 23:00", "2012-03-01 00:00", "2012-03-01 01:00",
           "2012-03-01 02:00", "2012-03-01 03:00"},
          {"2012-03-01 00:00", "2012-03-01 03:00"}}},
        {5,
         At(2012, 2, 29, 21, 0),
         61,
         {{"2012-02-29 22:00", "2012-03-01 00:00", "2012-03-01 02:00"}, {"2012-03-01 00:00"}}},
        {10,
         At(2012, 2, 29, 17, 0),
         84,
         {{"2012-02-29 18:00", "2012-03-01 00:00", "2012-03-01 06:00"}, {"2012-03-01 00:00"}}},
        {20,
         At(2012, 2, 29, 11, 0),
         78,
         {{"2012-02-29 12:00", "2012-03-01 00:00", "2012-03-01 12:00"}, {"2012-03-01 00:00"}}},
        {30,
         At(2012, 2, 29, 11, 30),
         50,
         {{"2012-02-29 12:00", "2012-03-01 00:00", "2012-03-01 12:00"}, {"2012-03-01 00:00"}}},
        {60,
         At(2012, 2, 27, 12, 0),
         120,
         {{"2012-02-28 00:00", "2012-02-29 00:00", "2012-03-01 00:00", "2012-03-02 00:00",
           "2012-03-03 00:00"},
          {"2012-02-28 00:00", "2012-03-02 00:00"}}}, // 29 to 1 is odd to odd: no label
        {120,
         At(2012, 2, 18),
         276,
         {{"2012-02-20 00:00", "2012-02-25 00:00", "2012-03-01 00:00", "2012-03-05 00:00",
           "2012-03-10 00:00"},
          {"2012-02-20 00:00", "2012-03-01 00:00", "2012-03-10 00:00"}}},
        {300,
         At(2012, 2, 15),
         171,
         {{"2012-02-20 00:00", "2012-03-01 00:00", "2012-03-10 04:00", "2012-03-20 04:00"},
          {"2012-03-01 00:00"}}},
        {1440,
         At(2011, 12, 15),
         120,
         {{"2012-01-01 00:00", "2012-02-01 00:00", "2012-03-01 00:00", "2012-04-01 00:00"},
          {"2012-02-01 00:00", "2012-04-01 00:00"}}},
        {2880,
         At(2011, 12, 1),
         100,
         {{"2012-01-02 00:00", "2012-03-02 00:00", "2012-05-01 00:00"},
          {"2012-01-02 00:00", "2012-04-01 00:00"}}},
        {7300,
         At(2011, 5, 1),
         80,
         {{"2011-07-05 21:40", "2011-09-04 17:40", "2011-11-04 13:40", "2012-01-04 09:40",
           "2012-03-05 05:40", "2012-05-05 01:40"},
          {"2011-07-05 21:40", "2012-01-04 09:40"}}},
        {10080,
         At(2011, 5, 1),
         100,
         {{"2011-07-03 00:00", "2012-01-01 00:00", "2012-07-01 00:00", "2013-01-06 00:00"},
          {"2012-01-01 00:00", "2013-01-06 00:00"}}},
    };
    // Each case starts shortly before a month or year end so the flags can be seen crossing it.
    // Type 0, for instance, flags every 20 minutes as minor and the full hour 00:00 also as major.
    for (const Case& c : cases) {
        const int type = ScaleTypeForMinutes(c.minutePerPixel);
        std::vector<TSYSTEMFILEDATE> columns =
            ColumnDates(WindowFrom(c.firstStart, c.minutePerPixel, c.width), c.width);
        // The assert pins the first column to firstStart, so WindowFrom's arithmetic is checked
        // before any flag.
        ASSERT_EQ(MinuteStamp(columns.front().filedate), MinuteStamp(c.firstStart));
        SetScaleFlags(type, columns);
        const Flagged flagged = FlaggedColumns(columns);
        EXPECT_EQ(flagged.minor, c.expected.minor) << "scale type " << type;
        EXPECT_EQ(flagged.major, c.expected.major) << "scale type " << type;
    }
}

TEST(SetScaleFlags, FirstColumnAndShortPlotsGetNothing) {
    // The plot starts exactly on an hour: its first column still carries nothing.
    std::vector<TSYSTEMFILEDATE> columns = ColumnDates(WindowFrom(At(2012, 3, 4, 13), 1, 60), 60);
    SetScaleFlags(0, columns);
    // The full hour 13:00 is column 0 and gets no flag, so only the later 20-minute marks are set.
    EXPECT_EQ(FlaggedColumns(columns).minor,
              (std::vector<std::string>{"2012-03-04 13:20", "2012-03-04 13:40"}));
    EXPECT_TRUE(FlaggedColumns(columns).major.empty());

    // Zero or one column must produce no flags for any of the 13 types.
    for (const int width : {0, 1}) {
        columns = ColumnDates(WindowFrom(At(2012, 3, 4, 13), 1, width), width);
        ASSERT_EQ(columns.size(), static_cast<std::size_t>(width));
        for (int type = 0; type <= 12; ++type) {
            SetScaleFlags(type, columns);
            for (const TSYSTEMFILEDATE& column : columns) {
                EXPECT_FALSE(column.ScaleFlag1 || column.ScaleFlag2);
            }
        }
    }
}

TEST(SetScaleFlags, ColumnsOutsideTheCalendarGetNoFlags) {
    struct Case {
        GraphTimeWindow window;
        int width;
        int withoutDate;
        std::vector<std::string> minor;
    };
    GraphTimeWindow beforeCalendar;
    beforeCalendar.rightEndIsCurrent = false;
    beforeCalendar.rightEndTime = 30; // 1601-01-01 00:30: half the plot lies before 1601
    const Case cases[] = {
        {beforeCalendar, 60, 30, {"1601-01-01 00:20"}},
        // Past 30827-12-31 23:59: the hour would change to "0" there without a date.
        {WindowFrom(At(30827, 12, 31, 23, 30), 1, 60), 60, 30, {"30827-12-31 23:40"}},
    };
    for (const Case& c : cases) {
        std::vector<TSYSTEMFILEDATE> columns = ColumnDates(c.window, c.width);
        int withoutDate = 0;
        for (const TSYSTEMFILEDATE& column : columns) {
            // hasDate is false for columns whose start has no calendar date, and each case has 30
            // such columns out of 60.
            withoutDate += !column.hasDate;
        }
        EXPECT_EQ(withoutDate, c.withoutDate);
        for (int type = 0; type <= 12; ++type) {
            // Each type gets a fresh copy, so flags set for one type cannot carry into the next.
            std::vector<TSYSTEMFILEDATE> flaggedColumns = columns;
            SetScaleFlags(type, flaggedColumns);
            for (const TSYSTEMFILEDATE& column : flaggedColumns) {
                if (!column.hasDate) {
                    // Dateless columns never get flags, whatever the type.
                    EXPECT_FALSE(column.ScaleFlag1 || column.ScaleFlag2) << "type " << type;
                }
            }
            if (type == 0) {
                EXPECT_EQ(FlaggedColumns(flaggedColumns).minor, c.minor);
                EXPECT_TRUE(FlaggedColumns(flaggedColumns).major.empty());
            }
        }
        Raster image(c.width, 20, kPaper);
        // No labels come back, even though half of each plot has dates.
        EXPECT_TRUE(
            CreateXLabel(image, c.window, kLineColors, 0, 20, c.width, test::SixPixelsPerCharacter)
                .empty());
    }
}

TEST(TimeLabelText, ByScaleType) {
    TSYSTEMFILEDATE column;
    column.wYear = 2009;
    column.wMonth = 4;
    column.wDay = 5;
    column.wHour = 12;
    // The types give hour, day with hour, day, month or year labels: 時 hour, 日 day, 月 month, 年
    // year.
    const char* const expected[] = {"12時", "5日12時", "5日12時", "5日", "5日", "5日",   "5日",
                                    "5日",  "4月",     "4月",     "4月", "4月", "2009年"};
    for (int type = 0; type <= 12; ++type) {
        EXPECT_EQ(TimeLabelText(type, column), expected[type]) << type;
    }
    column.wHour = 0;
    column.wDay = 31;
    // Neither day nor hour is zero-padded, and hour 0 still prints.
    EXPECT_EQ(TimeLabelText(1, column), "31日0時");
}

TEST(CreateXLabel, HourLineLabelAndTwentyMinuteLines) {
    GraphTimeWindow window;
    window.minutePerPixel = 1;
    window.rightEndIsCurrent = true;
    window.CurrentFILETIME = At(2012, 3, 4, 14, 0, 30);
    Raster image(70, 100, kPaper);
    const auto labels =
        CreateXLabel(image, window, kLineColors, 18, 100, 70, test::SixPixelsPerCharacter);

    // Columns start at 12:50:30; 13:00:30 is column 10, 13:20:30 column 30, 13:40:30 column 50.
    for (int x = 0; x < 70; ++x) {
        // Column 10 is a full hour and takes colorScale2, while columns 30 and 50 take
        // colorScale1. Each line spans the whole 100-pixel height.
        const Color expected = x == 10              ? kLineColors.colorScale2
                               : x == 30 || x == 50 ? kLineColors.colorScale1
                                                    : kPaper;
        for (const int y : {0, 50, 99}) {
            ASSERT_EQ(image.Pixel(x, y), expected) << x << ", " << y;
        }
    }
    ASSERT_EQ(labels.size(), 1u);
    // The label's left is plotLeft 18 plus column 10, and it sits 2 pixels below the 100-pixel
    // plot. "13時" is 18 wide and 11 high.
    EXPECT_EQ(labels[0], (AxisLabel{"13時", 18 + 10, 102, 18, 11, false}));
}

TEST(CreateXLabel, LabelAtTheRightEdgeEndsAtThePlotsRightEdge) {
    // A plot 50 wide at x = 18, so its right edge is at 68; "14時" is 18 pixels wide.
    const std::pair<int, int> cases[] = {
        {20, 38}, {32, 50}, {33, 50}, {49, 50}, // column of 14:00 -> label left
    };
    for (const auto& [column, left] : cases) {
        Raster image(50, 40, kPaper);
        const auto labels =
            CreateXLabel(image, WindowFrom(At(2012, 3, 4, 14) - column * kTicksPerMinute, 1, 50),
                         kLineColors, 18, 40, 50, test::SixPixelsPerCharacter);
        // Only one full hour, 14:00, falls inside the 50 columns, so exactly one label comes back.
        ASSERT_EQ(labels.size(), 1u) << column;
        EXPECT_EQ(labels[0].text, "14時");
        // The left is plotLeft plus the column until the label would cross 68, and then it is
        // pinned at 68 - 18 = 50: column 20 gives 38, and columns 32 and beyond give 50.
        EXPECT_EQ(labels[0].left, left) << column;
        EXPECT_EQ(image.Pixel(column, 0), kLineColors.colorScale2); // the line stays put
    }
}

TEST(CreateXLabel, LabelSpacingAtTheOfferedSettings) {
    // Pixel spacing between consecutive labels at each minutes-per-pixel setting the dialog
    // offers: at 60 minutes a pixel, 48 columns are two days.
    const std::pair<int, int> cases[] = {{1, 60},  {2, 90},  {5, 144}, {10, 144},
                                         {20, 72}, {30, 48}, {60, 48}};
    for (const auto& [minutes, spacing] : cases) {
        // At 60 minutes a pixel 400 columns run from 2012-03-05 to 03-22, no month end.
        const int width = minutes == 60 ? 400 : 1000;
        Raster image(width, 50, kPaper);
        const auto labels = CreateXLabel(image, WindowFrom(At(2012, 3, 5, 0, 7), minutes, width),
                                         kLineColors, 0, 50, width, test::SixPixelsPerCharacter);
        // At least three labels are needed so that one gap before the last label is measured.
        ASSERT_GE(labels.size(), 3u) << minutes;
        for (std::size_t i = 1; i + 1 < labels.size(); ++i) { // the last one may be clamped
            EXPECT_EQ(labels[i].left - labels[i - 1].left, spacing) << minutes;
        }
    }
}

} // namespace
} // namespace zemtrel
