/*
 * Checks that SamplingClock::Tick flags a second step or a minute step when that calendar field
 * differs from the previous tick's, whatever the elapsed time. It also checks that the current
 * time it keeps has no milliseconds.
 */
#include "power/sampling_clock.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

// The date is fixed, so only the time fields vary between ticks.
SystemTime At(int hour, int minute, int second, int millis = 0) {
    SystemTime time;
    time.wYear = 2012;
    time.wMonth = 3;
    time.wDay = 4;
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    time.wSecond = static_cast<std::uint16_t>(second);
    time.wMilliseconds = static_cast<std::uint16_t>(millis);
    return time;
}

// Going back to 9:30:00 from 5:07:00 changes the minute but not the second field, so only
// minuteStep is set. Setting the clock back still counts as a step.
TEST(SamplingClock, StepsFollowTheCalendarFields) {
    SamplingClock clock;
    const struct {
        SystemTime now;
        bool second, minute;
    } ticks[] = {
        {At(5, 6, 58, 100), false, false}, // first tick only records
        {At(5, 6, 58, 300), false, false}, // same second
        {At(5, 6, 59, 100), true, false},
        {At(5, 7, 0, 0), true, true},
        {At(5, 7, 0, 200), false, false},
        {At(9, 30, 0, 0), false, true},  // resume: second equal, minute changed
        {At(9, 30, 0, 0), false, false}, // clock set so that nothing changed
        {At(9, 29, 59, 0), true, true},  // clock set back
    };
    for (const auto& tick : ticks) {
        const TickSteps steps = clock.Tick(tick.now);
        EXPECT_EQ(steps.secondStep, tick.second)
            << tick.now.wHour << ":" << tick.now.wMinute << ":" << tick.now.wSecond;
        EXPECT_EQ(steps.minuteStep, tick.minute)
            << tick.now.wHour << ":" << tick.now.wMinute << ":" << tick.now.wSecond;
    }
}

// The FileTime is compared with a fixed value, so the 999 milliseconds must not reach it either.
TEST(SamplingClock, CurrentTimeDropsMilliseconds) {
    SamplingClock clock;
    clock.Tick(At(5, 6, 0, 999));
    EXPECT_EQ(clock.CurrentSYSTEMTIME().wMilliseconds, 0);
    EXPECT_EQ(clock.CurrentFILETIME(), 129'753'111'600'000'000);
}

} // namespace
} // namespace zemtrel
