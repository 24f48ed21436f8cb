/*
 * Tests the 16×16 tray pictures that DrawTrayPicture makes for each style, state and level. Style
 * 0 is drawn as an upright battery and style 1 as a horizontal one with digits. State 1 adds a red
 * arrow and state 2 a green one. Level 101 draws a question mark, and levels from 0 to 100 fill by
 * colour zone. Helpers turn pictures and hand-written designs into sets of (x, y) pixels, so whole
 * shapes are compared in one assertion and failures name the exact pixels. Further tests tie
 * LoadTrayIconTable, TrayIconResourceName, UprightFillCount, SelectTrayIcon and IconDialogSamples
 * to the same drawings.
 */
#include "resources/tray_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zemtrel {
namespace {

using Pixels = std::set<std::pair<int, int>>; // (x, y)

// Scans every pixel and keeps those exactly equal to the colour, so a shade that differs by one
// bit is left out.
Pixels PixelsOf(const Picture& picture, Argb colour) {
    Pixels pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.At(x, y) == colour) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

// Rows of 'R' as written in the design, from the top left corner (row, column).
Pixels FromRows(int top, int left, const std::vector<std::string>& rows) {
    Pixels pixels;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == 'R') {
                // The arguments are (top, left), but the stored pairs are (x, y): column c of row
                // r becomes (left + c, top + r).
                pixels.insert({left + static_cast<int>(c), top + static_cast<int>(r)});
            }
        }
    }
    return pixels;
}

// Row y, columns from..to.
void AddRow(Pixels& pixels, int y, int from, int to) {
    // Both ends are inclusive; AddRow(p, 1, 2, 5) adds four pixels.
    for (int x = from; x <= to; ++x) {
        pixels.insert({x, y});
    }
}

