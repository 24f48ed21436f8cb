#pragma once

#include "common/calendar.h"

#include <cstdint>
#include <string>

namespace zemtrel {

std::string AcLineStatusText(std::uint8_t acLineStatus);
std::string BatteryFlagText(std::uint8_t batteryFlag);
// Decimal digits, or "Unknown" for 255.
std::string BatteryPercentText(std::uint8_t percent);
// "hh:mm:ss" (hours widen past 99), or "Unknown" for 0xFFFFFFFF.
std::string FormatRemainingTime(std::uint32_t seconds);
// "yyyy-mm-dd hh:mm:ss", status text 1.
std::string DateTimeText(const SystemTime& time);
// "mm-dd hh:mm:ss" of the given instant, status text 6; "Unknown" when it has no date.
std::string EndTimeText(FileTime end);

} // namespace zemtrel
