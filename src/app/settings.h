#pragma once

#include "common/calendar.h"
#include "common/color.h"
#include "common/profile_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zemtrel {

inline constexpr std::string_view kSettingsSection = "Setup";
inline constexpr std::string_view kSettingsFileName = "Zemtrel.ini";

// Every setting of the main window, as kept in Zemtrel.ini. The defaults are those of a
// first start without a file.
struct Settings {
    bool StayInTaskTray = true;
    bool StayInTaskTrayAndHideAtRun = false;
    bool StayInTaskTrayAndOpenAtRun = true;
    bool StayOnTop = false;
    bool ShowXAxis = true;
    bool ShowYAxis = true;
    bool ShowUnknownFactor1 = false;
    bool ShowUnknownFactor2 = false;
    bool CloseByDoubleClick = true;
    bool OpenByDoubleClickAtTaskTray = true;
    bool CloseByDoubleClickAtTaskTray = true;
    bool ShowExitMenuInTaskTray = false;
    std::int32_t IconType01 = 0;
    std::int32_t Left = 16;
    std::int32_t Top = 16;
    std::int32_t Width = 160;
    std::int32_t Height = 120;
    std::int32_t WindowState = 0;
    std::int32_t minutePerPixel = 1;
    bool rightEndIsCurrent = true;
    MinuteTime rightEndTime = 214060320; // 2008-01-01 00:00
    std::int32_t deleteTimer = 43200;
    bool showStatusBar = true;
    Color colorBGoff = 0xFFFFFF;
    Color colorBGac = 0xC8FFC8;
    Color colorBGbatt = 0xC8C8FF;
    Color colorBGmix = 0xC8FFFF;
    Color colorScale1 = 0x00FF00;
    Color colorScale2 = 0x008000;
    Color colorGraph = 0x000000;
    std::array<std::int32_t, 6> statusBarPanelIndex{1, 2, 3, 4, 5, 6};
    std::int32_t movingAvgMax = 180;
    std::int32_t movingAvgMaxNew = 180;
    bool makeEndlessLog = true;

    bool operator==(const Settings&) const = default;
};

// How a key's text becomes a field value.
enum class SettingKind {
    Flag,       // 0 off, anything else on
    Integer,    // signed 32-bit, brought into [minimum, maximum]
    Colour,     // 24-bit 0x00BBGGRR, higher bits dropped
    MinuteTime, // unsigned 32-bit minutes, written as signed 64-bit text
};

// What happens to a value outside [minimum, maximum].
enum class OutOfRange {
    Clamp,            // the nearer bound
    DefaultWhenBelow, // below: the default; above: the maximum
    Default,          // the default
    NonZeroIsOne,     // any non-zero value is 1
};

struct SettingKey {
    std::string_view key;
    SettingKind kind;
    std::int64_t defaultValue;
    std::int64_t minimum;
    std::int64_t maximum;
    OutOfRange outOfRange;
    std::int64_t (*get)(const Settings&);
    void (*set)(Settings&, std::int64_t);
};

// Every key, in the order the start-up reads them.
std::span<const SettingKey> SettingsTable();
// The keys a real close writes, in the order it writes them.
std::span<const std::string_view> SettingsSaveOrder();

// The value a key's field gets from the text read (nullopt: key missing).
std::int64_t SettingValueFromText(const SettingKey& entry, const std::optional<std::string>& text);

// data folder + "/Zemtrel.ini"; the caller builds the path anew for every access.
std::string SettingsFilePath(const std::string& dataFolder);

// Reads every key (missing file or key: the default; a value out of range: its fallback)
// and applies the start-up rules: both at-run switches on turns HideAtRun off;
// StayInTaskTray = HideAtRun or OpenAtRun; movingAvgMaxNew = movingAvgMax.
Settings ReadSettings(const ProfileFile& file);
Settings ReadSettings(ProfileStore& store, const std::string& path);

// The real close: writes the keys of SettingsSaveOrder, with the window's normal
// rectangle given by the caller. StayOnTop and WindowState are not written. Other keys,
// sections and comments of the file are kept.
void StoreSettings(ProfileFile& file, const Settings& settings, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height);
// Returns 0 or the errno of the failure. A file that exists but cannot be read is left
// alone (its error is returned) rather than replaced by one holding only our keys.
int SaveSettings(ProfileStore& store, const std::string& path, const Settings& settings,
                 std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

// The menu switches that write at once.
int WriteStayOnTop(ProfileStore& store, const std::string& path, bool stayOnTop);
// StayInTaskTrayAndHideAtRun, then StayInTaskTrayAndOpenAtRun.
int WriteAtRunSwitches(ProfileStore& store, const std::string& path, bool hideAtRun,
                       bool openAtRun);

} // namespace zemtrel