// a is taken by value, so the caller's set stays unchanged.
Pixels Union(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Counts only the three fill colours, leaving out the black outline and the transparent ground.
// Arrows are red or green, so they are counted too and the tests subtract them.
int Filled(const Picture& picture) {
    return picture.Count(kRed) + picture.Count(kYellow) + picture.Count(kGreen);
}

TEST(TrayPictures, ResourceNames) {
    // The name is "zIcon" plus the style digit, the state digit and the level in three zero-padded
    // digits; for example, (1, 2, 101) → "zIcon12101".
    EXPECT_EQ(TrayIconResourceName(0, 0, 0), "zIcon00000");
    EXPECT_EQ(TrayIconResourceName(0, 1, 7), "zIcon01007");
    EXPECT_EQ(TrayIconResourceName(1, 0, 100), "zIcon10100");
    EXPECT_EQ(TrayIconResourceName(1, 2, 101), "zIcon12101");
}

TEST(TrayPictures, TableHoldsEveryPictureAtItsIndex) {
    const TrayIconTable table = LoadTrayIconTable();
    for (int style = 0; style < kTrayStyleCount; ++style) {
        for (int state = 0; state < kTrayStateCount; ++state) {
            for (int level = 0; level < kTrayLevelCount; ++level) {
                // The loaded table must equal a fresh drawing at every index, so a resource stored
                // at the wrong name shows up here.
                const Picture& picture = table[style][state][level];
                ASSERT_EQ(picture, DrawTrayPicture(style, state, level))
                    << TrayIconResourceName(style, state, level);
                ASSERT_EQ(picture.width(), 16);
                ASSERT_EQ(picture.height(), 16);
                // Four colours on a transparent ground, nothing else.
                const int known =
                    picture.Count(kTransparent) + picture.Count(kBlack) + Filled(picture);
                // The five colours must account for all 256 pixels, so any other ARGB value fails.
                ASSERT_EQ(known, 256) << TrayIconResourceName(style, state, level);
            }
        }
    }
}

TEST(UprightPictures, FillCountsFollowTheTableAndTheRule) {
    // State 0 fills 2 pixels at level 1 and 134 at 100. States 1 and 2, with a shorter body, fill
    // 0 at level 1 and 94 at 100. Equal steps are allowed, as at 45 and 46, but the loop below
    // also requires the count never to fall.
    EXPECT_EQ(UprightFillCount(0, 0), 0);
    EXPECT_EQ(UprightFillCount(0, 1), 2);
    EXPECT_EQ(UprightFillCount(0, 45), 62);
    EXPECT_EQ(UprightFillCount(0, 46), 62);
    EXPECT_EQ(UprightFillCount(0, 50), 68);
    EXPECT_EQ(UprightFillCount(0, 99), 133);
    EXPECT_EQ(UprightFillCount(0, 100), 134);
    for (int state : {1, 2}) {
        EXPECT_EQ(UprightFillCount(state, 0), 0);
        EXPECT_EQ(UprightFillCount(state, 1), 0);
        EXPECT_EQ(UprightFillCount(state, 2), 1);
        EXPECT_EQ(UprightFillCount(state, 50), 47);
        EXPECT_EQ(UprightFillCount(state, 99), 93);
        EXPECT_EQ(UprightFillCount(state, 100), 94);
    }
    for (int state = 0; state < kTrayStateCount; ++state) {
        for (int level = 0; level <= 100; ++level) {
            const int count = UprightFillCount(state, level);
            if (level > 0) {
                EXPECT_GE(count, UprightFillCount(state, level - 1)) << state << " " << level;
            }
            // State 1's arrow is red too; count it out.
            const int arrow = state == 1 ? 10 : state == 2 ? 11 : 0;
            EXPECT_EQ(Filled(DrawTrayPicture(0, state, level)) - arrow, count)
                << state << " " << level;
        }
    }
}

TEST(UprightPictures, OutlineOfTheEmptyBattery) {
    Pixels outline;
    // Row 0 is the terminal's top from x 5 to 10. Row 1 holds the shoulders, the sides run down x
    // 2 and x 13, and row 15 is the bottom, which leaves an interior of x 3..12.
    AddRow(outline, 0, 5, 10);
    AddRow(outline, 1, 2, 5);
    AddRow(outline, 1, 10, 13);
    for (int y = 1; y <= 15; ++y) {
        outline.insert({2, y});
        outline.insert({13, y});
    }
    AddRow(outline, 15, 2, 13);
    const Picture empty = DrawTrayPicture(0, 0, 0);
    EXPECT_EQ(PixelsOf(empty, kBlack), outline);
    // At level 0 the picture holds nothing but the outline and transparent pixels.
    EXPECT_EQ(empty.Count(kTransparent), 256 - static_cast<int>(outline.size()));
}

TEST(UprightPictures, FillsFromTheBottomRightAndTheTerminalLast) {
    // Level 1: two pixels at the right end of the bottom row.
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 0, 1), kRed), (Pixels{{12, 14}, {11, 14}}));
    // Level 7: ten pixels, exactly the bottom row.
    Pixels bottomRow;
    AddRow(bottomRow, 14, 3, 12);
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 0, 7), kRed), bottomRow);
    // Level 99: 133 pixels, the terminal's leftmost pixel still empty.
    const Picture almost = DrawTrayPicture(0, 0, 99);
    EXPECT_EQ(almost.At(6, 1), kTransparent);
    for (int x : {7, 8, 9}) {
        EXPECT_EQ(almost.At(x, 1), kGreen) << x;
    }
    EXPECT_EQ(DrawTrayPicture(0, 0, 100).At(6, 1), kGreen);
    // States 1 and 2: the terminal's top row moves with the battery.
    EXPECT_EQ(DrawTrayPicture(0, 2, 100).At(6, 5), kGreen);
    EXPECT_EQ(DrawTrayPicture(0, 1, 100).At(6, 1), kGreen);
}

TEST(UprightPictures, ColourZonesGoByHeight) {
    struct Zone {
        int state;
        int fromRow;
        int toRow;
        Argb colour;
    };
    // Zones go by row, not by level. State 0 has red rows 10–14, yellow 6–9 and green 2–5. State
    // 1's body ends at row 10, and state 2's lies four rows below state 1's.
    for (const Zone& zone :
         {Zone{0, 10, 14, kRed}, Zone{0, 6, 9, kYellow}, Zone{0, 2, 5, kGreen},
          Zone{1, 8, 10, kRed}, Zone{1, 5, 7, kYellow}, Zone{1, 2, 4, kGreen},
          Zone{2, 12, 14, kRed}, Zone{2, 9, 11, kYellow}, Zone{2, 6, 8, kGreen}}) {
        const Picture full = DrawTrayPicture(0, zone.state, 100);
        for (int y = zone.fromRow; y <= zone.toRow; ++y) {
            for (int x = 3; x <= 12; ++x) {
                ASSERT_EQ(full.At(x, y), zone.colour) << zone.state << " " << x << "," << y;
            }
        }
    }
    // At 30 % only the red zone is reached.
    const Picture thirty = DrawTrayPicture(0, 0, 30);
    // 41 pixels fit inside the 50-pixel red zone (rows 10–14, 10 columns), so no yellow or green
    // is drawn yet.
    EXPECT_EQ(thirty.Count(kRed), 41);
    EXPECT_EQ(thirty.Count(kYellow) + thirty.Count(kGreen), 0);
}

