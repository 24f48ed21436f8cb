#pragma once

#include "common/calendar.h"

#include <cstdint>

namespace zemtrel {

// The years the time dialog's date fields can show.
inline constexpr int kRightEndFirstYear = 1601;
inline constexpr int kRightEndLastYear = 9999;

// value + amount (value - amount), when the result is a calendar date-time: both value and
// record take the result and the answer is true. Otherwise (before 1601, past the calendar's
// last year, or a sum beyond 64 bits) both stay as they were and the answer is false.
bool AddToFileTime(FileTime& value, SystemTime& record, std::int64_t amount);
bool SubtractFromFileTime(FileTime& value, SystemTime& record, std::int64_t amount);

// One scroll step of the graph's right end: one pixel column of time, forward or back.
// A step that would leave the years the date fields show is not taken either, so the
// fields always show the right end the graph uses.
bool ScrollRightEnd(FileTime& value, SystemTime& record, std::int32_t minutePerPixel, bool forward);

} // namespace zemtrel
