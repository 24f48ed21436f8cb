/*
 * Checks the time settings dialog's choice lists and the stepping of the graph's right end. The
 * lists map captions to minute counts and back, select no item for former scales and fall back to
 * defaults. AddToFileTime, SubtractFromFileTime and ScrollRightEnd move a FILETIME together with
 * its calendar record. When the result has no calendar date, or leaves the years the fields can
 * show, they must leave both untouched.
 */
#include "graph/right_end_steps.h"
#include "graph/time_dialog_choices.h"
#include "unit/calendar_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zemtrel {
namespace {

// Builds a local SystemTime, which the tests turn into a right end with EndAt.
SystemTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return test::LocalTime(year, month, day, hour, minute, second);
}

// A right end as the dialog keeps it: the value and its calendar record, day of week included.
struct RightEnd {
    FileTime value;
    // Kept in step with value: each successful step must update both, and each failed one neither.
    SystemTime record;
};

RightEnd EndAt(const SystemTime& time) {
    // The dereferences assume the time converts. The round trip through FILETIME fills in the day
    // of week, so records compare equal field by field.
    const FileTime value = *SystemTimeToFileTime(time);
    return {value, *FileTimeToSystemTime(value)};
}

// Formats a record for failure messages only, without zero padding.
std::string Text(const SystemTime& t) {
    return std::to_string(t.wYear) + "-" + std::to_string(t.wMonth) + "-" + std::to_string(t.wDay) +
           " " + std::to_string(t.wHour) + ":" + std::to_string(t.wMinute) + ":" +
           std::to_string(t.wSecond);
}

TEST(TimeDialogChoices, ListsHoldTheirItemsInOrder) {
    const auto minutes = MinutePerPixelChoices();
    ASSERT_EQ(minutes.size(), 7u);
    // Captions are Japanese units (分 minutes, 時間 hour, 週間 weeks, 日 days), and values are in
    // minutes: 2週間 is 2 × 7 × 1440 = 20160.
    const std::pair<std::string_view, int> expectedMinutes[] = {
        {"1分", 1},   {"2分", 2},   {"5分", 5},   {"10分", 10},
        {"20分", 20}, {"30分", 30}, {"1時間", 60}};
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        EXPECT_EQ(minutes[i].caption, expectedMinutes[i].first);
        EXPECT_EQ(minutes[i].minutes, expectedMinutes[i].second);
    }
    const auto retention = RetentionChoices();
    ASSERT_EQ(retention.size(), 4u);
    const std::pair<std::string_view, int> expectedRetention[] = {
        {"1週間", 10080}, {"2週間", 20160}, {"3週間", 30240}, {"30日", 43200}};
    for (std::size_t i = 0; i < retention.size(); ++i) {
        EXPECT_EQ(retention[i].caption, expectedRetention[i].first);
        EXPECT_EQ(retention[i].minutes, expectedRetention[i].second);
    }
}