Pixels UprightDischargeArrow() {
    // This arrow sits in the bottom right corner, centred on x 12 in rows 12 to 15, below state
    // 1's shorter body.
    Pixels arrow{{12, 12}, {12, 15}};
    AddRow(arrow, 13, 10, 14);
    AddRow(arrow, 14, 11, 13);
    return arrow;
}

Pixels UprightChargeArrow() {
    // This arrow sits in the top left corner, centred on x 3 in rows 0 to 4, above state 2's lower
    // body.
    Pixels arrow{{3, 0}, {3, 1}, {3, 4}};
    AddRow(arrow, 2, 1, 5);
    AddRow(arrow, 3, 2, 4);
    return arrow;
}

Pixels HorizontalDischargeArrow() {
    // Centred on x 11 in rows 11 to 15, under state 1's horizontal body, which ends at row 10.
    Pixels arrow{{11, 15}};
    AddRow(arrow, 11, 10, 12);
    AddRow(arrow, 12, 8, 14);
    AddRow(arrow, 13, 9, 13);
    AddRow(arrow, 14, 10, 12);
    return arrow;
}

Pixels HorizontalChargeArrow() {
    // Centred on x 4 in rows 0 to 4, above state 2's horizontal body, which starts at row 5.
    Pixels arrow{{4, 4}};
    AddRow(arrow, 0, 3, 5);
    AddRow(arrow, 1, 1, 7);
    AddRow(arrow, 2, 2, 6);
    AddRow(arrow, 3, 3, 5);
    return arrow;
}

TEST(TrayPictures, ArrowsAreExactlyWhereDrawn) {
    // Levels whose interior has none of the arrow's colour.
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 1, 0), kRed), UprightDischargeArrow());
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 2, 0), kGreen), UprightChargeArrow());
    // At level 100 the horizontal fill is green and the digits are black, so every red pixel
    // belongs to the arrow. At level 0 the fill is red, so the green check uses state 2.
    EXPECT_EQ(PixelsOf(DrawTrayPicture(1, 1, 100), kRed), HorizontalDischargeArrow());
    EXPECT_EQ(PixelsOf(DrawTrayPicture(1, 2, 0), kGreen), HorizontalChargeArrow());
    EXPECT_TRUE(PixelsOf(DrawTrayPicture(0, 0, 0), kRed).empty());
    EXPECT_TRUE(PixelsOf(DrawTrayPicture(1, 0, 100), kRed).empty());
}

