#pragma once

#include "common/calendar.h"

namespace zemtrel {

struct TickSteps {
    bool secondStep = false; // take a power sample, refresh status bar and tray
    bool minuteStep = false; // append a log line, redraw the graph
};

// The 200 ms clock: keeps the time of the latest tick and decides, by comparing
// calendar fields (not elapsed time), whether a second or a minute step is due.
class SamplingClock {
public:
    // Takes the time without deciding any step (start-up does this before the first tick).
    void TakeTime(const SystemTime& now);
    // One tick: takes the time, then reports the steps due. The first tick reports none.
    TickSteps Tick(const SystemTime& now);

    const SystemTime& CurrentSYSTEMTIME() const { return current_; }
    FileTime CurrentFILETIME() const { return currentFileTime_; }

private:
    SystemTime current_;
    FileTime currentFileTime_ = 0;
    bool FirstTick = true;
    int LastSecond = 0;
    int LastMinute = 0;
};

} // namespace zemtrel
