#pragma once

#include "resources/picture.h"

#include <array>
#include <string>
#include <string_view>

namespace zemtrel {

inline constexpr int kTrayStyleCount = 2; // 0 upright battery, 1 horizontal with the number
inline constexpr int kTrayStateCount = 3; // 0 AC or anything else, 1 on battery, 2 charging
inline constexpr int kTrayLevelCount = 102;
inline constexpr int kTrayUnknownLevel = 101; // the question mark
inline constexpr int kTrayPictureSize = 16;

// [style][state][level], 612 pictures of 16 x 16.
using TrayIconTable =
    std::array<std::array<std::array<Picture, kTrayLevelCount>, kTrayStateCount>, kTrayStyleCount>;

// "zIcon" + style, state and level formatted with "%1.1d%1.1d%3.3d": zIcon12101.
std::string TrayIconResourceName(int style, int state, int level);

// One tray picture; indices outside the table give an empty 16 x 16 picture.
Picture DrawTrayPicture(int style, int state, int level);

// Filled pixels of a style 0 battery, terminal included: state 0 from its own table
// (134 at 100), states 1 and 2 level x 94 / 100.
int UprightFillCount(int state, int level);

// All 612 pictures; the GUI turns them into icons once at start-up.
TrayIconTable LoadTrayIconTable();

struct TrayIconChoice {
    int style = 0;
    int state = 0; // IconTypeABC
    int level = kTrayUnknownLevel;

    bool operator==(const TrayIconChoice&) const = default;
};

// Picks the picture for the current status. "Charging" anywhere in the flag text gives
// state 2, else an AC text of exactly "Battery" state 1, else state 0. Level -1 (unknown)
// gives the question mark. Values only a damaged file or a strange battery can produce
// stay inside the table: a non-zero style is style 1 (as the icon dialog shows it), and a
// level above 100 or below -1 is the question mark.
TrayIconChoice SelectTrayIcon(int iconType01, std::string_view acText, std::string_view flagText,
                              int trayIconLevel);

// The icon dialog's samples: style 0 question mark, empty, red and yellow only, full
// (the last two with 4 red, 5 yellow and 4 green rows), then style 1 question mark, 0, 71
// and 100.
std::array<Picture, 8> IconDialogSamples();

} // namespace zemtrel
