/*
 * Tests the battery log line helpers. MakeBattLogLine builds a comma-separated line from a
 * calendar time and four status texts, and kBattLogHeader is the header written above such lines.
 * RemoveSpaces and SplitThreeNumbers are the pieces the parser is built on, and ParseBattLogLine
 * reads the time, AC state and percent back from a line. The last test writes every combination of
 * texts with MakeBattLogLine and checks that ParseBattLogLine reads each line back, so the writer
 * and the parser agree on one format.
 */
#include "power/battery_log_line.h"
#include "unit/calendar_support.h"

#include <gtest/gtest.h>

#include <string>

namespace zemtrel {
namespace {

// Wraps test::LocalTime so cases can be written as plain dates.
SystemTime At(int year, int month, int day, int hour, int minute, int second) {
    return test::LocalTime(year, month, day, hour, minute, second);
}

// FileTime counterpart of At, used to state what ParseBattLogLine should return for a given
// calendar time.
FileTime TimeOf(int year, int month, int day, int hour, int minute, int second) {
    return test::LocalFileTime(year, month, day, hour, minute, second);
}

// The status texts are copied as given; only the layout is checked: date, time, then the four
// texts, joined by commas with no spaces added.
TEST(MakeBattLogLine, FormatsStampAndStatusTexts) {
    struct Case {
        SystemTime time;
        const char* ac;
        const char* flag;
        const char* percent;
        const char* remaining;
        const char* expected;
    };
    // The year 987 comes out as 0987 and "100:00:00" passes through unchanged, so the stamp is
    // padded to at least four and two digits but never cut.
    const Case cases[] = {
        {At(2012, 3, 4, 5, 6, 0), "Battery", "High", "57", "01:23:45",
         "2012-03-04,05:06:00,Battery,High,57,01:23:45"},
        {At(2012, 3, 4, 5, 7, 0), "AC", "High-Charging", "95", "Unknown",
         "2012-03-04,05:07:00,AC,High-Charging,95,Unknown"},
        {At(2012, 3, 4, 5, 8, 0), "AC", "No system battery", "Unknown", "Unknown",
         "2012-03-04,05:08:00,AC,No system battery,Unknown,Unknown"},
        // Delayed tick, small year, wide hours: padding only widens.
        {At(987, 12, 31, 23, 59, 7), "Undefine: 2", "Undefine: 16", "0", "100:00:00",
         "0987-12-31,23:59:07,Undefine: 2,Undefine: 16,0,100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeBattLogLine(c.time, c.ac, c.flag, c.percent, c.remaining), c.expected);
    }
}

// Data lines have no spaces, but the header does; the parser strips spaces before splitting, and
// the header still fails to parse (see DamagedLinesGiveNothing).
TEST(BattLogHeader, HasASpaceAfterEachComma) {
    EXPECT_EQ(kBattLogHeader,
              "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime");
}

// Only the ASCII space is removed, including interior ones; the tab and the two UTF-8 bytes of a
// no-break space stay.
TEST(RemoveSpaces, RemovesOnlyU0020) {
    EXPECT_EQ(RemoveSpaces(" No system battery "), "Nosystembattery");
    EXPECT_EQ(RemoveSpaces("Undefine: 2"), "Undefine:2");
    EXPECT_EQ(RemoveSpaces("a\tb\xC2\xA0"), "a\tb\xC2\xA0");
    EXPECT_EQ(RemoveSpaces(""), "");
}

// Exactly three fields, each a nonempty run of decimal digits worth at most 65535; any number of
// leading zeros is allowed.
TEST(SplitThreeNumbers, SplitsAtTheFirstTwoSeparators) {
    using Numbers = std::array<std::uint16_t, 3>;
    EXPECT_EQ(SplitThreeNumbers("2012-03-04", '-'), (Numbers{2012, 3, 4}));
    EXPECT_EQ(SplitThreeNumbers("5:6:0", ':'), (Numbers{5, 6, 0}));
    EXPECT_EQ(SplitThreeNumbers("65535:0:00000000000000000001", ':'), (Numbers{65535, 0, 1}));
    // Rejected: empty or missing fields, a fourth field, signs, trailing letters, a hex prefix,
    // the wrong separator and 65536.
    for (const char* bad : {"", "1:2", "1:2:", ":2:3", "1::3", "1:2:3:4", "65536:0:0", "1:+2:3",
                            "1:-2:3", "1:2:3x", "0x1:2:3", "1-2-3"}) {
        EXPECT_EQ(SplitThreeNumbers(bad, ':'), std::nullopt) << bad;
    }
}

// "AC" maps to 1, "Battery" to 0 and any other text to 255; the flag field is never checked, so it
// may be empty; "Unknown" as percent gives 0 with percentValid false, while any number from 0 to
// 255 is valid.
TEST(ParseBattLogLine, ReadsTimeAcStateAndPercent) {
    struct Case {
        std::string line;
        FileTime time;
        std::uint8_t ac;
        std::uint8_t percent;
        bool percentValid;
    };
    // The first case gives its time as a raw tick count rather than through TimeOf, pinning the
    // conversion to a fixed value.
    const Case cases[] = {
        {"2012-03-04,05:06:00,AC,High-Charging,95,Unknown", 129'753'111'600'000'000, 1, 95, true},
        {"2012-03-04,05:06:00,Battery,High,57,01:23:45", TimeOf(2012, 3, 4, 5, 6, 0), 0, 57, true},
        {"2012-03-04,05:08:00,AC,No system battery,Unknown,Unknown", TimeOf(2012, 3, 4, 5, 8, 0), 1,
         0, false},
        {"2012-03-04,05:08:00,Undefine: 2,Normal,0,Unknown", TimeOf(2012, 3, 4, 5, 8, 0), 255, 0,
         true},
        {"2012-03-04,05:08:00,Unknown,Unknown,255,Unknown", TimeOf(2012, 3, 4, 5, 8, 0), 255, 255,
         true},
        // Five fields are enough; fields past the sixth are ignored.
        {"2012-03-04,05:08:09,Battery,Low,5", TimeOf(2012, 3, 4, 5, 8, 9), 0, 5, true},
        {"2012-03-04,05:08:00,AC,,80,x,y,,z", TimeOf(2012, 3, 4, 5, 8, 0), 1, 80, true},
        // Numbers need not be padded.
        {"2012-3-4,5:6:7,AC,High,095", TimeOf(2012, 3, 4, 5, 6, 7), 1, 95, true},
        {"02012-03-04,05:06:07,AC,High,0", TimeOf(2012, 3, 4, 5, 6, 7), 1, 0, true},
        // Spaces go before the split, wherever they are.
        {" 2012 -03-04 , 05: 08:00,A C,High, 9 5 ,Unknown", TimeOf(2012, 3, 4, 5, 8, 0), 1, 95,
         true},
        {"2012-02-29,23:59:59,Battery,High,1,00:00:01", TimeOf(2012, 2, 29, 23, 59, 59), 0, 1,
         true},
        // Field six is never read, so a long one changes nothing.
        {"2012-03-04,05:08:00,Battery,High,42," + std::string(300, 'x'),
         TimeOf(2012, 3, 4, 5, 8, 0), 0, 42, true},
    };
    for (const Case& c : cases) {
        const auto entry = ParseBattLogLine(c.line);
        // ASSERT stops the test at the first line that fails to parse, so the dereferences below
        // never see an empty optional.
        ASSERT_TRUE(entry.has_value()) << c.line;
        EXPECT_EQ(entry->elapsedSeconds, c.time) << c.line;
        EXPECT_EQ(entry->acLineStatus, c.ac) << c.line;
        EXPECT_EQ(entry->leftPercent, c.percent) << c.line;
        EXPECT_EQ(entry->percentValid, c.percentValid) << c.line;
    }
}

// Comparing the whole optionals checks every field at once, not just those listed in the other
// test.
TEST(ParseBattLogLine, SpacesAnywhereChangeNothing) {
    const std::string padded = "2012-03-04,05:08:00," + std::string(200, ' ') + "AC,High,77";
    const auto entry = ParseBattLogLine(padded);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry, ParseBattLogLine("2012-03-04,05:08:00,AC,High,77"));
}

// Each line fails on one point only: missing fields, a wrong separator, a field that is not a
// number, a percent above 255, or a date or time outside the calendar, with hour 24, second 60 and
// dates before the scale all rejected.
TEST(ParseBattLogLine, DamagedLinesGiveNothing) {
    for (const char* line : {
             "",
             "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime",
             "2012-03-04,05:0",                     // cut short
             "2012-03-04,05:06:00,AC,High",         // four fields
             "2012-03-04,05:06:00,AC,High,",        // empty percent
             "2012/03/04,05:06:00,AC,High,95",      // wrong date separator
             "2012-03,05:06:00,AC,High,95",         // two date parts
             "2012-03-04,05-06-00,AC,High,95",      // wrong time separator
             "2012-03-04-05,05:06:00,AC,High,95",   // third date part not a number
             "2012-03-0x,05:06:00,AC,High,95",      // not a number
             "2012-03-04,05:06:00,AC,High,95%",     // not a number
             "2012-03-04,05:06:00,AC,High,-1",      // no sign
             "2012-03-04,05:06:00,AC,High,256",     // not a charge
             "2012-03-04,05:06:00,AC,High,unknown", // case matters
             "2012-13-01,05:06:00,AC,High,95",      // month 13
             "2012-03-32,05:06:00,AC,High,95",      // day 32
             "2012-02-30,05:06:00,AC,High,95",      // Feb 30
             "2011-02-29,05:06:00,AC,High,95",      // not a leap year
             "2012-00-10,05:06:00,AC,High,95",      // month 0
             "2012-03-04,25:06:00,AC,High,95",      // hour 25
             "2012-03-04,24:00:00,AC,High,95",      // hour 24
             "2012-03-04,05:60:00,AC,High,95",      // minute 60
             "2012-03-04,05:06:60,AC,High,95",      // second 60
             "1600-12-31,05:06:00,AC,High,95",      // before the scale
         }) {
        EXPECT_EQ(ParseBattLogLine(line), std::nullopt) << line;
    }
    // The explicit length 31 keeps the NUL inside the string; the parser must treat it as a byte
    // of the time field, not as the end of the line, so the field is no longer a number.
    EXPECT_EQ(ParseBattLogLine(std::string("2012-03-04,05:06:00\0,AC,High,95", 31)), std::nullopt);
}

// Tries 4 × 4 × 3 = 48 lines; each must parse with the written time, and only the "Unknown"
// percent may come back invalid, whatever the AC and flag texts are.
TEST(ParseBattLogLine, ReadsBackEveryWrittenLine) {
    const SystemTime time = At(2031, 12, 31, 23, 59, 0);
    for (const char* ac : {"AC", "Battery", "Unknown", "Undefine: 7"}) {
        for (const char* flag : {"High", "No system battery", "Undefine: 16", "Unknown"}) {
            for (const char* percent : {"0", "100", "Unknown"}) {
                const std::string line = MakeBattLogLine(time, ac, flag, percent, "12:34:56");
                const auto entry = ParseBattLogLine(line);
                ASSERT_TRUE(entry.has_value()) << line;
                EXPECT_EQ(entry->elapsedSeconds, *SystemTimeToFileTime(time));
                EXPECT_EQ(entry->percentValid, std::string(percent) != "Unknown");
            }
        }
    }
}

} // namespace
} // namespace zemtrel
