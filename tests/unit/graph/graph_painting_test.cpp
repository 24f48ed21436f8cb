/*
 * Tests the steps that turn graph columns into pixels and labels: the 1-2-5 step series, the
 * percent grid's division count and rows, mapping a percent to a row, background colour per
 * column, the battery curve with its connecting segments, and DrawAll. DrawAll paints background,
 * time lines, grid and curve, in that order, into a Raster, and also returns the columns and axis
 * labels. Distinct test colours let each check tell which step painted a pixel.
 */
#include "graph/graph_painting.h"

#include "unit/graph/graph_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zemtrel {
namespace {

using test::At;
using test::kUnknownPercent;
using test::Sample;

// Distinct colours, so every pixel tells which step painted it.
GraphColors TestColors() {
    GraphColors colors;
    colors.colorBGoff = 0x00000001;
    colors.colorBGac = 0x00000002;
    colors.colorBGbatt = 0x00000003;
    colors.colorBGmix = 0x00000004;
    colors.colorScale1 = 0x00000005;
    colors.colorScale2 = 0x00000006;
    colors.colorGraph = 0x00000007;
    return colors;
}

// A window of whole minutes without any 20-minute boundary inside a small plot.
GraphInputs QuietInputs(int width, int height) {
    // plotLeft 18 is where the plot starts for label placement; a later check depends on that
    // value for the labels' right edge.
    GraphInputs inputs;
    inputs.window.minutePerPixel = 1;
    inputs.window.rightEndIsCurrent = true;
    inputs.window.CurrentFILETIME = At(2012, 3, 4, 12, 10, 30);
    inputs.colors = TestColors();
    inputs.plotLeft = 18;
    inputs.plotWidth = width;
    inputs.plotHeight = height;
    inputs.textWidth = test::SixPixelsPerCharacter;
    return inputs;
}

// Rows of column x painted exactly in the given colour, listed top to bottom.
std::vector<int> RowsIn(const Raster& image, int x, Color color) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.Pixel(x, y) == color) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Inclusive rows first to last; the list is empty when last is less than first.
std::vector<int> Range(int first, int last) {
    std::vector<int> rows;
    for (int y = first; y <= last; ++y) {
        rows.push_back(y);
    }
    return rows;
}

