#pragma once

#include "power/batt_log.h"
#include "power/log_writer.h"

#include <cstddef>
#include <optional>
#include <string>

namespace zemtrel {

struct LogReadReport {
    std::size_t linesLeftOut = 0;     // damaged lines, not in the array
    std::size_t firstLeftOutLine = 0; // 1-based line number in the file; 0 when none
    std::optional<FileError> error;   // the file could not be opened or read
};

// Reads any battery log (LOGBatt.csv, LOG.csv or a copy) into out, cleared first. The
// first line is the header; damaged lines are left out and counted. The file is only
// read: never locked, trimmed or created. A missing file is an error here, since the
// caller named it. After a read error out keeps the entries read so far.
LogReadReport LoadBattLogReadOnly(const std::string& path, BattLogArray& out);

} // namespace zemtrel
