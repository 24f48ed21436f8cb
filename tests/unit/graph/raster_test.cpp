/*
 * Checks the Raster pixel buffer: one-pixel pen lines that stop short of their end point and clip
 * to the picture, writes outside it that are dropped, empty or negative sizes that hold no pixels,
 * whole-column fills, and conversion to 32-bit XRGB. Lines are read back as strings of '#' for ink
 * and '.' for paper.
 */
#include "graph/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zemtrel {
namespace {

// Ink and paper are distinct colors, so any pixel read back tells which one wrote it.
constexpr Color kInk = 0x00123456;
constexpr Color kPaper = 0x00FFFFFF;

// Column x (or row y) as a string of '#' for ink and '.' for paper.
std::string ColumnPattern(const Raster& raster, int x) {
    std::string pattern;
    for (int y = 0; y < raster.height(); ++y) {
        pattern += raster.Pixel(x, y) == kInk ? '#' : '.';
    }
    return pattern;
}

std::string RowPattern(const Raster& raster, int y) {
    std::string pattern;
    for (int x = 0; x < raster.width(); ++x) {
        pattern += raster.Pixel(x, y) == kInk ? '#' : '.';
    }
    return pattern;
}

// The same table drives both line directions: start and end along the line, and the expected
// pattern over its 6 pixels.
struct PenCase {
    int start;
    int end;
    const char* pattern; // over 6 pixels
};

// The pen stops short of its end point, in either direction, and clips at both edges.
const PenCase kPenCases[] = {
    {0, 6, "######"},
    {5, -1, "######"},
    {1, 4, ".###.."},
    {4, 1, "..###."},
    {2, 2, "......"},
    {2, 3, "..#..."},
    {3, 2, "...#.."},
    {-10, 2, "##...."},
    {10, 3, "....##"},
    {-5, -1, "......"},
    {6, 20, "......"},
    {INT_MIN, INT_MAX, "######"},
    {INT_MAX, INT_MIN, "######"},
};

TEST(Raster, VerticalPenLineExcludesItsEndAndClips) {
    for (const PenCase& c : kPenCases) {
        Raster raster(3, 6, kPaper);
        raster.VerticalLine(1, c.start, c.end, kInk);
        EXPECT_EQ(ColumnPattern(raster, 1), c.pattern) << c.start << " -> " << c.end;
        // The neighbouring columns must stay paper, so the line is exactly one pixel wide.
        EXPECT_EQ(ColumnPattern(raster, 0), "......");
        EXPECT_EQ(ColumnPattern(raster, 2), "......");
    }
}

TEST(Raster, HorizontalPenLineExcludesItsEndAndClips) {
    for (const PenCase& c : kPenCases) {
        Raster raster(6, 3, kPaper);
        raster.HorizontalLine(1, c.start, c.end, kInk);
        EXPECT_EQ(RowPattern(raster, 1), c.pattern) << c.start << " -> " << c.end;
        EXPECT_EQ(RowPattern(raster, 0), "......");
        EXPECT_EQ(RowPattern(raster, 2), "......");
    }
}

TEST(Raster, DrawingOutsideThePictureChangesNothing) {
    Raster raster(4, 4, kPaper);
    raster.VerticalLine(-1, 0, 4, kInk);
    raster.VerticalLine(4, 0, 4, kInk);
    raster.HorizontalLine(-1, 0, 4, kInk);
    raster.HorizontalLine(4, 0, 4, kInk);
    // The extreme pair must be ignored like any other point outside the picture.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {INT_MIN, INT_MAX}}) {
        raster.SetPixel(x, y, kInk);
    }
    EXPECT_EQ(raster.pixels(), Raster(4, 4, kPaper).pixels());
}

TEST(Raster, EmptySizesPaintNothing) {
    // A negative width must still report a size of at least 0 and hold no pixels.
    for (const auto& [width, height] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {0, 0}}) {
        Raster raster(width, height, kPaper);
        raster.VerticalLine(0, 0, 5, kInk);
        raster.HorizontalLine(0, 0, 5, kInk);
        raster.SetPixel(0, 0, kInk);
        raster.FillColumns({kInk, kInk, kInk, kInk, kInk});
        EXPECT_TRUE(raster.pixels().empty());
        EXPECT_GE(raster.width(), 0);
        EXPECT_GE(raster.height(), 0);
    }
}

TEST(Raster, FillColumnsEqualsOneFullHeightLinePerColumn) {
    const std::vector<Color> colors = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00808080};
    Raster filled(4, 5, kPaper);
    // Four colors for four columns: FillColumns paints each column top to bottom in its own color.
    filled.FillColumns(colors);
    Raster drawn(4, 5, kPaper);
    for (int x = 0; x < 4; ++x) {
        drawn.VerticalLine(x, 0, 5, colors[static_cast<std::size_t>(x)]);
    }
    EXPECT_EQ(filled.pixels(), drawn.pixels());
}

TEST(Raster, Xrgb32PutsRedHigh) {
    Raster raster(2, 1, 0x00332211); // blue 0x33, green 0x22, red 0x11
    raster.SetPixel(1, 0, 0x00000000);
    // ToXrgb32 reverses the byte order into 0xAARRGGBB with alpha 0xFF, so 0x00332211 becomes
    // 0xFF112233 and black becomes 0xFF000000.
    EXPECT_EQ(ToXrgb32(raster), (std::vector<std::uint32_t>{0xFF112233u, 0xFF000000u}));
}

} // namespace
} // namespace zemtrel
