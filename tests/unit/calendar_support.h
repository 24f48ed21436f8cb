#pragma once

#include "common/calendar.h"

namespace zemtrel::test {

// Calendar fields of a local date-time, milliseconds 0.
SystemTime LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The same instant on the FILETIME scale; the fields must form a valid time.
FileTime LocalFileTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace zemtrel::test
