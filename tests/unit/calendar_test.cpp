/*
 * Checks conversion in both directions between calendar fields and FILETIME ticks: fixed known
 * instants, round trips across year ends and leap days, the day of week filled on the way back,
 * rejection of impossible fields with EINVAL, and tick counts that fall outside the calendar.
 */
#include "common/calendar.h"
#include "unit/calendar_support.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

SystemTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return test::LocalTime(year, month, day, hour, minute, second);
}

TEST(Calendar, KnownInstants) {
    // Fixes the scale at two points: the first instant of year 1601 is tick 0, and one instant
    // with hours and minutes checks the full tick count.
    EXPECT_EQ(SystemTimeToFileTime(At(2012, 3, 4, 5, 6, 0)), 129'753'111'600'000'000);
    EXPECT_EQ(SystemTimeToFileTime(At(1601, 1, 1)), 0);
    // The graph's default right end, 2008-01-01 00:00, as a minute count.
    EXPECT_EQ(*SystemTimeToFileTime(At(2008, 1, 1)) / kTicksPerMinute, 214'060'320);
}

TEST(Calendar, RoundTripsAcrossYearEndAndLeapDays) {
    const SystemTime cases[] = {
        At(2011, 12, 31, 23, 59, 59), At(2012, 1, 1), At(2012, 2, 29, 12, 0, 0),
        At(2000, 2, 29, 23, 59, 59),  At(2100, 3, 1), At(30827, 12, 31, 23, 59, 59)};
    for (const SystemTime& time : cases) {
        const auto fileTime = SystemTimeToFileTime(time);
        ASSERT_TRUE(fileTime) << time.wYear << "-" << time.wMonth << "-" << time.wDay;
        auto back = FileTimeToSystemTime(*fileTime);
        ASSERT_TRUE(back);
        // The inputs never set the day of week, but the conversion back fills it, so it is zeroed
        // before comparing whole structures.
        back->wDayOfWeek = 0;
        EXPECT_EQ(*back, time);
    }
    // One second past the year's last second is the next year's first.
    const auto newYear =
        FileTimeToSystemTime(*SystemTimeToFileTime(At(2011, 12, 31, 23, 59, 59)) + kTicksPerSecond);
    EXPECT_EQ(newYear->wYear, 2012);
    EXPECT_EQ(newYear->wMonth, 1);
    EXPECT_EQ(newYear->wDay, 1);
    EXPECT_EQ(newYear->wHour, 0);
}

TEST(Calendar, DayOfWeekIsFilled) {
    // 2012-03-04 was a Sunday.
    EXPECT_EQ(FileTimeToSystemTime(*SystemTimeToFileTime(At(2012, 3, 4)))->wDayOfWeek, 0);
    EXPECT_EQ(FileTimeToSystemTime(*SystemTimeToFileTime(At(2012, 6, 26)))->wDayOfWeek, 2);
}

TEST(Calendar, RejectsImpossibleFields) {
    const SystemTime cases[] = {At(2011, 2, 29),          At(1900, 2, 29),    At(2012, 4, 31),
                                At(2012, 13, 1),          At(2012, 0, 1),     At(2012, 1, 0),
                                At(2012, 1, 32),          At(2012, 1, 1, 24), At(2012, 1, 1, 0, 60),
                                At(2012, 1, 1, 0, 0, 60), At(1600, 12, 31),   At(30828, 1, 1)};
    for (const SystemTime& time : cases) {
        // errno is cleared first so that EINVAL below must come from this call and not from an
        // earlier one.
        errno = 0;
        EXPECT_FALSE(SystemTimeToFileTime(time))
            << time.wYear << "-" << time.wMonth << "-" << time.wDay << " " << time.wHour << ":"
            << time.wMinute << ":" << time.wSecond;
        EXPECT_EQ(errno, EINVAL);
    }
}

TEST(Calendar, FileTimeOutsideTheCalendarHasNoDate) {
    // Negative ticks lie before the scale's origin, and the int64 maximum lies far past the last
    // accepted year.
    EXPECT_FALSE(FileTimeToSystemTime(-1));
    EXPECT_FALSE(FileTimeToSystemTime(INT64_MAX));
    const FileTime last = *SystemTimeToFileTime(At(30827, 12, 31, 23, 59, 59));
    // Any tick within the top year's final second still has a date; the tick one second past that
    // second's start has none.
    EXPECT_TRUE(FileTimeToSystemTime(last + kTicksPerSecond - 1));
    EXPECT_FALSE(FileTimeToSystemTime(last + kTicksPerSecond));
}

} // namespace
} // namespace zemtrel
