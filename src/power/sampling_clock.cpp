/*
 * Keeps the time of the latest tick, cut to whole seconds, and reports a step whenever its second
 * or minute field differs from the previous tick's.
 */
#include "power/sampling_clock.h"

namespace zemtrel {

void SamplingClock::TakeTime(const SystemTime& now) {
    current_ = now;
    current_.wMilliseconds = 0;
    if (const auto fileTime = SystemTimeToFileTime(current_)) {
        currentFileTime_ = *fileTime;
    }
}

TickSteps SamplingClock::Tick(const SystemTime& now) {
    TakeTime(now);
    // The first tick seeds the last fields with its own values, so both comparisons below come out
    // false.
    if (FirstTick) {
        FirstTick = false;
        LastMinute = current_.wMinute;
        LastSecond = current_.wSecond;
    }
    TickSteps steps;
    steps.secondStep = current_.wSecond != LastSecond;
    steps.minuteStep = current_.wMinute != LastMinute;
    LastMinute = current_.wMinute;
    LastSecond = current_.wSecond;
    return steps;
}

} // namespace zemtrel
