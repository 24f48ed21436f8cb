/*
 * Moves a FILETIME and its calendar record together, and changes both only when the new instant
 * converts to a calendar date-time. ScrollRightEnd works on copies of the pair, so a step it
 * rejects, including one that lands past kRightEndLastYear, leaves the caller's pair untouched.
 */
#include "graph/right_end_steps.h"

namespace zemtrel {
namespace {

bool TakeIfCalendar(FileTime& value, SystemTime& record, FileTime result) {
    const auto calendar = FileTimeToSystemTime(result);
    if (!calendar) {
        return false;
    }
    value = result;
    record = *calendar;
    return true;
}

} // namespace

bool AddToFileTime(FileTime& value, SystemTime& record, std::int64_t amount) {
    FileTime result = 0;
    // The overflow builtin rejects a result outside int64 before any calendar conversion is tried.
    if (__builtin_add_overflow(value, amount, &result)) {
        return false;
    }
    return TakeIfCalendar(value, record, result);
}

bool SubtractFromFileTime(FileTime& value, SystemTime& record, std::int64_t amount) {
    FileTime result = 0;
    if (__builtin_sub_overflow(value, amount, &result)) {
        return false;
    }
    return TakeIfCalendar(value, record, result);
}

bool ScrollRightEnd(FileTime& value, SystemTime& record, std::int32_t minutePerPixel,
                    bool forward) {
    // minutePerPixel fits in 32 bits, so the product stays inside int64; a 60-minute column is 60
    // * kTicksPerMinute ticks.
    const std::int64_t amount = std::int64_t{minutePerPixel} * kTicksPerMinute;
    FileTime nextValue = value;
    SystemTime nextRecord = record;
    const bool moved = forward ? AddToFileTime(nextValue, nextRecord, amount)
                               : SubtractFromFileTime(nextValue, nextRecord, amount);
    // The conversion may accept years the date fields cannot show, so the year limit is checked
    // separately.
    if (!moved || nextRecord.wYear > kRightEndLastYear) {
        return false;
    }
    value = nextValue;
    record = nextRecord;
    return true;
}

} // namespace zemtrel
