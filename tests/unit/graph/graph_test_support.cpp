/*
 * Builds the fixtures the graph tests share: local date-times on the FILETIME scale, battery log
 * samples, a fixed-width text measure in place of the window font, and minute-precision stamps for
 * comparing column starts.
 */
#include "unit/graph/graph_test_support.h"
#include "unit/calendar_support.h"

#include <cstdio>
#include <stdexcept>

namespace zemtrel::test {

FileTime At(int year, int month, int day, int hour, int minute, int second) {
    return LocalFileTime(year, month, day, hour, minute, second);
}

TBattLog Sample(FileTime time, int acLineStatus, int percent) {
    TBattLog sample;
    sample.elapsedSeconds = time;
    sample.acLineStatus = static_cast<std::uint8_t>(acLineStatus);
    sample.percentValid = percent != kUnknownPercent;
    // An unknown percent is stored as 0 with percentValid cleared, so -1 never reaches the byte
    // cast.
    sample.leftPercent = static_cast<std::uint8_t>(sample.percentValid ? percent : 0);
    return sample;
}

int SixPixelsPerCharacter(const std::string& utf8) {
    int characters = 0;
    for (const unsigned char byte : utf8) {
        // UTF-8 continuation bytes match 10xxxxxx, so this counts only lead bytes: "14時" is 5
        // bytes but 3 characters, 18 pixels.
        if ((byte & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return 6 * characters;
}

std::string MinuteStamp(FileTime time) {
    const auto date = FileTimeToSystemTime(time);
    if (!date) {
        return "no date";
    }
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date->wYear, date->wMonth,
                  date->wDay, date->wHour, date->wMinute);
    return text;
}

} // namespace zemtrel::test
