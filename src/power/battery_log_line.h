#pragma once

#include "common/calendar.h"
#include "power/batt_log.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemtrel {

// The first line of a newly created log; the names keep the space after each comma.
inline constexpr std::string_view kBattLogHeader =
    "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime";

// The text without any U+0020.
std::string RemoveSpaces(std::string_view text);

// "a<sep>b<sep>c" as three decimal numbers that fit a calendar field. Empty parts,
// signs, other characters and values above 65535 give nullopt.
std::optional<std::array<std::uint16_t, 3>> SplitThreeNumbers(std::string_view text,
                                                              char separator);

// One sample line (without its line end) into an entry; nullopt for a damaged line:
// fewer than five fields, a date or time that is not three numbers, a percent that is
// neither "Unknown" nor 0..255, or a date or time that is no real calendar time.
std::optional<TBattLog> ParseBattLogLine(std::string_view line);

// "yyyy-mm-dd,hh:mm:ss,<AC>,<flag>,<percent>,<time>" from the tick's local time and
// status texts 2 to 5, without the line end.
std::string MakeBattLogLine(const SystemTime& time, std::string_view acLineStatus,
                            std::string_view batteryFlag, std::string_view batteryLifePercent,
                            std::string_view batteryLifeTime);

} // namespace zemtrel
