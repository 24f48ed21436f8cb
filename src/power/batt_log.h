#pragma once

#include "common/calendar.h"

#include <cstdint>
#include <vector>

namespace zemtrel {

// One logged sample.
struct TBattLog {
    FileTime elapsedSeconds = 0;   // local time of the sample on the FILETIME scale
    std::uint8_t acLineStatus = 0; // 1 AC, 0 battery, 255 anything else
    std::uint8_t leftPercent = 0;  // 0 when the percent was "Unknown"
    bool percentValid = false;

    bool operator==(const TBattLog&) const = default;
};

// The in-memory log, oldest first. It also knows whether its entries are still in
// time order (the clock may have been set back), so readers can search it.
class BattLogArray {
public:
    void Append(const TBattLog& entry);
    void Reserve(std::size_t count) { entries_.reserve(count); }
    void Clear();

    const std::vector<TBattLog>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const TBattLog& operator[](std::size_t index) const { return entries_[index]; }
    // True while every entry's time is at least the one before it.
    bool inTimeOrder() const { return inTimeOrder_; }

private:
    std::vector<TBattLog> entries_;
    bool inTimeOrder_ = true;
};

} // namespace zemtrel
