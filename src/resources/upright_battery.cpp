#include "resources/battery_drawing.h"

namespace zemtrel {
namespace {

constexpr int kBodyLeft = 2;
constexpr int kBodyRight = 13;
constexpr int kTerminalLeft = 5;
constexpr int kTerminalRight = 10;

} // namespace

void DrawUprightOutline(Picture& picture, const UprightBattery& battery) {
    picture.FillRow(battery.top, kTerminalLeft, kTerminalRight, kBlack);
    // The shoulder row: the body's top edge on both sides of the terminal, whose side walls
    // stand on it; its middle four pixels are the terminal's interior.
    const int shoulder = battery.top + 1;
    picture.FillRow(shoulder, kBodyLeft, kTerminalLeft, kBlack);
    picture.FillRow(shoulder, kTerminalRight, kBodyRight, kBlack);
    picture.FillColumn(kBodyLeft, shoulder, battery.bottom, kBlack);
    picture.FillColumn(kBodyRight, shoulder, battery.bottom, kBlack);
    picture.FillRow(battery.bottom, kBodyLeft, kBodyRight, kBlack);
}

std::vector<std::pair<int, int>> UprightFillOrder(const UprightBattery& battery) {
    std::vector<std::pair<int, int>> order;
    for (int y = battery.bottom - 1; y >= battery.top + 2; --y) {
        for (int x = kBodyRight - 1; x >= kBodyLeft + 1; --x) {
            order.emplace_back(x, y);
        }
    }
    for (int x = kTerminalRight - 1; x >= kTerminalLeft + 1; --x) {
        order.emplace_back(x, battery.top + 1);
    }
    return order;
}

void FillUpright(Picture& picture, const UprightBattery& battery, int filledPixels) {
    const std::vector<std::pair<int, int>> order = UprightFillOrder(battery);
    const int count = filledPixels < 0 ? 0 : filledPixels;
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(count); ++i) {
        const auto [x, y] = order[i];
        // The colour belongs to the height of the pixel, not to the level.
        const int rowFromBottom = battery.bottom - 1 - y;
        const Argb colour = rowFromBottom < battery.redRows                        ? kRed
                            : rowFromBottom < battery.redRows + battery.yellowRows ? kYellow
                                                                                   : kGreen;
        picture.Set(x, y, colour);
    }
}

} // namespace zemtrel