TEST(Conv125Step, OneTwoFiveSeries) {
    // Step n gives 1, 2 or 5 (by n mod 3) times 10 to the power n div 3. For example, step 4 gives
    // 2 × 10 = 20 and step 19 gives 2 × 10^6. Steps below 0 give 1, and from step 29 on the value
    // would pass int32 and saturates.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-1, 1},
        {0, 1},
        {1, 2},
        {2, 5},
        {3, 10},
        {4, 20},
        {5, 50},
        {6, 100},
        {19, 2'000'000},
        {27, 1'000'000'000},
        {28, 2'000'000'000},
        {29, std::numeric_limits<std::int32_t>::max()},
        {1000, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& [step, value] : cases) {
        EXPECT_EQ(Conv125Step(step), value) << step;
    }
}

TEST(PercentGrid, DivisionCountByPlotHeight) {
    // The count climbs the 1-2-5 series as the plot gets taller, changing at heights 30, 60, 110,
    // 210, 510, 1010, 2010 and 5010; for example, 150 rows give 10 divisions.
    const std::pair<int, std::int32_t> cases[] = {
        {0, 1},      {20, 1},     {29, 1},
        {30, 2},     {59, 2},     {60, 5},
        {100, 5},    {109, 5},    {110, 10},
        {150, 10},   {209, 10},   {210, 20},
        {509, 20},   {510, 50},   {1009, 50},
        {1010, 100}, {2009, 100}, {2010, 200},
        {5009, 200}, {5010, 500}, {std::numeric_limits<int>::max(), 1},
    };
    for (const auto& [height, divisions] : cases) {
        EXPECT_EQ(PercentDivisionCount(height), divisions) << height;
    }
}

TEST(PercentGrid, RowsAndMajorLines) {
    // Major lines use colorScale2 and minor lines colorScale1. For height 150 there are 10
    // divisions of 10 %, and the 90 % line lands at (100 - 90) × 149 / 100 = 14.9, so row 14; the
    // 0, 50 and 100 % lines are major.
    struct Case {
        int height;
        std::vector<int> major;
        std::vector<int> minor;
    } const cases[] = {
        {20, {0, 19}, {}},
        {100, {0, 99}, {19, 39, 59, 79}},
        {150, {0, 74, 149}, {14, 29, 44, 59, 89, 104, 119, 134}},
        {300,
         {0, 59, 119, 179, 239, 299},
         {14, 29, 44, 74, 89, 104, 134, 149, 164, 194, 209, 224, 254, 269, 284}},
    };
    for (const Case& c : cases) {
        const GraphInputs inputs = QuietInputs(3, c.height);
        Raster image(3, c.height, inputs.colors.colorBGoff);
        DrawScale(image, inputs);
        for (int x = 0; x < 3; ++x) { // each line spans the full width
            EXPECT_EQ(RowsIn(image, x, inputs.colors.colorScale2), c.major) << c.height;
            EXPECT_EQ(RowsIn(image, x, inputs.colors.colorScale1), c.minor) << c.height;
        }
    }
}

TEST(PercentToRow, TruncatesTowardZero) {
    struct Case {
        std::int32_t percent;
        int height;
        int row;
    } const cases[] = {
        {100, 100, 0},
        {0, 100, 99},
        {80, 100, 19},
        {60, 100, 39},
        {101, 100, 0},
        {102, 100, -1},
        {255, 100, -153},
        {50, 1, 0},
        {0, 0, -1},
        {50, 0, 0},
        {0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1},
    };
    // The expected rows follow (100 - percent) × (height - 1) / 100, truncated toward zero. For
    // example, 80 % of 100 is 20 × 99 / 100 = 19.8, so row 19; 101 % is -0.99, so row 0; 102 % is
    // -1.98, so row -1.
    for (const Case& c : cases) {
        EXPECT_EQ(PercentToRow(c.percent, c.height), c.row) << c.percent << " % of " << c.height;
    }
}

TEST(DrawBackColor, ColourByLineStateOnly) {
    const GraphColors colors = TestColors();
    // Background depends only on the ac and battery flags, never on valid: ac alone gives the AC
    // colour, battery alone the battery colour, both give the mixed colour, and neither gives the
    // off colour.
    const std::vector<TGraphData> columns = {
        {},                           // nothing logged
        {false, true, false, 0, 0},   // AC without any percent
        {true, true, false, 50, 60},  // AC
        {true, false, true, 40, 50},  // battery
        {true, true, true, 40, 50},   // both
        {true, false, false, 70, 70}, // only line states other than AC and battery
    };
    const Color expected[] = {colors.colorBGoff,  colors.colorBGac,  colors.colorBGac,
                              colors.colorBGbatt, colors.colorBGmix, colors.colorBGoff};
    // The fill colour matches no test colour, so every row that passes must have been repainted.
    Raster image(6, 7, 0x00ABCDEF);
    DrawBackColor(image, columns, colors);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(RowsIn(image, x, expected[x]), Range(0, 6)) << "column " << x;
    }
}

TEST(DrawBatteryGraph, ColumnsAndTheirConnectingSegments) {
    // Height 101 puts v % at row 100 - v.
    struct Column {
        TGraphData data;
        std::vector<int> rows;
        const char* why;
    } const columns[] = {
        {{true, true, false, 80, 85}, Range(15, 20), "first: its own range"},
        {{true, true, false, 55, 60}, Range(20, 45), "drop: from the 80 % row down to 60 %"},
        {{true, true, false, 70, 75}, Range(25, 40), "rise: from the previous top to own bottom"},
        {{true, true, false, 72, 90}, Range(10, 28), "overlap: own range only"},
        {{false, true, false, 0, 0}, {}, "no percent: no curve"},
        {{true, true, false, 50, 50}, {50}, "after a gap: no connecting segment"},
        {{true, true, false, 120, 120}, Range(0, 50), "above 100 %: clipped at the top"},
        {{true, true, false, 0, 0}, Range(0, 100), "from above the picture down to 0 %"},
    };
    std::vector<TGraphData> data;
    for (const Column& column : columns) {
        data.push_back(column.data);
    }
    // Each column paints its own low-to-high rows. When the previous column also had a percent,
    // the paint extends to it: down to the previous low on a drop, or up to the previous high on a
    // rise. Rows outside the picture are clipped. For example, 55..60 after 80..85 spans row 20
    // (80 %) to row 45 (55 %).
    Raster image(static_cast<int>(data.size()), 101, 0);
    DrawBatteryGraph(image, data, 0x00FFFFFF);
    for (std::size_t x = 0; x < data.size(); ++x) {
        EXPECT_EQ(RowsIn(image, static_cast<int>(x), 0x00FFFFFF), columns[x].rows)
            << "column " << x << ": " << columns[x].why;
    }
}

TEST(DrawAll, LaterStepsPaintOverEarlierOnes) {
    // Right end 14:00:30 at 1 minute per pixel: the column starting 13:00:30 carries a
    // major time line.
    GraphInputs inputs = QuietInputs(70, 100);
    inputs.window.CurrentFILETIME = At(2012, 3, 4, 14, 0, 30);
    const int hourColumn = 10; // 14:00:30 - 60 minutes is column 70 - 60
    // Right end 14:00:30 minus 70 columns puts column 0 at 12:50:30, so these samples fall in
    // columns 10, 11 and 12.
    BattLogArray log;
    log.Append(Sample(At(2012, 3, 4, 13, 0, 40), 1, 100)); // at the top grid row
    log.Append(Sample(At(2012, 3, 4, 13, 1, 30), 0, 50));  // plain battery column
    log.Append(Sample(At(2012, 3, 4, 13, 2, 30), 0, kUnknownPercent));
    const GraphPicture picture = DrawAll(log, inputs);
    const GraphColors& c = inputs.colors;
    const Raster& image = picture.image;
    ASSERT_EQ(picture.GraphDataArray.size(), 70u);

    // Column 0 has no samples, and row 50 is neither a grid row nor a time line here, so only the
    // off background shows.
    EXPECT_EQ(image.Pixel(0, 50), c.colorBGoff);
    EXPECT_EQ(image.Pixel(hourColumn, 0), c.colorGraph);       // curve over grid
    EXPECT_EQ(image.Pixel(hourColumn, 19), c.colorScale1);     // grid over time line
    EXPECT_EQ(image.Pixel(hourColumn, 50), c.colorScale2);     // time line over background
    // Column 11's 50 % maps to (50 × 99) / 100 = 49.5, so row 49; the curve there joins up to
    // column 10's 100 % at row 0.
    EXPECT_EQ(image.Pixel(hourColumn + 1, 49), c.colorGraph);  // connecting segment
    EXPECT_EQ(image.Pixel(hourColumn + 1, 70), c.colorBGbatt); // background
    EXPECT_EQ(image.Pixel(hourColumn + 2, 49), c.colorBGbatt); // no percent: no curve
    EXPECT_EQ(image.Pixel(hourColumn + 2, 99), c.colorScale2); // bottom grid line
    ASSERT_EQ(picture.labels.xLabels.size(), 1u);
    // The hour line in column 10 is the only time boundary inside the window, so it gets the only
    // x label.
    EXPECT_EQ(picture.labels.xLabels[0].text, "13時");
    ASSERT_EQ(picture.labels.yLabels.size(), 2u);
}

TEST(DrawAll, EmptyPlotPaintsNothing) {
    BattLogArray log;
    log.Append(Sample(At(2012, 3, 4, 12, 9), 1, 50));
    // With zero width there are no columns to scan and no pixels to paint.
    const GraphPicture narrow = DrawAll(log, QuietInputs(0, 100));
    EXPECT_TRUE(narrow.image.pixels().empty());
    EXPECT_TRUE(narrow.GraphDataArray.empty());
    EXPECT_TRUE(narrow.labels.xLabels.empty());
    EXPECT_EQ(narrow.labels.yLabels.size(), 2u); // created whether shown or not

    // Zero height keeps the requested width and its five columns but allocates no pixels.
    const GraphPicture flat = DrawAll(log, QuietInputs(5, 0));
    EXPECT_TRUE(flat.image.pixels().empty());
    EXPECT_EQ(flat.image.width(), 5);
    EXPECT_EQ(flat.GraphDataArray.size(), 5u);
}

TEST(DrawAll, MinutesPerPixelOfZeroOrLessDrawsLikeOne) {
    BattLogArray log;
    // 90 minutes of samples that alternate battery and AC with changing percents, so a difference
    // in any column would show.
    for (int minute = 0; minute < 90; ++minute) {
        log.Append(
            Sample(At(2012, 3, 4, 11, 0) + minute * kTicksPerMinute, minute % 2, minute % 100));
    }
    GraphInputs inputs = QuietInputs(80, 120);
    const GraphPicture one = DrawAll(log, inputs);
    // For each of these values, both pixels and x labels must equal those drawn at one minute per
    // pixel.
    for (const std::int32_t minutes : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        inputs.window.minutePerPixel = minutes;
        const GraphPicture picture = DrawAll(log, inputs);
        EXPECT_EQ(picture.image.pixels(), one.image.pixels()) << minutes;
        EXPECT_EQ(picture.labels.xLabels, one.labels.xLabels) << minutes;
    }
}

TEST(DrawAll, SettingsFromAnEditedFileDoNotBreakIt) {
    constexpr auto kMaxMinute = std::numeric_limits<MinuteTime>::max();
    constexpr auto kMinMinute = std::numeric_limits<MinuteTime>::min();
    constexpr auto kMostMinutes = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t minutePerPixel;
        MinuteTime rightEndTime;
    } const cases[] = {
        {kMostMinutes, kMaxMinute},
        {kMostMinutes, kMinMinute},
        {kMostMinutes, 0},
        {1, kMaxMinute},
        {1, kMinMinute},
        {43200, 30},
        {10080, 4294967295},
        {-5, -5},
        {7300, 15'000'000'000},
    };
    BattLogArray log;
    log.Append(Sample(0, 1, 50));
    log.Append(Sample(At(2012, 3, 4), 0, 20));
    // Extreme window settings, including saturating minute counts and negative values, must still
    // give a full 248 × 177 image, columns with low not above high, and non-empty labels.
    for (const Case& c : cases) {
        GraphInputs inputs = QuietInputs(248, 177);
        inputs.window.rightEndIsCurrent = false;
        inputs.window.minutePerPixel = c.minutePerPixel;
        inputs.window.rightEndTime = c.rightEndTime;
        const GraphPicture picture = DrawAll(log, inputs);
        EXPECT_EQ(picture.image.pixels().size(), 248u * 177u);
        for (const TGraphData& column : picture.GraphDataArray) {
            EXPECT_LE(column.lowValue, column.hiValue);
        }
        for (const AxisLabel& label : picture.labels.xLabels) {
            EXPECT_FALSE(label.text.empty());
            // 18 + 248 is the plot's right edge, and no x label may extend past it.
            EXPECT_LE(label.left + label.width, 18 + 248);
        }
    }
}

} // namespace
} // namespace zemtrel
