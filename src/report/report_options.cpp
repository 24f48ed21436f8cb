/*
 * Turns the report's command-line words into a ReportOptions. The first word picks the command.
 * Each later word must be an option of that command, which takes its value after "=" or from the
 * next word. Each value is checked as it is read. The first problem stops parsing with a one-line
 * error, and a help option anywhere ends parsing at once. The number, size and time parsers share
 * WholeNumber, which accepts plain decimal digits only.
 */
#include "report/report_options.h"

#include "graph/time_dialog_choices.h"

#include <algorithm>
#include <charconv>

namespace zemtrel {
namespace {

// The leading digit is required because from_chars accepts a minus sign; trailing text and values
// beyond long long's range are refused too, so "12a" and "-5" both fail.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Exactly `digits` decimal digits.
std::optional<std::uint16_t> Digits(std::string_view text, std::size_t digits) {
    if (text.size() != digits) {
        return std::nullopt;
    }
    const auto value = WholeNumber(text);
    if (!value) {
        return std::nullopt;
    }
    // Callers pass 2 or 4 digits, so the value always fits in uint16_t.
    return static_cast<std::uint16_t>(*value);
}

std::optional<std::int32_t> ParseMinutesPerPixel(std::string_view text) {
    const auto value = WholeNumber(text);
    if (!value) {
        return std::nullopt;
    }
    const auto choices = MinutePerPixelChoices();
    const bool offered =
        std::any_of(choices.begin(), choices.end(),
                    [&](const TimeDialogChoice& c) { return c.minutes == *value; });
    if (!offered) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::string MinutesPerPixelList() {
    std::string list;
    for (const TimeDialogChoice& choice : MinutePerPixelChoices()) {
        list += (list.empty() ? "" : ", ") + std::to_string(choice.minutes);
    }
    return list;
}

ParsedReportArguments Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

std::optional<PlotSize> ParsePlotSize(std::string_view text) {
    // The first x splits the sides: "800x600" gives 800 and 600, while "800X600" and " 800x600"
    // fail.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber(text.substr(0, x));
    const auto height = WholeNumber(text.substr(x + 1));
    // The area is checked on long long products, so 16384x16384 is refused although each side is
    // allowed, while 8192x8192, exactly kMaximumPlotArea, passes.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaximumPlotSide ||
        *height > kMaximumPlotSide || *width * *height > kMaximumPlotArea) {
        return std::nullopt;
    }
    return PlotSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<MinuteTime> ParseRightEndTime(std::string_view text) {
    // YYYY-MM-DD HH:MM
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4), 4);
    const auto month = Digits(text.substr(5, 2), 2);
    const auto day = Digits(text.substr(8, 2), 2);
    const auto hour = Digits(text.substr(11, 2), 2);
    const auto minute = Digits(text.substr(14, 2), 2);
    if (!year || !month || !day || !hour || !minute) {
        return std::nullopt;
    }
    SystemTime time;
    time.wYear = *year;
    time.wMonth = *month;
    time.wDay = *day;
    time.wHour = *hour;
    time.wMinute = *minute;
    // A time that SystemTimeToFileTime cannot convert is refused.
    const auto fileTime = SystemTimeToFileTime(time);
    if (!fileTime) {
        return std::nullopt;
    }
    // Dividing by kTicksPerMinute turns FILETIME ticks into whole minutes, the unit
    // RightEndChoice::time holds.
    return *fileTime / kTicksPerMinute;
}

ParsedReportArguments ParseReportArguments(const std::vector<std::string>& arguments) {
    ReportOptions options;
    // An empty list is an error, not a request for help.
    if (arguments.empty()) {
        return Fail("no command given");
    }
    const std::string& command = arguments.front();
    // Options keep their default command, Help, so this returns help without reading further
    // words.
    if (command == "--help" || command == "-h" || command == "help") {
        return {options, {}};
    }
    if (command == "status") {
        options.command = ReportCommand::Status;
    } else if (command == "graph") {
        options.command = ReportCommand::Graph;
    } else {
        return Fail("unknown command '" + command + "'");
    }
    // The command decides which option names are known, so --size after status is an unknown
    // option.
    const bool graph = options.command == ReportCommand::Graph;

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        // Help ends parsing at once, so "graph --help --bogus" prints help instead of an error.
        if (name == "--help" || name == "-h") {
            options.command = ReportCommand::Help;
            return {options, {}};
        }
        std::optional<std::string> value;
        // Only words starting with "--" split at the first "=": "--size=800x600" gives name --size
        // and value 800x600, and "--log=" gives an empty value, which --log refuses.
        if (const std::size_t equals = name.find('=');
            name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // The next word is consumed only when no "=" value was given; advancing i makes the loop
        // skip it, and the word is taken as it stands even if it starts with "--".
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (value) {
                return value;
            }
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            return arguments[++i];
        };
        const bool known = graph ? (name == "--output" || name == "--log" || name == "--size" ||
                                    name == "--minutes-per-pixel" || name == "--right-end")
                                 : (name == "--format" || name == "--power-supply-root");
        // Names are checked before any value is taken, so a stray word fails here instead of being
        // read as a value.
        if (!known) {
            return Fail("unknown option '" + name + "' for " + command);
        }
        const auto text = takeValue();
        if (!text) {
            return Fail("option " + name + " needs a value");
        }
        // A repeated option overwrites its earlier value.
        if (name == "--format") {
            if (*text == "text") {
                options.format = StatusFormat::Text;
            } else if (*text == "csv") {
                options.format = StatusFormat::Csv;
            } else {
                return Fail("--format must be text or csv, not '" + *text + "'");
            }
        } else if (name == "--power-supply-root") {
            options.powerSupplyRoot = *text;
        } else if (name == "--output") {
            if (text->empty()) {
                return Fail("--output needs a file name");
            }
            options.output = *text;
        } else if (name == "--log") {
            if (text->empty()) {
                return Fail("--log needs a file name");
            }
            options.log = *text;
        } else if (name == "--size") {
            options.size = ParsePlotSize(*text);
            if (!options.size) {
                return Fail("--size must be WxH, each side 1.." + std::to_string(kMaximumPlotSide) +
                            ", not '" + *text + "'");
            }
        } else if (name == "--minutes-per-pixel") {
            options.minutesPerPixel = ParseMinutesPerPixel(*text);
            if (!options.minutesPerPixel) {
                return Fail("--minutes-per-pixel must be one of " + MinutesPerPixelList() +
                            ", not '" + *text + "'");
            }
        } else if (name == "--right-end") {
            if (*text == "now") {
                options.rightEnd = RightEndChoice{true, 0};
            } else if (const auto time = ParseRightEndTime(*text)) {
                options.rightEnd = RightEndChoice{false, *time};
            } else {
                return Fail("--right-end must be now or \"YYYY-MM-DD HH:MM\", not '" + *text + "'");
            }
        }
    }
    // --output is checked only after all words are read, so it may appear anywhere after the
    // command.
    if (graph && options.output.empty()) {
        return Fail("graph needs --output FILE.png");
    }
    return {options, {}};
}

} // namespace zemtrel
