// One log line of any bytes against the parse written out step by step: a damaged line
// gives nothing, never a crash, and whatever parses survives being written and read again.
#include "power/battery_log_line.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A plain restatement of the parse: all spaces are removed, the text is split at every comma, and
// at least five fields are needed. A line with no comma gives one field and is rejected.
std::optional<zemtrel::TBattLog> Reference(const std::string& line) {
    const std::string text = zemtrel::RemoveSpaces(line);
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() < 5) {
        return std::nullopt;
    }
    const auto date = zemtrel::SplitThreeNumbers(fields[0], '-');
    const auto time = zemtrel::SplitThreeNumbers(fields[1], ':');
    if (!date || !time) {
        return std::nullopt;
    }
    // The day-of-week slot is 0; a date or time that cannot be converted gives no entry.
    const auto fileTime = zemtrel::SystemTimeToFileTime(
        {(*date)[0], (*date)[1], 0, (*date)[2], (*time)[0], (*time)[1], (*time)[2], 0});
    if (!fileTime) {
        return std::nullopt;
    }
    zemtrel::TBattLog entry;
    entry.elapsedSeconds = *fileTime;
    // Power text other than AC or Battery is kept as 255 instead of rejecting the line; field 3 is
    // never read.
    entry.acLineStatus = fields[2] == "AC" ? 1 : fields[2] == "Battery" ? 0 : 255;
    // Unknown leaves percentValid at its default. Any other text must be a whole decimal from 0 to
    // 255 with nothing after it: "100" gives 100, while "1x" or "256" rejects the line.
    if (fields[4] != "Unknown") {
        unsigned percent = 0;
        const char* end = fields[4].data() + fields[4].size();
        const auto [stop, error] = std::from_chars(fields[4].data(), end, percent);
        if (fields[4].empty() || error != std::errc{} || stop != end || percent > 255) {
            return std::nullopt;
        }
        entry.leftPercent = static_cast<std::uint8_t>(percent);
        entry.percentValid = true;
    }
    return entry;
}

// The inverse of the reference's power mapping: 255 is written as Unknown, which parses back to
// 255.
const char* AcText(std::uint8_t status) {
    return status == 1 ? "AC" : status == 0 ? "Battery" : "Unknown";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto entry = zemtrel::ParseBattLogLine(line);
    // Since spaces are removed before splitting, two trailing spaces must not change the result.
    if (entry != Reference(line) || zemtrel::ParseBattLogLine(line + "  ") != entry) {
        __builtin_trap();
    }
    if (!entry) {
        return 0;
    }
    const auto time = zemtrel::FileTimeToSystemTime(entry->elapsedSeconds);
    if (!time) {
        __builtin_trap();
    }
    const std::string percent =
        entry->percentValid ? std::to_string(entry->leftPercent) : std::string("Unknown");
    // The battery text and remaining time are fixed, so the entry must come back the same whatever
    // those fields held in the input.
    const std::string again =
        zemtrel::MakeBattLogLine(*time, AcText(entry->acLineStatus), "High", percent, "Unknown");
    if (zemtrel::ParseBattLogLine(again) != entry) {
        __builtin_trap();
    }
    return 0;
}
