/*
 * Converts between calendar fields and counts of 100-nanosecond ticks from 1601-01-01. It uses
 * std::chrono day arithmetic for the date and plain division for the time of day. Both directions
 * accept only years 1601 to 30827 and report other input with nullopt and errno set to EINVAL.
 */
#include "common/calendar.h"

#include <cerrno>
#include <chrono>

namespace zemtrel {
namespace {

using Days = std::chrono::sys_days;
constexpr std::chrono::year_month_day kEpoch{std::chrono::year{1601}, std::chrono::January,
                                             std::chrono::day{1}};
constexpr std::int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
constexpr int kLastYear = 30827;

std::int64_t DaysSinceEpoch(const std::chrono::year_month_day& date) {
    return (Days{date} - Days{kEpoch}).count();
}

} // namespace

std::optional<FileTime> SystemTimeToFileTime(const SystemTime& time) {
    const std::chrono::year_month_day date{std::chrono::year{time.wYear},
                                           std::chrono::month{time.wMonth},
                                           std::chrono::day{time.wDay}};
    // date.ok() rejects month 0 or 13, day 0 and dates such as February 30. wDayOfWeek is neither
    // read nor checked.
    if (time.wYear < 1601 || time.wYear > kLastYear || !date.ok() || time.wHour > 23 ||
        time.wMinute > 59 || time.wSecond > 59 || time.wMilliseconds > 999) {
        errno = EINVAL;
        return std::nullopt;
    }
    const std::int64_t seconds = time.wHour * 3600LL + time.wMinute * 60LL + time.wSecond;
    // Example: 1601-01-02 01:00:00.000 is 1 day × 864,000,000,000 plus 3600 seconds × 10,000,000,
    // which gives 900,000,000,000.
    return DaysSinceEpoch(date) * kTicksPerDay + seconds * kTicksPerSecond +
           time.wMilliseconds * 10'000LL;
}

std::optional<SystemTime> FileTimeToSystemTime(FileTime fileTime) {
    // The first tick of year 30828 is computed once and serves as the exclusive upper bound.
    static const std::int64_t kEnd = DaysSinceEpoch({std::chrono::year{kLastYear + 1},
                                                     std::chrono::January, std::chrono::day{1}}) *
                                     kTicksPerDay;
    if (fileTime < 0 || fileTime >= kEnd) {
        errno = EINVAL;
        return std::nullopt;
    }
    const std::int64_t days = fileTime / kTicksPerDay;
    const std::int64_t rest = fileTime % kTicksPerDay;
    const Days day = Days{kEpoch} + std::chrono::days{days};
    const std::chrono::year_month_day date{day};
    const std::chrono::weekday weekday{day};

    SystemTime result;
    result.wYear = static_cast<std::uint16_t>(static_cast<int>(date.year()));
    result.wMonth = static_cast<std::uint16_t>(static_cast<unsigned>(date.month()));
    result.wDay = static_cast<std::uint16_t>(static_cast<unsigned>(date.day()));
    result.wDayOfWeek = static_cast<std::uint16_t>(weekday.c_encoding());
    // Ticks below a millisecond are dropped. For 900,000,000,000 the rest is 36,000,000,000, so
    // millis is 3,600,000 and wHour is 1.
    const std::int64_t millis = rest / 10'000;
    result.wHour = static_cast<std::uint16_t>(millis / 3'600'000);
    result.wMinute = static_cast<std::uint16_t>(millis / 60'000 % 60);
    result.wSecond = static_cast<std::uint16_t>(millis / 1000 % 60);
    result.wMilliseconds = static_cast<std::uint16_t>(millis % 1000);
    return result;
}

} // namespace zemtrel
