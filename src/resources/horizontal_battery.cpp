/*
 * Draws the style 1 tray battery: a black outline with a stub on the left, an interior filled in
 * one colour, and the level as black seven-segment digits over that fill. Rows come from
 * HorizontalBattery while columns are fixed here, so one set of functions serves every state. The
 * fill must come before the digits or it would cover them.
 */
#include "resources/battery_drawing.h"

#include <algorithm>
#include <array>

namespace zemtrel {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 15;
constexpr int kStubColumn = 0;
constexpr int kCellWidth = 4;
// Left columns of the units, tens and hundreds cells.
constexpr std::array<int, 3> kCellLeft{10, 5, 0};

// Each bit is one bar of a digit; DrawDigit lights a pixel when any set bit covers its row and
// column.
enum Segment : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

// 6 has no top bar and 9 no bottom bar.
constexpr std::array<unsigned, 10> kDigitSegments{
    A | B | C | D | E | F, // 0
    B | C,                 // 1
    A | B | D | E | G,     // 2
    A | B | C | D | G,     // 3
    B | C | F | G,         // 4
    A | C | D | F | G,     // 5
    C | D | E | F | G,     // 6
    A | B | C,             // 7
    A | B | C | D | E | F | G,
    A | B | C | F | G, // 9
};

} // namespace

void DrawHorizontalOutline(Picture& picture, const HorizontalBattery& battery) {
    picture.FillRow(battery.top, kLeft, kRight, kBlack);
    picture.FillRow(battery.bottom, kLeft, kRight, kBlack);
    picture.FillColumn(kRight, battery.top, battery.bottom, kBlack);
    // The left column stays open over the stub's rows, where FillHorizontalInterior colours column
    // 1 as part of the interior.
    picture.FillColumn(kLeft, battery.top, battery.stubTop - 1, kBlack);
    picture.FillColumn(kLeft, battery.stubBottom + 1, battery.bottom, kBlack);
    picture.FillColumn(kStubColumn, battery.stubTop, battery.stubBottom, kBlack);
}

void FillHorizontalInterior(Picture& picture, const HorizontalBattery& battery, Argb colour) {
    for (int y = battery.top + 1; y <= battery.bottom - 1; ++y) {
        picture.FillRow(y, kLeft + 1, kRight - 1, colour);
    }
    picture.FillColumn(kLeft, battery.stubTop, battery.stubBottom, colour);
}

void DrawDigit(Picture& picture, int digit, int left, int top, int height, int clipLeft) {
    if (digit < 0 || digit > 9) {
        return;
    }
    const unsigned segments = kDigitSegments[static_cast<std::size_t>(digit)];
    // Vertical bars run to and include the middle row, e.g. height 9 gives middle 4 and last 8,
    // height 7 gives middle 3 and last 6.
    const int middle = (height - 1) / 2;
    const int last = height - 1;
    for (int row = 0; row <= last; ++row) {
        // Starting past clipLeft skips columns, e.g. left 0 and clipLeft 3 draw only column 3.
        for (int column = std::max(0, clipLeft - left); column < kCellWidth; ++column) {
            const bool leftEdge = column == 0;
            const bool rightEdge = column == kCellWidth - 1;
            const bool lit = ((segments & A) && row == 0) || ((segments & G) && row == middle) ||
                             ((segments & D) && row == last) ||
                             ((segments & F) && leftEdge && row <= middle) ||
                             ((segments & B) && rightEdge && row <= middle) ||
                             ((segments & E) && leftEdge && row >= middle) ||
                             ((segments & C) && rightEdge && row >= middle);
            if (lit) {
                picture.Set(left + column, top + row, kBlack);
            }
        }
    }
}

void DrawLevelNumber(Picture& picture, const HorizontalBattery& battery, int level) {
    if (level < 0 || level > 100) {
        return;
    }
    // Digits are peeled from the units up; stopping once rest is 0 avoids leading zeros yet still
    // draws level 0 once. E.g. 71 draws 1 at column 10 and 7 at column 5; only 100 reaches the
    // hundreds cell, with a 1 whose two bars lie in its right column.
    int rest = level;
    for (std::size_t cell = 0; cell < kCellLeft.size(); ++cell) {
        // The hundreds cell overlaps the outline; only its right column is drawn.
        const int clipLeft = cell == 2 ? kCellLeft[cell] + kCellWidth - 1 : 0;
        DrawDigit(picture, rest % 10, kCellLeft[cell], battery.digitTop, battery.digitHeight,
                  clipLeft);
        rest /= 10;
        if (rest == 0) {
            break;
        }
    }
}

} // namespace zemtrel
