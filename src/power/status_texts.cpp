/*
 * Turns the fields of a power-status sample, and times, into the display strings of the status
 * texts, with "Unknown" for each field's unknown marker and "Undefine: n" for values outside the
 * known set.
 */
#include "power/status_texts.h"

#include "power/power_status.h"

#include <cstdio>

namespace zemtrel {

std::string AcLineStatusText(std::uint8_t acLineStatus) {
    switch (acLineStatus) {
    case 0:
        return "Battery";
    case 1:
        return "AC";
    case 255:
        return "Unknown";
    default:
        return "Undefine: " + std::to_string(acLineStatus);
    }
}

std::string BatteryFlagText(std::uint8_t batteryFlag) {
    if (batteryFlag == 255) {
        return "Unknown";
    }
    static constexpr struct {
        std::uint8_t bit;
        const char* name;
    } kNames[] = {
        {1, "High"}, {2, "Low"}, {4, "Critical"}, {8, "Charging"}, {128, "No system battery"}};
    std::string text;
    // Names join in table order with "-", so flag 9 gives "High-Charging"; bits outside the table,
    // such as 16, are ignored once any named bit is set.
    for (const auto& [bit, name] : kNames) {
        if (batteryFlag & bit) {
            if (!text.empty()) {
                text += "-";
            }
            text += name;
        }
    }
    if (text.empty()) {
        // Reached only when no named bit is set: 0 reads Normal, and 48 reads "Undefine: 48".
        text = batteryFlag == 0 ? "Normal" : "Undefine: " + std::to_string(batteryFlag);
    }
    return text;
}

std::string BatteryPercentText(std::uint8_t percent) {
    return percent == 255 ? "Unknown" : std::to_string(percent);
}

std::string FormatRemainingTime(std::uint32_t seconds) {
    if (seconds == kUnknownLifeTime) {
        return "Unknown";
    }
    char text[32];
    // Hours do not wrap at 24, so 90061 seconds gives 25:01:01.
    std::snprintf(text, sizeof text, "%2.2u:%2.2u:%2.2u", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

std::string DateTimeText(const SystemTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%4.4d-%2.2d-%2.2d %2.2d:%2.2d:%2.2d", time.wYear, time.wMonth,
                  time.wDay, time.wHour, time.wMinute, time.wSecond);
    return text;
}

std::string EndTimeText(FileTime end) {
    const auto time = FileTimeToSystemTime(end);
    if (!time) {
        return "Unknown";
    }
    char text[40];
    std::snprintf(text, sizeof text, "%2.2d-%2.2d %2.2d:%2.2d:%2.2d", time->wMonth, time->wDay,
                  time->wHour, time->wMinute, time->wSecond);
    return text;
}

} // namespace zemtrel
