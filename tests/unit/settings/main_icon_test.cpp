/*
 * Checks the pixels DrawMainIcon draws at 32 and 16 pixels. It looks for a grey frame across the
 * panel rows and down both side columns. Inside, a black charge line runs level from the left,
 * then falls one row per column. A battery in the lower left has green, yellow and red bands, in
 * that order and of equal size. Only the design's colours are used, and other sizes stay fully
 * transparent.
 */
#include "resources/main_icon.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

// Each case gives the frame rows and the charge line's row and turning column for one icon size.
struct IconCase {
    int size;
    int panelTop;
    int panelBottom;
    int lineRow;
    int lineEnd; // last column of the level part
};

TEST(MainIcon, PanelFrameAndChargeLine) {
    // At size 32 the frame sits on rows 1 and 30, and the line runs level on row 6 up to column
    // 12. By column 30 it has fallen to row 24.
    for (const IconCase& c : {IconCase{32, 1, 30, 6, 12}, IconCase{16, 0, 15, 2, 6}}) {
        const Picture icon = DrawMainIcon(c.size);
        ASSERT_EQ(icon.width(), c.size);
        const int last = c.size - 1;
        for (int x = 0; x <= last; ++x) {
            EXPECT_EQ(icon.At(x, c.panelTop - 1), kTransparent) << c.size;
            EXPECT_EQ(icon.At(x, c.panelBottom + 1), kTransparent) << c.size;
            EXPECT_EQ(icon.At(x, c.panelTop), kGrey) << c.size;
            EXPECT_EQ(icon.At(x, c.panelBottom), kGrey) << c.size;
        }
        for (int y = c.panelTop; y <= c.panelBottom; ++y) {
            EXPECT_EQ(icon.At(0, y), kGrey) << c.size;
            EXPECT_EQ(icon.At(last, y), kGrey) << c.size;
        }
        // Level from the left edge, then one row down per column to the right edge.
        for (int x = 1; x <= c.lineEnd; ++x) {
            EXPECT_EQ(icon.At(x, c.lineRow), kBlack) << c.size << " " << x;
        }
        for (int x = c.lineEnd + 1; x < last; ++x) {
            EXPECT_EQ(icon.At(x, c.lineRow + x - c.lineEnd), kBlack) << c.size << " " << x;
        }
        // One black pixel per inner column: at size 32 that is columns 1 to 30, so 30 pixels. The
        // line therefore never touches the frame, and nothing else is black.
        EXPECT_EQ(icon.Count(kBlack), last - 1) << c.size;
        // Only the design's colours.
        EXPECT_EQ(icon.Count(kTransparent) + icon.Count(kGrey) + icon.Count(kSilver) +
                      icon.Count(kBlack) + icon.Count(kNavy) + icon.Count(kGreen) +
                      icon.Count(kYellow) + icon.Count(kRed),
                  c.size * c.size);
    }
}

// The first row where each colour appears sets the order. Coloured pixels must lie left of size/2
// and below size/8, which is row 4 at size 32.
TEST(MainIcon, BatteryAtTheLowerLeftWithGreenOverYellowOverRed) {
    for (int size : {32, 16}) {
        const Picture icon = DrawMainIcon(size);
        int greenRow = -1;
        int yellowRow = -1;
        int redRow = -1;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Argb pixel = icon.At(x, y);
                if (pixel == kGreen || pixel == kYellow || pixel == kRed || pixel == kNavy) {
                    EXPECT_LT(x, size / 2) << size; // the left half
                    EXPECT_GT(y, size / 8) << size; // below the level part of the line
                }
                if (pixel == kGreen && greenRow < 0) {
                    greenRow = y;
                }
                if (pixel == kYellow && yellowRow < 0) {
                    yellowRow = y;
                }
                if (pixel == kRed && redRow < 0) {
                    redRow = y;
                }
            }
        }
        EXPECT_GE(greenRow, 0);
        EXPECT_LT(greenRow, yellowRow) << size;
        EXPECT_LT(yellowRow, redRow) << size;
        EXPECT_EQ(icon.Count(kGreen), icon.Count(kRed)) << size;
        EXPECT_EQ(icon.Count(kGreen), icon.Count(kYellow)) << size;
    }
}

// Only 32 and 16 are drawn. Any other size gives a blank picture of that width.
TEST(MainIcon, OtherSizesAreEmpty) {
    const Picture icon = DrawMainIcon(24);
    EXPECT_EQ(icon.width(), 24);
    EXPECT_EQ(icon.Count(kTransparent), 24 * 24);
}

} // namespace
} // namespace zemtrel