// States 1 and 2 use a smaller glyph, 7 rows tall, because their bodies are shorter. In state 1
// the red set is the glyph joined with the red arrow.
TEST(TrayPictures, QuestionMarksOfLevel101) {
    const std::vector<std::string> upright{"..RRRR..", ".RRRRRR.", "RR....RR", "RR....RR",
                                           ".R....RR", ".....RR.", "....RR..", "...RR...",
                                           "........", "...RR...", "...RR..."};
    const std::vector<std::string> uprightSmall{".RRRR.", "RR..RR", "R....R", "...RR.",
                                                "..RR..", "......", "..RR.."};
    const std::vector<std::string> horizontal{".RRRRRRR.", "R.......R", "R.......R",
                                              "R.......R", ".....RRR.", "....R....",
                                              "....R....", ".........", "....R...."};
    const std::vector<std::string> horizontalSmall{
        ".RRRRRRR.", "R.......R", "R.......R", ".....RRR.", "....R....", ".........", "....R...."};
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 0, 101), kRed), FromRows(3, 4, upright));
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 1, 101), kRed),
              Union(FromRows(3, 5, uprightSmall), UprightDischargeArrow()));
    EXPECT_EQ(PixelsOf(DrawTrayPicture(0, 2, 101), kRed), FromRows(7, 5, uprightSmall));
    EXPECT_EQ(PixelsOf(DrawTrayPicture(1, 0, 101), kRed), FromRows(4, 4, horizontal));
    EXPECT_EQ(PixelsOf(DrawTrayPicture(1, 1, 101), kRed),
              Union(FromRows(2, 4, horizontalSmall), HorizontalDischargeArrow()));
    EXPECT_EQ(PixelsOf(DrawTrayPicture(1, 2, 101), kRed), FromRows(7, 4, horizontalSmall));
    // Outline and arrow stay; the rest of the interior stays transparent.
    for (int state = 0; state < kTrayStateCount; ++state) {
        const Picture unknown = DrawTrayPicture(0, state, 101);
        const Picture empty = DrawTrayPicture(0, state, 0);
        // The glyph only turns interior pixels red: outline, green and the sum of transparent and
        // red pixels all match the empty picture.
        EXPECT_EQ(PixelsOf(unknown, kBlack), PixelsOf(empty, kBlack)) << state;
        EXPECT_EQ(PixelsOf(unknown, kGreen), PixelsOf(empty, kGreen)) << state;
        EXPECT_EQ(unknown.Count(kTransparent) + unknown.Count(kRed),
                  empty.Count(kTransparent) + empty.Count(kRed))
            << state;
    }
    for (int state = 0; state < kTrayStateCount; ++state) {
        const Picture unknown = DrawTrayPicture(1, state, 101);
        // Style 1 level 101 never shows yellow, and its only green is the charge arrow.
        EXPECT_EQ(unknown.Count(kYellow), 0);
        EXPECT_EQ(PixelsOf(unknown, kGreen), state == 2 ? HorizontalChargeArrow() : Pixels{});
    }
}

// Style 1: the outline of state s, without digits.
struct HorizontalLayout {
    // Rows are inclusive; digitTop and digitHeight give the rows of the digit cells.
    int state;
    int top;
    int bottom;
    int stubTop;
    int stubBottom;
    int digitTop;
    int digitHeight;
};

// Indexed by state, so kLayouts[s].state == s, which ColourBandsByLevel relies on.
constexpr HorizontalLayout kLayouts[] = {
    {0, 2, 14, 5, 11, 4, 9}, {1, 0, 10, 3, 7, 2, 7}, {2, 5, 15, 8, 12, 7, 7}};

TEST(HorizontalPictures, OutlineStubAndInterior) {
    for (const HorizontalLayout& layout : kLayouts) {
        Pixels outline;
        // Rows top and bottom span x 1..15, and x 15 closes the right side. The left side is x 1
        // except on stub rows, where the black moves to x 0 and x 1 becomes interior.
        AddRow(outline, layout.top, 1, 15);
        AddRow(outline, layout.bottom, 1, 15);
        for (int y = layout.top; y <= layout.bottom; ++y) {
            outline.insert({15, y});
            outline.insert({y >= layout.stubTop && y <= layout.stubBottom ? 0 : 1, y});
        }
        const Picture unknown = DrawTrayPicture(1, layout.state, 101);
        const Pixels qm = PixelsOf(unknown, kRed);
        EXPECT_EQ(PixelsOf(unknown, kBlack), outline) << layout.state;
        // The interior, column 1 beside the stub included, takes the level's colour.
        const Picture full = DrawTrayPicture(1, layout.state, 100);
        for (int y = layout.stubTop; y <= layout.stubBottom; ++y) {
            EXPECT_EQ(full.At(1, y), kGreen) << layout.state << " row " << y;
            EXPECT_EQ(full.At(0, y), kBlack) << layout.state << " row " << y;
        }
        EXPECT_EQ(full.At(0, layout.stubTop - 1), kTransparent);
        EXPECT_EQ(full.At(0, layout.stubBottom + 1), kTransparent);
        // For state 0 this is 13 × 11 + 7 = 150 pixels. Black is added back because at level 100
        // the digits are drawn black over interior pixels.
        const int interior =
            13 * (layout.bottom - layout.top - 1) + (layout.stubBottom - layout.stubTop + 1);
        const int arrow = layout.state == 2 ? static_cast<int>(HorizontalChargeArrow().size()) : 0;
        EXPECT_EQ(full.Count(kGreen) + full.Count(kBlack) - static_cast<int>(outline.size()) -
                      arrow,
                  interior)
            << layout.state;
    }
}

