// The settings file reader: any bytes as Zemtrel.ini. Reading must give usable values,
// and saving what was read must read back the same.
#include "app/settings.h"
#include "common/profile_file.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Sane(const zemtrel::Settings& s) {
    bool ok = (s.IconType01 == 0 || s.IconType01 == 1) && s.minutePerPixel >= 1 &&
              s.minutePerPixel <= 43200 && s.deleteTimer >= 1 && s.movingAvgMax >= 1 &&
              s.movingAvgMax <= 300 && s.movingAvgMaxNew == s.movingAvgMax && s.Width >= 32 &&
              s.Height >= 32 && s.Width <= 32767 && s.Height <= 32767 && s.Left >= -32768 &&
              s.Left <= 32767 && s.Top >= -32768 && s.Top <= 32767 && s.rightEndTime >= 0 &&
              s.rightEndTime <= 4294967295 &&
              !(s.StayInTaskTrayAndHideAtRun && s.StayInTaskTrayAndOpenAtRun) &&
              s.StayInTaskTray == (s.StayInTaskTrayAndHideAtRun || s.StayInTaskTrayAndOpenAtRun);
    // Status-bar codes are kept as read: the bar and its dialog cope with any value.
    for (zemtrel::Color colour : {s.colorBGoff, s.colorBGac, s.colorBGbatt, s.colorBGmix,
                                  s.colorScale1, s.colorScale2, s.colorGraph}) {
        ok = ok && colour <= 0xFFFFFF;
    }
    return ok;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

bool IsSavedKeyLine(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    std::string name = line.substr(0, equals);
    // Blanks and a byte-order mark may surround the name; lower case for the comparison.
    std::string trimmed;
    for (char c : name) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') {
            trimmed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    for (std::string_view key : zemtrel::SettingsSaveOrder()) {
        std::string lower;
        for (char c : key) {
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (trimmed == lower) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zemtrel::ProfileFile file = zemtrel::ProfileFile::Parse(text);
    const std::string written = file.ToText();
    if (zemtrel::ProfileFile::Parse(written).ToText() != written) {
        __builtin_trap();
    }
    const zemtrel::Settings settings = zemtrel::ReadSettings(file);
    if (!Sane(settings)) {
        __builtin_trap();
    }
    zemtrel::StoreSettings(file, settings, settings.Left, settings.Top, settings.Width,
                           settings.Height);
    const std::string saved = file.ToText();
    if (!(zemtrel::ReadSettings(zemtrel::ProfileFile::Parse(saved)) == settings)) {
        __builtin_trap();
    }
    // Nothing of the old file is lost: each old line is still there, unless it held the
    // value of one of the keys a save writes.
    const std::vector<std::string> savedLines = Lines(saved);
    const std::set<std::string> kept(savedLines.begin(), savedLines.end());
    for (const std::string& line : Lines(written)) {
        if (!kept.count(line) && !IsSavedKeyLine(line)) {
            __builtin_trap();
        }
    }
    return 0;
}
