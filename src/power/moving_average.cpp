/*
 * Keeps a ring of the last length_ samples and their running sum, returning their truncated
 * integer mean on each add.
 */
#include "power/moving_average.h"

namespace zemtrel {

// A length below 1 (only from a hand-edited settings file) would leave no slot; use 1.
MovingAverage::MovingAverage(int length) : length_(length < 1 ? 1 : length) {}

std::int64_t MovingAverage::Add(std::uint32_t seconds) {
    const std::int64_t sample = seconds;
    if (MovingAvgCount < length_) {
        ++MovingAvgCount;
        MovingAvgSamples.resize(static_cast<std::size_t>(MovingAvgCount));
    } else {
        MovingAvgFull = true;
    }
    auto& slot = MovingAvgSamples[static_cast<std::size_t>(MovingAvgIndex)];
    // While filling, each sample just adds; once full, the slot holds the oldest sample, swapped
    // out of the sum. With length 3 after 1, 2, 3, adding 4 gives sum 9 and average 3.
    MovingAvgSum += MovingAvgFull ? sample - slot : sample;
    slot = sample;
    MovingAvgIndex = (MovingAvgIndex + 1) % length_;
    return MovingAvgSum / MovingAvgCount;
}

void MovingAverage::Reset() {
    MovingAvgCount = 0;
    MovingAvgIndex = 0;
    MovingAvgSum = 0;
    MovingAvgFull = false;
}

} // namespace zemtrel
