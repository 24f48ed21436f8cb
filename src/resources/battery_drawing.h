#pragma once

#include "resources/picture.h"

#include <utility>
#include <vector>

namespace zemtrel {

// Style 0: upright battery, terminal on top; body columns 2 to 13, interior 3 to 12.
struct UprightBattery {
    int top;    // the terminal's top edge (columns 5 to 10)
    int bottom; // the body's bottom edge
    // Colour zones from the bottom up; green takes the remaining rows and the terminal.
    int redRows;
    int yellowRows;
};

void DrawUprightOutline(Picture& picture, const UprightBattery& battery);
// (x, y) of the fillable pixels in fill order: rows from the bottom up, each from right
// to left, the terminal's four interior pixels last.
std::vector<std::pair<int, int>> UprightFillOrder(const UprightBattery& battery);
// Fills the first filledPixels of the fill order in the colours of their zones.
void FillUpright(Picture& picture, const UprightBattery& battery, int filledPixels);

// Style 1: horizontal battery, columns 1 to 15, terminal stub in column 0.
struct HorizontalBattery {
    int top;
    int bottom;
    int stubTop; // rows of the stub; column 1 beside it belongs to the interior
    int stubBottom;
    int digitTop;
    int digitHeight; // 9 or 7
};

void DrawHorizontalOutline(Picture& picture, const HorizontalBattery& battery);
void FillHorizontalInterior(Picture& picture, const HorizontalBattery& battery, Argb colour);
// One seven-segment digit in a cell 4 pixels wide; pixels left of clipLeft are not drawn.
void DrawDigit(Picture& picture, int digit, int left, int top, int height, int clipLeft = 0);
// The level 0..100 right-aligned in the cells at columns 10, 5 and 0, no leading zeros.
void DrawLevelNumber(Picture& picture, const HorizontalBattery& battery, int level);

} // namespace zemtrel
