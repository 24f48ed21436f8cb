#pragma once

#include "common/calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace zemtrel {

inline constexpr std::string_view kBattLogFileName = "LOGBatt.csv";
inline constexpr std::string_view kEndlessLogFileName = "LOG.csv";
inline constexpr std::string_view kTempLogFileName = "LOGtemp.csv";

// A failed file operation: the file's full path and the errno (shown with GetErrorText).
struct FileError {
    std::string path;
    int error = 0;

    bool operator==(const FileError&) const = default;
};

// folder + "/" + name.
std::string LogFilePath(const std::string& folder, std::string_view name);

// Appends the text (the caller supplies the line end) under an exclusive lock held for
// this append only. A missing file is created with the header line; an existing one,
// even an empty one, is never truncated. When the file's last line lacks its line end
// (a write cut short), the text starts on a fresh line. A failed write leaves the file
// as it was.
std::optional<FileError> AppendTextToFile(const std::string& path, std::string_view text);

struct BattLogAppend {
    std::string LastLogLine;        // built even when the append fails
    std::optional<FileError> error; // the first append that failed
    bool battLogWritten = false;    // LOGBatt.csv, the graph's log, took the line
};

// Builds the sample line and appends it to LOGBatt.csv in the folder and, when
// makeEndlessLog is on and LOGBatt.csv took the line, to LOG.csv.
BattLogAppend AddBatteryLogToCsv(const std::string& folder, const SystemTime& time,
                                 std::string_view acLineStatus, std::string_view batteryFlag,
                                 std::string_view batteryLifePercent,
                                 std::string_view batteryLifeTime, bool makeEndlessLog);

} // namespace zemtrel
