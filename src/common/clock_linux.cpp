/*
 * Reads the real-time clock, converts its seconds to local calendar fields with localtime_r and
 * copies them into SystemTime.
 */
#include "common/clock.h"

#include <ctime>

namespace zemtrel {

SystemTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    SystemTime time;
    // tm counts years from 1900 and months from 0; tm_wday already counts from Sunday as 0, as the
    // calendar code does.
    time.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    time.wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    time.wDay = static_cast<std::uint16_t>(local.tm_mday);
    time.wHour = static_cast<std::uint16_t>(local.tm_hour);
    time.wMinute = static_cast<std::uint16_t>(local.tm_min);
    // A leap second (60) is read as 59 so the calendar conversion never fails.
    time.wSecond = static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    // Nanoseconds 0 to 999,999,999 become milliseconds 0 to 999.
    time.wMilliseconds = static_cast<std::uint16_t>(now.tv_nsec / 1'000'000);
    return time;
}

} // namespace zemtrel
