/*
 * Test helpers that build local calendar fields and turn them into FILETIME ticks. They throw
 * instead of returning an empty result, so tests can use the value directly.
 */
#include "unit/calendar_support.h"

#include <stdexcept>

namespace zemtrel::test {

SystemTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
    SystemTime time;
    time.wYear = static_cast<std::uint16_t>(year);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wDay = static_cast<std::uint16_t>(day);
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    time.wSecond = static_cast<std::uint16_t>(second);
    return time;
}

FileTime LocalFileTime(int year, int month, int day, int hour, int minute, int second) {
    const auto fileTime = SystemTimeToFileTime(LocalTime(year, month, day, hour, minute, second));
    // An empty result means the fields do not form a valid calendar time, for example an
    // impossible day or a year outside the accepted range.
    if (!fileTime) {
        throw std::invalid_argument("not a calendar time");
    }
    return *fileTime;
}

} // namespace zemtrel::test