TEST(TimeDialogChoices, MinutesListSelectsItsValueLeavesFormerScalesEmptyElseOneMinute) {
    // The table covers three outcomes. The seven listed values select their item, and the longer
    // scales from 120 to 43200 select no item (-1). Any other value, including 0, negatives and
    // the int32 maximum, falls back to item 0.
    const struct {
        std::int32_t minutePerPixel;
        int item;
    } cases[] = {
        {1, 0},
        {2, 1},
        {5, 2},
        {10, 3},
        {20, 4},
        {30, 5},
        {60, 6},
        {120, -1},
        {300, -1},
        {600, -1},
        {1440, -1},
        {2880, -1},
        {7200, -1},
        {10080, -1},
        {20160, -1},
        {43200, -1},
        {3, 0},
        {0, 0},
        {-60, 0},
        {45, 0},
        {121, 0},
        {30240, 0},
        {std::numeric_limits<std::int32_t>::max(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinutePerPixelItemFor(c.minutePerPixel), c.item) << c.minutePerPixel;
    }
}

TEST(TimeDialogChoices, RetentionListSelectsOnlyItsOwnValues) {
    const struct {
        std::int32_t deleteTimer;
        int item;
    } cases[] = {{10080, 0},   {20160, 1}, {30240, 2},  {43200, 3}, {86400, -1},
                 {525600, -1}, {1, -1},    {10081, -1}, {0, -1},    {-10080, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RetentionItemFor(c.deleteTimer), c.item) << c.deleteTimer;
    }
}

TEST(TimeDialogChoices, ItemsGiveTheirValuesAndNoItemItsDefault) {
    // Item to value to item must round-trip for every index of both lists.
    for (int i = 0; i < static_cast<int>(MinutePerPixelChoices().size()); ++i) {
        EXPECT_EQ(MinutePerPixelItemFor(MinutePerPixelOfItem(i)), i);
    }
    for (int i = 0; i < static_cast<int>(RetentionChoices().size()); ++i) {
        EXPECT_EQ(RetentionItemFor(RetentionOfItem(i)), i);
    }
    // Out-of-range indices give the defaults: 1 minute per pixel, and 525600 minutes (365 days) of
    // retention.
    for (const int index : {-1, -2, 7, 100}) {
        EXPECT_EQ(MinutePerPixelOfItem(index), 1) << index;
    }
    for (const int index : {-1, -2, 4, 100}) {
        EXPECT_EQ(RetentionOfItem(index), 525600) << index;
    }
}

TEST(FileTimeSteps, StepsCarryAcrossTheCalendar) {
    // The cases cross minute, hour, year and month ends in both directions. They include 2012's
    // leap day against 2011's 28 February, a 30-day jump and a step back to the calendar's first
    // minute.
    const struct {
        SystemTime from;
        std::int64_t minutes; // positive: AddToFileTime, negative: SubtractFromFileTime
        SystemTime to;
    } cases[] = {
        {At(2012, 3, 4, 5, 6, 7), 1, At(2012, 3, 4, 5, 7, 7)},
        {At(2012, 3, 4, 5, 6, 7), -1, At(2012, 3, 4, 5, 5, 7)},
        {At(2011, 12, 31, 23, 30), 60, At(2012, 1, 1, 0, 30)},
        {At(2012, 1, 1, 0, 30), -60, At(2011, 12, 31, 23, 30)},
        {At(2012, 2, 28, 23, 59), 1, At(2012, 2, 29)},
        {At(2012, 3, 1, 0, 0), -1, At(2012, 2, 29, 23, 59)},
        {At(2011, 3, 1, 0, 0), -1, At(2011, 2, 28, 23, 59)},
        {At(2012, 1, 1), 43200, At(2012, 1, 31)},
        {At(1601, 1, 1, 0, 1), -1, At(1601, 1, 1)},
    };
    for (const auto& c : cases) {
        RightEnd end = EndAt(c.from);
        // The magnitude, in ticks, goes to whichever function the sign picks: 60 minutes is 60 ×
        // kTicksPerMinute.
        const std::int64_t amount = (c.minutes < 0 ? -c.minutes : c.minutes) * kTicksPerMinute;
        const bool moved = c.minutes < 0 ? SubtractFromFileTime(end.value, end.record, amount)
                                         : AddToFileTime(end.value, end.record, amount);
        const RightEnd expected = EndAt(c.to);
        EXPECT_TRUE(moved) << Text(c.from) << " by " << c.minutes;
        EXPECT_EQ(end.value, expected.value) << Text(c.from) << " by " << c.minutes;
        // The record must match a fresh conversion, so fields such as the day of week have to be
        // recomputed and not just the moved ones.
        EXPECT_EQ(end.record, expected.record) << Text(end.record) << " from " << Text(c.from);
    }
}

TEST(FileTimeSteps, NegativeAmountsStepTheOtherWay) {
    RightEnd end = EndAt(At(2012, 3, 4, 5, 6));
    // A negative amount reverses direction: adding -1 minute goes back to 5:05, and subtracting -2
    // minutes goes forward to 5:07.
    EXPECT_TRUE(AddToFileTime(end.value, end.record, -kTicksPerMinute));
    EXPECT_EQ(end.record, EndAt(At(2012, 3, 4, 5, 5)).record);
    EXPECT_TRUE(SubtractFromFileTime(end.value, end.record, -2 * kTicksPerMinute));
    EXPECT_EQ(end.record, EndAt(At(2012, 3, 4, 5, 7)).record);
}

TEST(FileTimeSteps, StepWithoutCalendarDateLeavesValueAndRecordAlone) {
    // Both ends sit 30 seconds inside the calendar's range, so one minute either way leaves it.
    const RightEnd first = EndAt(At(1601, 1, 1, 0, 0, 30));
    const RightEnd last = EndAt(At(30827, 12, 31, 23, 59, 30));
    const struct {
        RightEnd from;
        bool add;
        std::int64_t amount;
    } cases[] = {
        {first, false, kTicksPerMinute}, // before 1601-01-01
        {first, true, -kTicksPerMinute}, // the same, by a negative sum
        {last, true, kTicksPerMinute},   // past the calendar's last year
        {last, false, -kTicksPerMinute}, // the same, by a negative difference
        {last, true, std::numeric_limits<std::int64_t>::max()}, // beyond 64 bits
        {first, false, std::numeric_limits<std::int64_t>::max()},
        {first, true, std::numeric_limits<std::int64_t>::min()},
        {last, false, std::numeric_limits<std::int64_t>::min()}, // beyond 64 bits
        // A sum that wraps around 64 bits into the calendar is no calendar date either.
        {{std::numeric_limits<std::int64_t>::min(), first.record},
         true,
         std::numeric_limits<std::int64_t>::min() + first.value},
        {{std::numeric_limits<std::int64_t>::min(), first.record},
         false,
         std::numeric_limits<std::int64_t>::max() - first.value + 1},
    };
    for (const auto& c : cases) {
        RightEnd end = c.from;
        const bool moved = c.add ? AddToFileTime(end.value, end.record, c.amount)
                                 : SubtractFromFileTime(end.value, end.record, c.amount);
        // A failed step returns false and must write neither the value nor the record.
        EXPECT_FALSE(moved) << Text(c.from.record) << (c.add ? " + " : " - ") << c.amount;
        EXPECT_EQ(end.value, c.from.value);
        EXPECT_EQ(end.record, c.from.record);
    }
}

TEST(RightEndScroll, StepsOneColumnOfTimeKeepingTheSeconds) {
    RightEnd end = EndAt(At(2012, 3, 4, 5, 6, 30));
    // One column is minutePerPixel minutes: 60 forward moves 5:06:30 to 6:06:30, then 1 back gives
    // 6:05:30, and the seconds are kept.
    EXPECT_TRUE(ScrollRightEnd(end.value, end.record, 60, true));
    EXPECT_EQ(end.record, EndAt(At(2012, 3, 4, 6, 6, 30)).record);
    EXPECT_TRUE(ScrollRightEnd(end.value, end.record, 1, false));
    EXPECT_EQ(end.record, EndAt(At(2012, 3, 4, 6, 5, 30)).record);
    EXPECT_EQ(end.value, EndAt(At(2012, 3, 4, 6, 5, 30)).value);
}

TEST(RightEndScroll, StopsAtTheYearsTheFieldsShow) {
    const struct {
        SystemTime from;
        std::int32_t minutePerPixel;
        bool forward;
        bool moves;
    } cases[] = {
        {At(9999, 12, 31, 23, 58), 1, true, true},
        {At(9999, 12, 31, 23, 59), 1, true, false}, // would be year 10000
        {At(9999, 12, 31, 23, 30), 60, true, false},
        {At(1601, 1, 1, 0, 1), 1, false, true},
        {At(1601, 1, 1, 0, 0), 1, false, false},
        {At(1601, 1, 1, 0, 30), 60, false, false},
    };
    // ScrollRightEnd refuses steps past year 9999 or before 1601-01-01 00:00, even where
    // AddToFileTime would still reach a date, as with 9999-12-31 23:30 plus 60 minutes.
    for (const auto& c : cases) {
        RightEnd end = EndAt(c.from);
        const RightEnd before = end;
        EXPECT_EQ(ScrollRightEnd(end.value, end.record, c.minutePerPixel, c.forward), c.moves)
            << Text(c.from);
        if (!c.moves) {
            EXPECT_EQ(end.value, before.value);
            EXPECT_EQ(end.record, before.record);
        } else {
            EXPECT_NE(end.value, before.value);
            // After a move the record must be the calendar form of the new value.
            EXPECT_EQ(*FileTimeToSystemTime(end.value), end.record);
        }
    }
}

} // namespace
} // namespace zemtrel
