#pragma once

#include <cstdint>
#include <optional>

namespace zemtrel {

// Local wall-clock calendar fields, the way the program has always kept them.
struct SystemTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;

    bool operator==(const SystemTime&) const = default;
};

// 100-nanosecond units since 1601-01-01 00:00 local time (no time-zone shift).
using FileTime = std::int64_t;
// Whole minutes on the same scale.
using MinuteTime = std::int64_t;

inline constexpr FileTime kTicksPerSecond = 10'000'000;
inline constexpr FileTime kTicksPerMinute = 600'000'000;

// Fails (nullopt, errno = EINVAL) for fields that do not form a calendar time
// between 1601 and 30827, as the old conversion did.
std::optional<FileTime> SystemTimeToFileTime(const SystemTime& time);

// Fails for negative values and values past the last representable year.
std::optional<SystemTime> FileTimeToSystemTime(FileTime fileTime);

} // namespace zemtrel
