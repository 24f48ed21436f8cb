#pragma once

#include "common/calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemtrel {

inline constexpr std::string_view kReportUsage =
    "usage: zemtrel-report status [--format text|csv] [--power-supply-root DIR]\n"
    "       zemtrel-report graph --output FILE.png [--log FILE] [--size WxH]\n"
    "                            [--minutes-per-pixel N] [--right-end now|\"YYYY-MM-DD HH:MM\"]\n"
    "       zemtrel-report --help\n";

// Exit codes of zemtrel-report.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the power status could not be read
inline constexpr int kExitBadOptions = 2;
inline constexpr int kExitUnreadableLog = 3;
inline constexpr int kExitUnwritableOutput = 4;

// Largest plot side and area: enough for years at one pixel per hour, small enough that a
// typing slip cannot ask for gigabytes.
inline constexpr int kMaximumPlotSide = 16384;
inline constexpr long long kMaximumPlotArea = 64LL * 1024 * 1024;

enum class ReportCommand { Help, Status, Graph };
enum class StatusFormat { Text, Csv };

struct PlotSize {
    int width = 0;
    int height = 0;
    bool operator==(const PlotSize&) const = default;
};

struct RightEndChoice {
    bool isCurrent = true;
    MinuteTime time = 0; // when not current
    bool operator==(const RightEndChoice&) const = default;
};

// What the command line asks for; unset fields fall back to the user's settings.
struct ReportOptions {
    ReportCommand command = ReportCommand::Help;
    // status
    StatusFormat format = StatusFormat::Text;
    std::optional<std::string> powerSupplyRoot;
    // graph
    std::string output;
    std::optional<std::string> log;
    std::optional<PlotSize> size;
    std::optional<std::int32_t> minutesPerPixel;
    std::optional<RightEndChoice> rightEnd;
};

struct ParsedReportArguments {
    std::optional<ReportOptions> options;
    std::string error; // one line, when options is empty
};

// The arguments after the program name. Options take their value as the next argument or
// after "=".
ParsedReportArguments ParseReportArguments(const std::vector<std::string>& arguments);

// "WxH" with both sides in 1..kMaximumPlotSide and the area at most kMaximumPlotArea.
std::optional<PlotSize> ParsePlotSize(std::string_view text);
// "YYYY-MM-DD HH:MM" of a real calendar minute, as minutes on the FILETIME scale.
std::optional<MinuteTime> ParseRightEndTime(std::string_view text);

} // namespace zemtrel
