#include "app/settings.h"

#include <algorithm>
#include <limits>

namespace zemtrel {
namespace {

template <auto Member> constexpr std::int64_t Get(const Settings& settings) {
    return static_cast<std::int64_t>(settings.*Member);
}

template <auto Member> constexpr void Set(Settings& settings, std::int64_t value) {
    using Field = std::remove_cvref_t<decltype(settings.*Member)>;
    settings.*Member = static_cast<Field>(value);
}

template <std::size_t Panel> constexpr std::int64_t GetPanel(const Settings& settings) {
    return settings.statusBarPanelIndex[Panel];
}

template <std::size_t Panel> constexpr void SetPanel(Settings& settings, std::int64_t value) {
    settings.statusBarPanelIndex[Panel] = static_cast<std::int32_t>(value);
}

// The dialog changes only the new length, which is what a close saves; the running
// sampler keeps the length it started with.
constexpr std::int64_t GetMovingAverage(const Settings& settings) {
    return settings.movingAvgMaxNew;
}

constexpr void SetMovingAverage(Settings& settings, std::int64_t value) {
    settings.movingAvgMax = static_cast<std::int32_t>(value);
    settings.movingAvgMaxNew = static_cast<std::int32_t>(value);
}

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

template <auto Member> constexpr SettingKey Flag(std::string_view key, bool defaultValue) {
    return {key, SettingKind::Flag,        defaultValue, 0,
            1,   OutOfRange::NonZeroIsOne, &Get<Member>, &Set<Member>};
}

template <auto Member> constexpr SettingKey Colour(std::string_view key, Color defaultValue) {
    return {key,      SettingKind::Colour, defaultValue, 0,
            0xFFFFFF, OutOfRange::Clamp,   &Get<Member>, &Set<Member>};
}

template <std::size_t Panel> constexpr SettingKey PanelKey(std::string_view key) {
    // Kept as read: the status bar leaves a panel with an unknown code as it was, and
    // the status-bar dialog selects nothing for it.
    return {key,
            SettingKind::Integer,
            static_cast<std::int64_t>(Panel + 1),
            kInt32Min,
            kInt32Max,
            OutOfRange::Clamp,
            &GetPanel<Panel>,
            &SetPanel<Panel>};
}

// X11 coordinates and sizes are 16-bit; anything beyond is a damaged file, and the
// bounds keep Left + Width far from overflow.
constexpr std::int64_t kCoordinateLimit = 32767;
// 30 days per column, the coarsest scale the program has ever offered. It keeps
// minutePerPixel x 600,000,000 x the graph width well inside 64 bits.
constexpr std::int64_t kMaximumMinutePerPixel = 43200;

constexpr SettingKey kTable[] = {
    Flag<&Settings::StayInTaskTray>("StayInTaskTray", true),
    Flag<&Settings::StayInTaskTrayAndHideAtRun>("StayInTaskTrayAndHideAtRun", false),
    Flag<&Settings::StayInTaskTrayAndOpenAtRun>("StayInTaskTrayAndOpenAtRun", true),
    Flag<&Settings::StayOnTop>("StayOnTop", false),
    Flag<&Settings::ShowXAxis>("ShowXAxis", true),
    Flag<&Settings::ShowYAxis>("ShowYAxis", true),
    Flag<&Settings::ShowUnknownFactor1>("ShowUnknownFactor1", false),
    Flag<&Settings::ShowUnknownFactor2>("ShowUnknownFactor2", false),
    Flag<&Settings::CloseByDoubleClick>("CloseByDoubleClick", true),
    Flag<&Settings::OpenByDoubleClickAtTaskTray>("OpenByDoubleClickAtTaskTray", true),
    Flag<&Settings::CloseByDoubleClickAtTaskTray>("CloseByDoubleClickAtTaskTray", true),
    Flag<&Settings::ShowExitMenuInTaskTray>("ShowExitMenuInTaskTray", false),
    // The icon dialog shows any non-zero style as style 1.
    {"IconType01", SettingKind::Integer, 0, 0, 1, OutOfRange::NonZeroIsOne,
     &Get<&Settings::IconType01>, &Set<&Settings::IconType01>},
    // Negative positions are windows on monitors left of or above the primary one.
    {"Left", SettingKind::Integer, 16, -kCoordinateLimit - 1, kCoordinateLimit, OutOfRange::Clamp,
     &Get<&Settings::Left>, &Set<&Settings::Left>},
    {"Top", SettingKind::Integer, 16, -kCoordinateLimit - 1, kCoordinateLimit, OutOfRange::Clamp,
     &Get<&Settings::Top>, &Set<&Settings::Top>},
    // 32 is the window's minimum size.
    {"Width", SettingKind::Integer, 160, 32, kCoordinateLimit, OutOfRange::Clamp,
     &Get<&Settings::Width>, &Set<&Settings::Width>},
    {"Height", SettingKind::Integer, 120, 32, kCoordinateLimit, OutOfRange::Clamp,
     &Get<&Settings::Height>, &Set<&Settings::Height>},
    // Only 2 means anything; the value is never written back.
    {"WindowState", SettingKind::Integer, 0, kInt32Min, kInt32Max, OutOfRange::Clamp,
     &Get<&Settings::WindowState>, &Set<&Settings::WindowState>},
    // 0 or less would divide by zero or run the graph backwards.
    {"minutePerPixel", SettingKind::Integer, 1, 1, kMaximumMinutePerPixel,
     OutOfRange::DefaultWhenBelow, &Get<&Settings::minutePerPixel>,
     &Set<&Settings::minutePerPixel>},
    Flag<&Settings::rightEndIsCurrent>("rightEndIsCurrent", true),
    {"rightEndTime", SettingKind::MinuteTime, 214060320, 0, 0xFFFFFFFF, OutOfRange::Clamp,
     &Get<&Settings::rightEndTime>, &Set<&Settings::rightEndTime>},
    // 0 or less would trim the whole log; any positive retention is kept.
    {"deleteTimer", SettingKind::Integer, 43200, 1, kInt32Max, OutOfRange::DefaultWhenBelow,
     &Get<&Settings::deleteTimer>, &Set<&Settings::deleteTimer>},
    Flag<&Settings::showStatusBar>("showStatusBar", true),
    Colour<&Settings::colorBGoff>("colorBGoff", 0xFFFFFF),
    Colour<&Settings::colorBGac>("colorBGac", 0xC8FFC8),
    Colour<&Settings::colorBGbatt>("colorBGbatt", 0xC8C8FF),
    Colour<&Settings::colorBGmix>("colorBGmix", 0xC8FFFF),
    Colour<&Settings::colorScale1>("colorScale1", 0x00FF00),
    Colour<&Settings::colorScale2>("colorScale2", 0x008000),
    Colour<&Settings::colorGraph>("colorGraph", 0x000000),
    PanelKey<0>("statusBarPanel0Index"),
    PanelKey<1>("statusBarPanel1Index"),
    PanelKey<2>("statusBarPanel2Index"),
    PanelKey<3>("statusBarPanel3Index"),
    PanelKey<4>("statusBarPanel4Index"),
    PanelKey<5>("statusBarPanel5Index"),
    // The length of the sample ring of the moving average: the dialog offers 1 to 300.
    {"movingAvgMax", SettingKind::Integer, 180, 1, 300, OutOfRange::Clamp, &GetMovingAverage,
     &SetMovingAverage},
    Flag<&Settings::makeEndlessLog>("makeEndlessLog", true),
};

constexpr std::string_view kSaveOrder[] = {
    "IconType01",
    "Left",
    "Top",
    "Width",
    "Height",
    "minutePerPixel",
    "rightEndIsCurrent",
    "rightEndTime",
    "deleteTimer",
    "StayInTaskTray",
    "StayInTaskTrayAndHideAtRun",
    "StayInTaskTrayAndOpenAtRun",
    "showStatusBar",
    "ShowXAxis",
    "ShowYAxis",
    "ShowUnknownFactor1",
    "ShowUnknownFactor2",
    "CloseByDoubleClick",
    "OpenByDoubleClickAtTaskTray",
    "CloseByDoubleClickAtTaskTray",
    "ShowExitMenuInTaskTray",
    "colorBGoff",
    "colorBGac",
    "colorBGbatt",
    "colorBGmix",
    "colorScale1",
    "colorScale2",
    "colorGraph",
    "statusBarPanel0Index",
    "statusBarPanel1Index",
    "statusBarPanel2Index",
    "statusBarPanel3Index",
    "statusBarPanel4Index",
    "statusBarPanel5Index",
    "movingAvgMax",
    "makeEndlessLog",
};

const SettingKey& Entry(std::string_view key) {
    return *std::find_if(std::begin(kTable), std::end(kTable),
                         [key](const SettingKey& entry) { return entry.key == key; });
}

std::string ValueText(const SettingKey& entry, std::int64_t value) {
    switch (entry.kind) {
    case SettingKind::Flag:
        return value != 0 ? "1" : "0";
    case SettingKind::Colour:
        return std::to_string(value & 0xFFFFFF);
    case SettingKind::Integer:
        return std::to_string(static_cast<std::int32_t>(value));
    case SettingKind::MinuteTime:
        break;
    }
    return std::to_string(value);
}

// Reads the file (a missing one counts as empty), lets change() edit it, writes it whole.
template <typename Change>
int UpdateFile(ProfileStore& store, const std::string& path, Change change) {
    const ProfileLoad load = store.Load(path);
    if (load.status == ProfileLoad::Status::Failed) {
        return load.error;
    }
    ProfileFile file = ProfileFile::Parse(load.text);
    change(file);
    return store.Save(path, file.ToText());
}

void WriteFlag(ProfileFile& file, std::string_view key, bool value) {
    file.SetString(kSettingsSection, key, value ? "1" : "0");
}

} // namespace

std::span<const SettingKey> SettingsTable() {
    return kTable;
}

std::span<const std::string_view> SettingsSaveOrder() {
    return kSaveOrder;
}

std::int64_t SettingValueFromText(const SettingKey& entry, const std::optional<std::string>& text) {
    if (!text) {
        return entry.defaultValue;
    }
    const std::uint32_t bits = ParseProfileUnsigned32(*text);
    switch (entry.kind) {
    case SettingKind::Flag:
        return bits != 0 ? 1 : 0;
    case SettingKind::Colour:
        return bits & 0xFFFFFF;
    case SettingKind::MinuteTime:
        return bits;
    case SettingKind::Integer:
        break;
    }
    const std::int64_t value = static_cast<std::int32_t>(bits);
    if (value >= entry.minimum && value <= entry.maximum) {
        return value;
    }
    switch (entry.outOfRange) {
    case OutOfRange::Clamp:
        break;
    case OutOfRange::DefaultWhenBelow:
        return value < entry.minimum ? entry.defaultValue : entry.maximum;
    case OutOfRange::Default:
        return entry.defaultValue;
    case OutOfRange::NonZeroIsOne:
        return value != 0 ? 1 : 0;
    }
    return std::clamp(value, entry.minimum, entry.maximum);
}

std::string SettingsFilePath(const std::string& dataFolder) {
    return dataFolder + "/" + std::string(kSettingsFileName);
}

Settings ReadSettings(const ProfileFile& file) {
    Settings settings;
    for (const SettingKey& entry : kTable) {
        entry.set(settings,
                  SettingValueFromText(entry, file.GetString(kSettingsSection, entry.key)));
    }
    // Showing the window wins over hiding it.
    if (settings.StayInTaskTrayAndHideAtRun && settings.StayInTaskTrayAndOpenAtRun) {
        settings.StayInTaskTrayAndHideAtRun = false;
    }
    // The at-run switches are what survives a restart; StayInTaskTray is the mode of a
    // running program only.
    settings.StayInTaskTray =
        settings.StayInTaskTrayAndHideAtRun || settings.StayInTaskTrayAndOpenAtRun;
    return settings;
}

Settings ReadSettings(ProfileStore& store, const std::string& path) {
    const ProfileLoad load = store.Load(path);
    // An unreadable file gives the defaults, like a missing one.
    return ReadSettings(load.status == ProfileLoad::Status::Read ? ProfileFile::Parse(load.text)
                                                                 : ProfileFile{});
}

void StoreSettings(ProfileFile& file, const Settings& settings, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height) {
    Settings saved = settings;
    saved.Left = left;
    saved.Top = top;
    saved.Width = width;
    saved.Height = height;
    for (std::string_view key : kSaveOrder) {
        const SettingKey& entry = Entry(key);
        file.SetString(kSettingsSection, key, ValueText(entry, entry.get(saved)));
    }
}

int SaveSettings(ProfileStore& store, const std::string& path, const Settings& settings,
                 std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    return UpdateFile(store, path, [&](ProfileFile& file) {
        StoreSettings(file, settings, left, top, width, height);
    });
}

int WriteStayOnTop(ProfileStore& store, const std::string& path, bool stayOnTop) {
    return UpdateFile(store, path,
                      [&](ProfileFile& file) { WriteFlag(file, "StayOnTop", stayOnTop); });
}

int WriteAtRunSwitches(ProfileStore& store, const std::string& path, bool hideAtRun,
                       bool openAtRun) {
    return UpdateFile(store, path, [&](ProfileFile& file) {
        WriteFlag(file, "StayInTaskTrayAndHideAtRun", hideAtRun);
        WriteFlag(file, "StayInTaskTrayAndOpenAtRun", openAtRun);
    });
}

} // namespace zemtrel
