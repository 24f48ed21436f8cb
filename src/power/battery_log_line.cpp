#include "power/battery_log_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace zemtrel {
namespace {

template <typename Number> std::optional<Number> ParseDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

unsigned TwoDigits(const char* text) {
    return static_cast<unsigned>(text[0] - '0') * 10u + static_cast<unsigned>(text[1] - '0');
}

// The shape the writer always uses ("2012-03-04", "05:06:00"), read directly; nullopt for
// anything else.
std::optional<std::array<std::uint16_t, 3>> WriterShape(std::string_view text, char separator,
                                                        std::size_t firstWidth) {
    if (text.size() != firstWidth + 6 || text[firstWidth] != separator ||
        text[firstWidth + 3] != separator) {
        return std::nullopt;
    }
    bool digits = true;
    unsigned first = 0;
    for (std::size_t i = 0; i < firstWidth; ++i) {
        digits = digits && IsDigit(text[i]);
        first = first * 10u + static_cast<unsigned>(text[i] - '0');
    }
    const char* rest = text.data() + firstWidth + 1;
    if (!digits || !IsDigit(rest[0]) || !IsDigit(rest[1]) || !IsDigit(rest[3]) ||
        !IsDigit(rest[4])) {
        return std::nullopt;
    }
    return std::array<std::uint16_t, 3>{static_cast<std::uint16_t>(first),
                                        static_cast<std::uint16_t>(TwoDigits(rest)),
                                        static_cast<std::uint16_t>(TwoDigits(rest + 3))};
}

// Midnight of the date, or nullopt when it is no calendar date. A log holds 1440 lines
// a day, so the last day is remembered.
std::optional<FileTime> DayStart(const std::array<std::uint16_t, 3>& date) {
    thread_local std::array<std::uint16_t, 3> lastDate{};
    thread_local std::optional<FileTime> lastStart;
    if (date != lastDate) {
        SystemTime day;
        day.wYear = date[0];
        day.wMonth = date[1];
        day.wDay = date[2];
        lastStart = SystemTimeToFileTime(day);
        lastDate = date;
    }
    return lastStart;
}

} // namespace

std::string RemoveSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != ' '; });
    return result;
}

std::optional<std::array<std::uint16_t, 3>> SplitThreeNumbers(std::string_view text,
                                                              char separator) {
    const std::size_t first = text.find(separator);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = text.find(separator, first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto a = ParseDecimal<std::uint16_t>(text.substr(0, first));
    const auto b = ParseDecimal<std::uint16_t>(text.substr(first + 1, second - first - 1));
    const auto c = ParseDecimal<std::uint16_t>(text.substr(second + 1));
    if (!a || !b || !c) {
        return std::nullopt;
    }
    return std::array<std::uint16_t, 3>{*a, *b, *c};
}

std::optional<TBattLog> ParseBattLogLine(std::string_view line) {
    // One pass finds the first five fields (the sixth and later are never looked at) and
    // notes which of them hold spaces. Removing spaces never moves a comma, so only the
    // rare line with spaces in a field that matters is copied without them.
    std::array<std::string_view, 5> fields;
    std::optional<std::array<std::uint16_t, 3>> date;
    std::optional<std::array<std::uint16_t, 3>> time;
    std::size_t count = 0;
    std::size_t start = 0;
    // The stamp as the writer makes it needs no search: its 20 bytes are digits and
    // separators only.
    if (line.size() >= 20 && line[10] == ',' && line[19] == ',') {
        date = WriterShape(line.substr(0, 10), '-', 4);
        time = WriterShape(line.substr(11, 8), ':', 2);
        if (date && time) {
            fields[0] = line.substr(0, 10);
            fields[1] = line.substr(11, 8);
            count = 2;
            start = 20;
        }
    }
    unsigned spaced = 0;
    for (std::size_t i = start; i < line.size() && count < fields.size(); ++i) {
        if (line[i] == ',') {
            fields[count++] = line.substr(start, i - start);
            start = i + 1;
        } else if (line[i] == ' ') {
            spaced |= 1u << count;
        }
    }
    if (count == fields.size() - 1) {
        fields[count++] = line.substr(start);
    }
    if (count < fields.size()) {
        return std::nullopt;
    }
    // The battery flag (field 4) is not read, so its spaces ("No system battery") do not
    // matter.
    if ((spaced & ~(1u << 3)) != 0) {
        return ParseBattLogLine(RemoveSpaces(line));
    }
    if (!date || !time) {
        date = SplitThreeNumbers(fields[0], '-');
        time = SplitThreeNumbers(fields[1], ':');
        if (!date || !time) {
            return std::nullopt;
        }
    }
    const auto midnight = DayStart(*date);
    const auto [hour, minute, second] = *time;
    if (!midnight || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const FileTime fileTime =
        *midnight + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;

    TBattLog entry;
    entry.elapsedSeconds = fileTime;
    entry.acLineStatus = fields[2] == "AC" ? 1 : fields[2] == "Battery" ? 0 : 255;
    if (fields[4] == "Unknown") {
        entry.leftPercent = 0;
        entry.percentValid = false;
    } else {
        // A value past 255 cannot come from the writer; cutting it to 8 bits would draw a
        // wrong charge, so the line counts as damaged instead.
        const auto percent = ParseDecimal<unsigned>(fields[4]);
        if (!percent || *percent > 255) {
            return std::nullopt;
        }
        entry.leftPercent = static_cast<std::uint8_t>(*percent);
        entry.percentValid = true;
    }
    return entry;
}

std::string MakeBattLogLine(const SystemTime& time, std::string_view acLineStatus,
                            std::string_view batteryFlag, std::string_view batteryLifePercent,
                            std::string_view batteryLifeTime) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%4.4d-%2.2d-%2.2d,%2.2d:%2.2d:%2.2d", time.wYear,
                  time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
    std::string line = stamp;
    for (const std::string_view text :
         {acLineStatus, batteryFlag, batteryLifePercent, batteryLifeTime}) {
        line += ',';
        line += text;
    }
    return line;
}

} // namespace zemtrel