TEST(HorizontalPictures, ColourBandsByLevel) {
    struct Band {
        int level;
        Argb colour;
    };
    // The bands run red up to 35, yellow from 36 to 71 and green from 72, and the band edges are
    // tested on both sides.
    for (const Band& band : {Band{0, kRed}, Band{35, kRed}, Band{36, kYellow}, Band{71, kYellow},
                             Band{72, kGreen}, Band{100, kGreen}}) {
        for (int state = 0; state < kTrayStateCount; ++state) {
            const Picture picture = DrawTrayPicture(1, state, band.level);
            const HorizontalLayout& layout = kLayouts[state];
            // A column no digit reaches, and the pixel beside the stub.
            EXPECT_EQ(picture.At(14, layout.top + 1), band.colour) << band.level;
            EXPECT_EQ(picture.At(2, layout.bottom - 1), band.colour) << band.level;
            EXPECT_EQ(picture.At(1, layout.stubTop), band.colour) << band.level;
        }
    }
}

// Black pixels of one digit in a cell 4 wide from (left, top), by the segment letters.
Pixels Segments(const std::string& lit, int left, int top, int height) {
    // Draws a seven-segment digit into a 4-wide cell. The middle row is 4 for the 9-row cell and 3
    // for the 7-row ones. Upper verticals run down to the middle row and lower ones run from it,
    // so f and e share that pixel, as do b and c.
    const int middle = height == 9 ? 4 : 3;
    const int last = height - 1;
    Pixels pixels;
    auto has = [&](char segment) { return lit.find(segment) != std::string::npos; };
    for (int row = 0; row <= last; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool on = (has('a') && row == 0) || (has('d') && row == last) ||
                            (has('g') && row == middle) ||
                            (has('f') && column == 0 && row <= middle) ||
                            (has('b') && column == 3 && row <= middle) ||
                            (has('e') && column == 0 && row >= middle) ||
                            (has('c') && column == 3 && row >= middle);
            if (on) {
                pixels.insert({left + column, top + row});
            }
        }
    }
    return pixels;
}

// Segment letters for each digit, indexed 0 to 9.
const std::string kDigitSegments[10] = {"abcdef", "bc",    "abdeg", "abcdg",   "bcfg",
                                        "acdfg",  "cdefg", "abc",   "abcdefg", "abcfg"};

// Keeps black pixels inside an inclusive rectangle, which cuts away the outline and any other
// cell.
Pixels BlackInColumns(const Picture& picture, int from, int to, int top, int bottom) {
    Pixels pixels;
    for (const auto& pixel : PixelsOf(picture, kBlack)) {
        if (pixel.first >= from && pixel.first <= to && pixel.second >= top &&
            pixel.second <= bottom) {
            pixels.insert(pixel);
        }
    }
    return pixels;
}

TEST(HorizontalPictures, EveryDigitLightsItsSegments) {
    for (const HorizontalLayout& layout : kLayouts) {
        const int top = layout.digitTop;
        const int bottom = top + layout.digitHeight - 1;
        for (int digit = 0; digit <= 9; ++digit) {
            // Units alone: tens and hundreds cells stay empty (no leading zeros).
            const Picture units = DrawTrayPicture(1, layout.state, digit);
            // The units cell starts at x 10 and the tens cell at x 5. With a single digit, black
            // in x 2..14 must be the units digit alone.
            EXPECT_EQ(BlackInColumns(units, 2, 14, top, bottom),
                      Segments(kDigitSegments[digit], 10, top, layout.digitHeight))
                << "state " << layout.state << " digit " << digit;
            if (digit == 0) {
                continue;
            }
            // Adding 8 forces a units digit; the window x 2..9 then stops short of the units cell
            // and isolates the tens digit, for example "3" from level 38.
            const Picture tens = DrawTrayPicture(1, layout.state, digit * 10 + 8);
            EXPECT_EQ(BlackInColumns(tens, 2, 9, top, bottom),
                      Segments(kDigitSegments[digit], 5, top, layout.digitHeight))
                << "state " << layout.state << " tens " << digit;
        }
    }
}

TEST(HorizontalPictures, HundredInThreeCells) {
    for (const HorizontalLayout& layout : kLayouts) {
        const Picture hundred = DrawTrayPicture(1, layout.state, 100);
        const int top = layout.digitTop;
        const int bottom = top + layout.digitHeight - 1;
        // 100 draws zeros in the units and tens cells plus a hundreds "1" as a single full-height
        // column at x 3.
        Pixels expected = Segments("abcdef", 10, top, layout.digitHeight);
        const Pixels tens = Segments("abcdef", 5, top, layout.digitHeight);
        expected.insert(tens.begin(), tens.end());
        for (int y = top; y <= bottom; ++y) {
            expected.insert({3, y});
        }
        EXPECT_EQ(BlackInColumns(hundred, 2, 14, top, bottom), expected) << layout.state;
    }
}

