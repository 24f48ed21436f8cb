/*
 * Append clears the time-order flag once an entry is older than the last one; only Clear sets it
 * again.
 */
#include "power/batt_log.h"

namespace zemtrel {

void BattLogArray::Append(const TBattLog& entry) {
    if (!entries_.empty() && entry.elapsedSeconds < entries_.back().elapsedSeconds) {
        inTimeOrder_ = false;
    }
    entries_.push_back(entry);
}

void BattLogArray::Clear() {
    entries_.clear();
    inTimeOrder_ = true;
}

} // namespace zemtrel
