#pragma once

#include <cstdint>
#include <vector>

namespace zemtrel {

// Running average over the last `length` remaining-time samples (a ring with a
// running sum, so each sample costs the same whatever the length).
class MovingAverage {
public:
    explicit MovingAverage(int length);

    // Adds one sample (seconds) and returns the average of the samples held.
    std::int64_t Add(std::uint32_t seconds);
    void Reset();

    int length() const { return length_; }
    int count() const { return MovingAvgCount; }
    bool full() const { return MovingAvgFull; }

private:
    int length_;
    std::vector<std::int64_t> MovingAvgSamples;
    int MovingAvgCount = 0;
    int MovingAvgIndex = 0;
    std::int64_t MovingAvgSum = 0;
    bool MovingAvgFull = false;
};

} // namespace zemtrel
