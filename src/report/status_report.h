#pragma once

#include "common/calendar.h"
#include "power/power_source.h"

#include <array>
#include <string>
#include <string_view>

namespace zemtrel {

// Names of the six status texts, in their order: date, ac, flag, percent, remaining, end.
inline constexpr std::array<std::string_view, 6> kStatusTextNames{"date",    "ac",        "flag",
                                                                  "percent", "remaining", "end"};

struct StatusSample {
    PowerQuery query;                 // !query.ok: the texts are empty
    std::array<std::string, 6> texts; // as the status bar shows them
};

// One sample taken as the window takes it, at the given local time (milliseconds
// dropped, as the window's clock does).
StatusSample TakeStatusSample(PowerSource& source, SystemTime now);

// "name: value" lines, one per status text.
std::string StatusTextLines(const std::array<std::string, 6>& texts);
// The battery log's line for the sample, with CR LF as in the log.
std::string StatusCsvLine(SystemTime now, const std::array<std::string, 6>& texts);

} // namespace zemtrel
