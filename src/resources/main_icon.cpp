#include "resources/main_icon.h"

namespace zemtrel {
namespace {

struct MainIconLayout {
    int panelTop; // first and last row of the panel; the panel spans every column
    int panelBottom;
    int lineRow;     // the level part of the charge line
    int lineEndX;    // last column of the level part (about two fifths of the width)
    int batteryLeft; // the battery's outline
    int batteryRight;
    int terminalTop; // the terminal is drawn solid from here to the body's top edge
    int terminalLeft;
    int terminalRight;
    int bodyTop;
    int barRows; // three bars of this height with a navy line between them
};

constexpr MainIconLayout kLarge{1, 30, 6, 12, 3, 12, 10, 6, 9, 12, 4};
constexpr MainIconLayout kSmall{0, 15, 2, 6, 2, 6, 4, 3, 5, 5, 2};

void Draw(Picture& icon, const MainIconLayout& layout) {
    const int last = icon.width() - 1;
    for (int y = layout.panelTop; y <= layout.panelBottom; ++y) {
        icon.FillRow(y, 0, last, kSilver);
    }
    icon.FillRow(layout.panelTop, 0, last, kGrey);
    icon.FillRow(layout.panelBottom, 0, last, kGrey);
    icon.FillColumn(0, layout.panelTop, layout.panelBottom, kGrey);
    icon.FillColumn(last, layout.panelTop, layout.panelBottom, kGrey);

    // The charge line: level, then falling one pixel per column to the right edge.
    icon.FillRow(layout.lineRow, 1, layout.lineEndX, kBlack);
    for (int x = layout.lineEndX + 1, y = layout.lineRow + 1; x < last; ++x, ++y) {
        icon.Set(x, y, kBlack);
    }

    const int bodyBottom = layout.bodyTop + 3 * layout.barRows + 3;
    icon.FillColumn(layout.batteryLeft, layout.bodyTop, bodyBottom, kNavy);
    icon.FillColumn(layout.batteryRight, layout.bodyTop, bodyBottom, kNavy);
    icon.FillRow(layout.bodyTop, layout.batteryLeft, layout.batteryRight, kNavy);
    icon.FillRow(bodyBottom, layout.batteryLeft, layout.batteryRight, kNavy);
    for (int y = layout.terminalTop; y < layout.bodyTop; ++y) {
        icon.FillRow(y, layout.terminalLeft, layout.terminalRight, kNavy);
    }
    const Argb bars[] = {kGreen, kYellow, kRed};
    int y = layout.bodyTop + 1;
    for (int bar = 0; bar < 3; ++bar) {
        if (bar > 0) {
            icon.FillRow(y++, layout.batteryLeft + 1, layout.batteryRight - 1, kNavy);
        }
        for (int row = 0; row < layout.barRows; ++row, ++y) {
            icon.FillRow(y, layout.batteryLeft + 1, layout.batteryRight - 1, bars[bar]);
        }
    }
}

} // namespace

Picture DrawMainIcon(int size) {
    Picture icon(size, size);
    if (size == 32) {
        Draw(icon, kLarge);
    } else if (size == 16) {
        Draw(icon, kSmall);
    }
    return icon;
}

} // namespace zemtrel
