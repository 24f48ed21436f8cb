/*
 * Builds the battery sample line and appends it, with CR LF, to the graph's log and optionally to
 * the endless log in one folder.
 */
#include "power/log_writer.h"

#include "power/battery_log_line.h"

namespace zemtrel {

std::string LogFilePath(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

BattLogAppend AddBatteryLogToCsv(const std::string& folder, const SystemTime& time,
                                 std::string_view acLineStatus, std::string_view batteryFlag,
                                 std::string_view batteryLifePercent,
                                 std::string_view batteryLifeTime, bool makeEndlessLog) {
    BattLogAppend result;
    result.LastLogLine =
        MakeBattLogLine(time, acLineStatus, batteryFlag, batteryLifePercent, batteryLifeTime);
    const std::string text = result.LastLogLine + "\r\n";
    result.error = AppendTextToFile(LogFilePath(folder, kBattLogFileName), text);
    // Taken before the second append, so a failed LOG.csv write still reports LOGBatt.csv as
    // written; LOG.csv is tried only after LOGBatt.csv succeeded.
    result.battLogWritten = !result.error;
    if (!result.error && makeEndlessLog) {
        result.error = AppendTextToFile(LogFilePath(folder, kEndlessLogFileName), text);
    }
    return result;
}

} // namespace zemtrel
