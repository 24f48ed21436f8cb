/*
 * Draws every tray picture from per-state layouts and maps the current status to a picture.
 * DrawTrayPicture draws the outline for the style, then either a question mark for the unknown
 * level or the level's fill, and the state's arrow last so it lies on top. LoadTrayIconTable calls
 * it for every index, and SelectTrayIcon turns status texts into those indices.
 */
#include "resources/tray_pictures.h"

#include "resources/battery_drawing.h"

#include <cstdio>

namespace zemtrel {
namespace {

// Style 0, state 0: filled pixels by level, 0..100.
constexpr std::array<int, 101> kUprightStateZeroFill{
    0,   2,   4,   5,   6,   8,   9,   10,  12,  13,  // 0-9
    14,  16,  17,  18,  20,  21,  22,  24,  25,  26,  // 10-19
    28,  29,  30,  32,  33,  34,  36,  37,  38,  40,  // 20-29
    41,  42,  44,  45,  46,  48,  49,  50,  52,  53,  // 30-39
    54,  56,  57,  58,  60,  62,  62,  64,  65,  66,  // 40-49
    68,  69,  71,  72,  73,  75,  76,  77,  79,  80,  // 50-59
    81,  83,  84,  85,  87,  88,  89,  91,  92,  93,  // 60-69
    95,  96,  97,  99,  100, 101, 103, 104, 105, 107, // 70-79
    108, 109, 111, 112, 113, 115, 116, 117, 119, 120, // 80-89
    121, 123, 124, 125, 127, 128, 129, 131, 132, 133, // 90-99
    134,
};

// States 1 and 2 shorten the battery so the arrow's pixels stay clear: state 1 ends at row 11,
// above arrow rows 12 to 15, and state 2 starts its terminal at row 4, leaving the rows above for
// the arrow.
constexpr std::array<UprightBattery, kTrayStateCount> kUpright{{
    {0, 15, 5, 4}, // 13 interior rows: red 5, yellow 4, green 4
    {0, 11, 3, 3}, // 9 rows, 3 of each
    {4, 15, 3, 3},
}};

// The same split for style 1: state 1 stops at row 10 above arrow rows 11 to 15, and state 2
// starts at row 5 below arrow rows 0 to 4.
constexpr std::array<HorizontalBattery, kTrayStateCount> kHorizontal{{
    {2, 14, 5, 11, 4, 9},
    {0, 10, 3, 7, 2, 7},
    {5, 15, 8, 12, 7, 7},
}};

// State 0 gets no arrow.
void DrawArrow(Picture& picture, int style, int state) {
    if (style == 0 && state == 1) {
        picture.Set(12, 12, kRed);
        picture.FillRow(13, 10, 14, kRed);
        picture.FillRow(14, 11, 13, kRed);
        picture.Set(12, 15, kRed);
    } else if (style == 0 && state == 2) {
        picture.FillColumn(3, 0, 1, kGreen);
        picture.FillRow(2, 1, 5, kGreen);
        picture.FillRow(3, 2, 4, kGreen);
        picture.Set(3, 4, kGreen);
    } else if (style == 1 && state == 1) {
        picture.FillRow(11, 10, 12, kRed);
        picture.FillRow(12, 8, 14, kRed);
        picture.FillRow(13, 9, 13, kRed);
        picture.FillRow(14, 10, 12, kRed);
        picture.Set(11, 15, kRed);
    } else if (style == 1 && state == 2) {
        picture.FillRow(0, 3, 5, kGreen);
        picture.FillRow(1, 1, 7, kGreen);
        picture.FillRow(2, 2, 6, kGreen);
        picture.FillRow(3, 3, 5, kGreen);
        picture.Set(4, 4, kGreen);
    }
}

// State 0 gets a taller mark; states 1 and 2 share a shorter one, moved to the rows their
// shortened battery covers.
void DrawQuestionMark(Picture& picture, int style, int state) {
    if (style == 0 && state == 0) {
        DrawRows(picture, 4, 3,
                 {"..RRRR..", ".RRRRRR.", "RR....RR", "RR....RR", ".R....RR", ".....RR.",
                  "....RR..", "...RR...", "........", "...RR...", "...RR..."},
                 kRed);
    } else if (style == 0) {
        DrawRows(picture, 5, state == 1 ? 3 : 7,
                 {".RRRR.", "RR..RR", "R....R", "...RR.", "..RR..", "......", "..RR.."}, kRed);
    } else if (state == 0) {
        DrawRows(picture, 4, 4,
                 {".RRRRRRR.", "R.......R", "R.......R", "R.......R", ".....RRR.", "....R....",
                  "....R....", ".........", "....R...."},
                 kRed);
    } else {
        DrawRows(picture, 4, state == 1 ? 2 : 7,
                 {".RRRRRRR.", "R.......R", "R.......R", ".....RRR.", "....R....", ".........",
                  "....R...."},
                 kRed);
    }
}

Argb LevelBandColour(int level) {
    // Bands: 0 to 35 red, 36 to 71 yellow, 72 to 100 green.
    return level <= 35 ? kRed : level <= 71 ? kYellow : kGreen;
}

bool InTable(int style, int state, int level) {
    return style >= 0 && style < kTrayStyleCount && state >= 0 && state < kTrayStateCount &&
           level >= 0 && level < kTrayLevelCount;
}

} // namespace

std::string TrayIconResourceName(int style, int state, int level) {
    char name[48];
    // %3.3d pads the level to three digits, e.g. style 0, state 0, level 5 gives zIcon00005.
    std::snprintf(name, sizeof name, "zIcon%1.1d%1.1d%3.3d", style, state, level);
    return name;
}

int UprightFillCount(int state, int level) {
    if (level < 0 || level > 100 || state < 0 || state >= kTrayStateCount) {
        return 0;
    }
    // States 1 and 2 have 9 rows of 10 plus 4 terminal pixels, 94 in all, so level 100 fills
    // everything; the division truncates, e.g. level 50 gives 47.
    return state == 0 ? kUprightStateZeroFill[static_cast<std::size_t>(level)] : level * 94 / 100;
}

Picture DrawTrayPicture(int style, int state, int level) {
    Picture picture(kTrayPictureSize, kTrayPictureSize);
    if (!InTable(style, state, level)) {
        return picture;
    }
    const auto stateIndex = static_cast<std::size_t>(state);
    if (style == 0) {
        DrawUprightOutline(picture, kUpright[stateIndex]);
        // The unknown level gets only the outline, the question mark and the arrow, with no fill.
        if (level == kTrayUnknownLevel) {
            DrawQuestionMark(picture, style, state);
        } else {
            FillUpright(picture, kUpright[stateIndex], UprightFillCount(state, level));
        }
    } else {
        DrawHorizontalOutline(picture, kHorizontal[stateIndex]);
        if (level == kTrayUnknownLevel) {
            DrawQuestionMark(picture, style, state);
        } else {
            FillHorizontalInterior(picture, kHorizontal[stateIndex], LevelBandColour(level));
            DrawLevelNumber(picture, kHorizontal[stateIndex], level);
        }
    }
    DrawArrow(picture, style, state);
    return picture;
}

// 2 x 3 x 102 = 612 calls to DrawTrayPicture.
TrayIconTable LoadTrayIconTable() {
    TrayIconTable table;
    for (int style = 0; style < kTrayStyleCount; ++style) {
        for (int state = 0; state < kTrayStateCount; ++state) {
            for (int level = 0; level < kTrayLevelCount; ++level) {
                table[static_cast<std::size_t>(style)][static_cast<std::size_t>(state)]
                     [static_cast<std::size_t>(level)] = DrawTrayPicture(style, state, level);
            }
        }
    }
    return table;
}

TrayIconChoice SelectTrayIcon(int iconType01, std::string_view acText, std::string_view flagText,
                              int trayIconLevel) {
    TrayIconChoice choice;
    choice.style = iconType01 != 0 ? 1 : 0;
    // The charging test comes first, so charging wins whatever the AC text says.
    if (flagText.find("Charging") != std::string_view::npos) {
        choice.state = 2;
    } else if (acText == "Battery") {
        choice.state = 1;
    } else {
        choice.state = 0;
    }
    // Any level outside 0 to 100, -1 included, becomes 101.
    choice.level = trayIconLevel >= 0 && trayIconLevel <= 100 ? trayIconLevel : kTrayUnknownLevel;
    return choice;
}

std::array<Picture, 8> IconDialogSamples() {
    // The dialog's own two style 0 samples have one red row less and one yellow row more
    // than the tray pictures.
    constexpr UprightBattery kSampleBattery{0, 15, 4, 5};
    // 9 rows of 10 pixels cover exactly the 4 red and 5 yellow rows; 13 rows of 10 plus the 4
    // terminal pixels fill the whole battery.
    constexpr int kRedAndYellowPixels = 9 * 10;
    constexpr int kAllPixels = 13 * 10 + 4;
    Picture redAndYellow(kTrayPictureSize, kTrayPictureSize);
    DrawUprightOutline(redAndYellow, kSampleBattery);
    // Copied once the outline is drawn, so both samples share it without drawing it twice.
    Picture full = redAndYellow;
    FillUpright(redAndYellow, kSampleBattery, kRedAndYellowPixels);
    FillUpright(full, kSampleBattery, kAllPixels);
    return {DrawTrayPicture(0, 0, kTrayUnknownLevel),
            DrawTrayPicture(0, 0, 0),
            std::move(redAndYellow),
            std::move(full),
            DrawTrayPicture(1, 0, kTrayUnknownLevel),
            DrawTrayPicture(1, 0, 0),
            DrawTrayPicture(1, 0, 71),
            DrawTrayPicture(1, 0, 100)};
}

} // namespace zemtrel
