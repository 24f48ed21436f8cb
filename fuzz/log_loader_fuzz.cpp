// A whole LOGBatt.csv of any bytes, read in chunks of any size, against a plain
// line-by-line model: the same entries, the same damaged lines, and a trimmed copy that
// drops only lines before the first recent entry and loses no byte of any line after it.
#include "power/battery_log_line.h"
#include "power/log_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Model {
    std::vector<zemtrel::TBattLog> entries;
    std::size_t leftOut = 0;
    std::size_t firstLeftOut = 0;
    std::size_t droppedDamaged = 0;
    std::string trimmed;
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

Model Expect(const std::string& text, zemtrel::FileTime limit) {
    Model model;
    const std::vector<std::string> lines = SplitLines(text);
    std::size_t keep = lines.size() > 1 ? 1 : lines.size();
    bool recentFound = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto entry =
            lines[i].size() > 64 * 1024 ? std::nullopt : zemtrel::ParseBattLogLine(lines[i]);
        if (!entry) {
            ++model.leftOut;
            if (model.firstLeftOut == 0) {
                model.firstLeftOut = i + 1;
            }
            continue;
        }
        model.entries.push_back(*entry);
        if (!recentFound && entry->elapsedSeconds >= limit) {
            recentFound = true;
            keep = i;
            model.droppedDamaged = model.leftOut;
        }
    }
    if (!lines.empty()) {
        model.trimmed = lines[0] + "\r\n";
    }
    for (std::size_t i = keep; i < lines.size(); ++i) {
        model.trimmed += lines[i] + "\r\n";
    }
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // First byte: the chunk size; next two: where the limit falls in 2012.
    const std::size_t chunk = data[0] % 64 + 1;
    const zemtrel::FileTime limit =
        *zemtrel::SystemTimeToFileTime({2012, 1, 0, 1, 0, 0, 0, 0}) +
        static_cast<zemtrel::FileTime>(data[1] << 8 | data[2]) * 8 * zemtrel::kTicksPerMinute;
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
    const Model model = Expect(text, limit);

    zemtrel::BattLogArray log;
    zemtrel::BattLogScan scan(limit, log);
    for (std::size_t at = 0; at < text.size(); at += chunk) {
        // A copy of each chunk, so that keeping a view past its chunk is caught.
        const std::string piece = text.substr(at, chunk);
        scan.Feed(piece);
    }
    scan.Finish();
    if (log.entries() != model.entries || scan.linesLeftOut() != model.leftOut ||
        scan.firstLeftOutLine() != model.firstLeftOut ||
        scan.leftOutBeforeKeep() != model.droppedDamaged) {
        __builtin_trap();
    }

    zemtrel::TrimmedLogCopy copy(scan.keepFrom());
    std::string out;
    // Read as the loader does: on from wherever the copy asks, past the dropped lines.
    for (std::size_t at = 0; at < text.size(); at = copy.NextReadOffset()) {
        const std::string piece = text.substr(at, chunk);
        copy.Feed(piece, out);
    }
    copy.Finish(out);
    if (out != model.trimmed) {
        __builtin_trap();
    }
    // Skipping the rewrite is only right when it would change nothing.
    if (scan.lineCount() > 0 && scan.unchangedByTrim() != (out == text)) {
        __builtin_trap();
    }
    return 0;
}
