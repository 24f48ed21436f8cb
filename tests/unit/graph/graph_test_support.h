#pragma once

#include "common/calendar.h"
#include "power/batt_log.h"

#include <string>

namespace zemtrel::test {

// A local date-time on the FILETIME scale; the fields must form a valid time.
FileTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

inline constexpr int kUnknownPercent = -1;

// One log sample; percent kUnknownPercent stands for "Unknown".
TBattLog Sample(FileTime time, int acLineStatus, int percent);

// A stand-in for the window font: 6 pixels per character (code point, not byte).
int SixPixelsPerCharacter(const std::string& utf8);

// "2012-03-01 00:20" for the start of a column.
std::string MinuteStamp(FileTime time);

} // namespace zemtrel::test