TEST(TrayIconSelection, StateFromTheTexts) {
    struct Case {
        const char* ac;
        const char* flag;
        int state;
    };
    for (const Case& c :
         {Case{"AC", "High-Charging", 2}, Case{"Battery", "Low-Charging", 2},
          Case{"Battery", "Charging", 2}, Case{"Battery", "High", 1}, Case{"Battery", "Unknown", 1},
          Case{"AC", "High", 0}, Case{"Unknown", "Normal", 0}, Case{"Undefine: 7", "Low", 0},
          Case{"battery", "High", 0}, Case{"Battery ", "High", 0}, Case{"Battery", "charging", 1},
          Case{"AC", "No system battery", 0}}) {
        // In these cases a flag containing "Charging", with that capital C, gives state 2 whatever
        // the AC text. Otherwise only the exact text "Battery" gives 1, so "battery", "Battery "
        // and "charging" fall back to their other rules.
        EXPECT_EQ(SelectTrayIcon(0, c.ac, c.flag, 50).state, c.state) << c.ac << " / " << c.flag;
    }
}

TEST(TrayIconSelection, OddStylesAndLevelsStayInTheTable) {
    struct Case {
        int style;
        int level;
        TrayIconChoice expected;
    };
    for (const Case& c :
         {Case{0, 0, {0, 0, 0}}, Case{0, 100, {0, 0, 100}}, Case{0, -1, {0, 0, 101}},
          Case{1, 57, {1, 0, 57}}, Case{5, 57, {1, 0, 57}}, Case{-1, 57, {1, 0, 57}},
          Case{0, 101, {0, 0, 101}}, Case{0, 255, {0, 0, 101}}, Case{0, -2, {0, 0, 101}},
          Case{0, -2147483647 - 1, {0, 0, 101}}}) {
        // Any style other than 0, negative ones included, becomes 1. Levels 0..100 pass through,
        // and every other level, down to INT_MIN, becomes 101.
        EXPECT_EQ(SelectTrayIcon(c.style, "AC", "High", c.level), c.expected)
            << c.style << " " << c.level;
    }
}

TEST(IconDialogSamples, SixTrayPicturesAndTwoOwnBatteries) {
    const std::array<Picture, 8> samples = IconDialogSamples();
    // Slots 0, 1 and 4 to 7 are table pictures. Slots 2 and 3 are drawn separately and checked
    // below.
    EXPECT_EQ(samples[0], DrawTrayPicture(0, 0, 101));
    EXPECT_EQ(samples[1], DrawTrayPicture(0, 0, 0));
    EXPECT_EQ(samples[4], DrawTrayPicture(1, 0, 101));
    EXPECT_EQ(samples[5], DrawTrayPicture(1, 0, 0));
    EXPECT_EQ(samples[6], DrawTrayPicture(1, 0, 71));
    EXPECT_EQ(samples[7], DrawTrayPicture(1, 0, 100));
    // 4 red, 5 yellow and 4 green rows; the first without green, the second full.
    const Picture& partial = samples[2];
    const Picture& full = samples[3];
    EXPECT_EQ(PixelsOf(partial, kBlack), PixelsOf(samples[1], kBlack));
    for (int x = 3; x <= 12; ++x) {
        for (int y = 2; y <= 14; ++y) {
            // These rows differ from DrawTrayPicture's state 0 zones, where red starts at row 10,
            // so these two samples are their own drawings.
            const Argb zone = y >= 11 ? kRed : y >= 6 ? kYellow : kGreen;
            EXPECT_EQ(full.At(x, y), zone) << x << "," << y;
            EXPECT_EQ(partial.At(x, y), zone == kGreen ? kTransparent : zone) << x << "," << y;
        }
    }
    EXPECT_EQ(full.At(6, 1), kGreen);
    // Besides lacking green rows, the partial sample also leaves the terminal empty.
    EXPECT_EQ(partial.At(6, 1), kTransparent);
}

} // namespace
} // namespace zemtrel
