/*
 * Checks the functions that turn raw power-status numbers and times into display strings. Unknown
 * is shown for 255, 0xFFFFFFFF or -1, and Undefine: n for an AC-line value or flag bits that have
 * no name.
 */
#include "power/status_texts.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

TEST(StatusTexts, AcLineStatus) {
    EXPECT_EQ(AcLineStatusText(0), "Battery");
    EXPECT_EQ(AcLineStatusText(1), "AC");
    EXPECT_EQ(AcLineStatusText(255), "Unknown");
    EXPECT_EQ(AcLineStatusText(2), "Undefine: 2");
    EXPECT_EQ(AcLineStatusText(254), "Undefine: 254");
}

TEST(StatusTexts, BatteryFlag) {
    const struct {
        int flag;
        const char* text;
    } cases[] = {{0, "Normal"},
                 {1, "High"},
                 {2, "Low"},
                 {4, "Critical"},
                 {8, "Charging"},
                 {9, "High-Charging"},
                 {25, "High-Charging"},
                 {16, "Undefine: 16"},
                 {112, "Undefine: 112"},
                 {128, "No system battery"},
                 {136, "Charging-No system battery"},
                 {143, "High-Low-Critical-Charging-No system battery"},
                 {255, "Unknown"}};
    // Named bits appear joined by '-' in the order High, Low, Critical, Charging, No system
    // battery. 143 is 128+8+4+2+1 and lists all five, and 25 is 16+8+1 and drops the unnamed 16.
    // 112 has only unnamed bits, so it gives Undefine.
    for (const auto& c : cases) {
        EXPECT_EQ(BatteryFlagText(static_cast<std::uint8_t>(c.flag)), c.text) << c.flag;
    }
}

TEST(StatusTexts, PercentAndRemainingTime) {
    EXPECT_EQ(BatteryPercentText(0), "0");
    EXPECT_EQ(BatteryPercentText(100), "100");
    EXPECT_EQ(BatteryPercentText(255), "Unknown");
    EXPECT_EQ(FormatRemainingTime(0), "00:00:00");
    EXPECT_EQ(FormatRemainingTime(3723), "01:02:03");
    EXPECT_EQ(FormatRemainingTime(360000), "100:00:00");
    // Hours do not wrap: 4294967294 seconds is 1193046 hours, 28 minutes and 14 seconds.
    EXPECT_EQ(FormatRemainingTime(0xFFFFFFFE), "1193046:28:14");
    EXPECT_EQ(FormatRemainingTime(0xFFFFFFFF), "Unknown");
}

TEST(StatusTexts, DateTimeAndEndTime) {
    SystemTime time;
    time.wYear = 2012;
    time.wMonth = 3;
    time.wDay = 4;
    time.wHour = 5;
    time.wMinute = 6;
    time.wSecond = 7;
    EXPECT_EQ(DateTimeText(time), "2012-03-04 05:06:07");
    // The end time keeps month to second and drops the year.
    EXPECT_EQ(EndTimeText(*SystemTimeToFileTime(time)), "03-04 05:06:07");
    EXPECT_EQ(EndTimeText(-1), "Unknown");
}

} // namespace
} // namespace zemtrel
