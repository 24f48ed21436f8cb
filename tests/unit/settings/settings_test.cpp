/*
 * Tests how the settings profile is read and written through a ProfileStore. MemoryProfileStore
 * keeps files in a map, so a test can plant text, force a load or save error and count save
 * attempts. SettingsTest wraps ReadSettings and SaveSettings around that store at one fixed path.
 * The tests cover defaults, the order of keys on read and on save, clamping of hand-edited values
 * through the SettingsTable entries, and the link between StayInTaskTray and the two at-run
 * switches. They also check that unknown sections and keys survive a save, that the single-key
 * writers and error codes behave as expected, and that a real DiskProfileStore round trip works in
 * a temporary folder.
 */
#include "app/settings.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>

namespace zemtrel {
namespace {

// Files in memory; a failure can be set for loading and for saving.
class MemoryProfileStore final : public ProfileStore {
public:
    // A set loadError is checked before the map, so a test can make an existing file unreadable.
    // An absent path reports Missing with ENOENT, which the settings code treats differently from
    // Failed.
    ProfileLoad Load(const std::string& path) override {
        if (loadError != 0) {
            return {ProfileLoad::Status::Failed, loadError, {}};
        }
        const auto found = files.find(path);
        if (found == files.end()) {
            return {ProfileLoad::Status::Missing, ENOENT, {}};
        }
        return {ProfileLoad::Status::Read, 0, found->second};
    }
    // Every attempt is counted, failed ones included, so a test can prove that no write was even
    // tried. A nonzero saveError leaves the stored text as it was and is returned unchanged.
    int Save(const std::string& path, const std::string& text) override {
        ++saves;
        if (saveError == 0) {
            files[path] = text;
        }
        return saveError;
    }

    std::map<std::string, std::string> files;
    int loadError = 0;
    int saveError = 0;
    int saves = 0;
};

// The store uses this only as a map key, except in the disk test, which builds its own path.
constexpr const char* kPath = "/data/Zemtrel.ini";

class SettingsTest : public ::testing::Test {
protected:
    // Replaces any earlier file at kPath with the given text before reading it.
    Settings ReadText(const std::string& text) {
        store.files[kPath] = text;
        return ReadSettings(store, kPath);
    }
    // The default geometry matches the defaults checked in FirstStartWithoutAFile. EXPECT_EQ only
    // records a failed save and does not stop the test, so the caller then gets whatever the map
    // holds.
    std::string Saved(const Settings& settings, int left = 16, int top = 16, int width = 160,
                      int height = 120) {
        EXPECT_EQ(SaveSettings(store, kPath, settings, left, top, width, height), 0);
        return store.files[kPath];
    }

    MemoryProfileStore store;
};

// A missing file must give exactly a default-constructed Settings. The field checks below pin
// those defaults, including the status bar order 1 to 6 and movingAvgMaxNew of 180.
TEST_F(SettingsTest, FirstStartWithoutAFile) {
    const Settings settings = ReadSettings(store, kPath);
    EXPECT_EQ(settings, Settings{});
    EXPECT_TRUE(settings.StayInTaskTray);
    EXPECT_TRUE(settings.StayInTaskTrayAndOpenAtRun);
    EXPECT_FALSE(settings.StayInTaskTrayAndHideAtRun);
    EXPECT_EQ(settings.Left, 16);
    EXPECT_EQ(settings.Top, 16);
    EXPECT_EQ(settings.Width, 160);
    EXPECT_EQ(settings.Height, 120);
    EXPECT_TRUE(settings.rightEndIsCurrent);
    EXPECT_EQ(settings.minutePerPixel, 1);
    EXPECT_EQ(settings.deleteTimer, 43200);
    EXPECT_EQ(settings.rightEndTime, 214060320);
    EXPECT_EQ(settings.statusBarPanelIndex, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(settings.movingAvgMaxNew, 180);
}

TEST_F(SettingsTest, AnUnreadableFileReadsAsDefaults) {
    store.files[kPath] = "[Setup]\r\nLeft=-100\r\n";
    // The planted Left=-100 must not appear, because Load fails before the map lookup and Failed
    // must read as defaults.
    store.loadError = EIO;
    EXPECT_EQ(ReadSettings(store, kPath), Settings{});
}

// The save order differs from the read order checked in the next test. IconType01 and the geometry
// come first, and StayOnTop and WindowState are never written. Colours are stored with red in the
// low byte, so MakeColor(255, 0, 0) is written as 255 and MakeColor(0, 0, 255) as 16711680. Every
// line ends in CRLF under a [Setup] header.
TEST_F(SettingsTest, FileWrittenFromScratchListsTheKeysInSaveOrder) {
    Settings settings;
    settings.colorGraph = MakeColor(255, 0, 0);
    settings.colorScale1 = MakeColor(0, 0, 255);
    EXPECT_EQ(Saved(settings, -1280, -20, 640, 480),
              "[Setup]\r\n"
              "IconType01=0\r\nLeft=-1280\r\nTop=-20\r\nWidth=640\r\nHeight=480\r\n"
              "minutePerPixel=1\r\nrightEndIsCurrent=1\r\nrightEndTime=214060320\r\n"
              "deleteTimer=43200\r\nStayInTaskTray=1\r\nStayInTaskTrayAndHideAtRun=0\r\n"
              "StayInTaskTrayAndOpenAtRun=1\r\nshowStatusBar=1\r\nShowXAxis=1\r\nShowYAxis=1\r\n"
              "ShowUnknownFactor1=0\r\nShowUnknownFactor2=0\r\nCloseByDoubleClick=1\r\n"
              "OpenByDoubleClickAtTaskTray=1\r\nCloseByDoubleClickAtTaskTray=1\r\n"
              "ShowExitMenuInTaskTray=0\r\ncolorBGoff=16777215\r\ncolorBGac=13172680\r\n"
              "colorBGbatt=13158655\r\ncolorBGmix=13172735\r\ncolorScale1=16711680\r\n"
              "colorScale2=32768\r\ncolorGraph=255\r\nstatusBarPanel0Index=1\r\n"
              "statusBarPanel1Index=2\r\nstatusBarPanel2Index=3\r\nstatusBarPanel3Index=4\r\n"
              "statusBarPanel4Index=5\r\nstatusBarPanel5Index=6\r\nmovingAvgMax=180\r\n"
              "makeEndlessLog=1\r\n");
}

TEST_F(SettingsTest, ReadOrderIsTheStartUpOrder) {
    std::vector<std::string_view> keys;
    // The table order is the read order; it includes StayOnTop and WindowState even though
    // SaveSettings does not write them.
    for (const SettingKey& entry : SettingsTable()) {
        keys.push_back(entry.key);
    }
    const std::vector<std::string_view> expected{"StayInTaskTray",
                                                 "StayInTaskTrayAndHideAtRun",
                                                 "StayInTaskTrayAndOpenAtRun",
                                                 "StayOnTop",
                                                 "ShowXAxis",
                                                 "ShowYAxis",
                                                 "ShowUnknownFactor1",
                                                 "ShowUnknownFactor2",
                                                 "CloseByDoubleClick",
                                                 "OpenByDoubleClickAtTaskTray",
                                                 "CloseByDoubleClickAtTaskTray",
                                                 "ShowExitMenuInTaskTray",
                                                 "IconType01",
                                                 "Left",
                                                 "Top",
                                                 "Width",
                                                 "Height",
                                                 "WindowState",
                                                 "minutePerPixel",
                                                 "rightEndIsCurrent",
                                                 "rightEndTime",
                                                 "deleteTimer",
                                                 "showStatusBar",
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
                                                 "makeEndlessLog"};
    EXPECT_EQ(keys, expected);
}

TEST_F(SettingsTest, SaveAndReadRoundTripEveryValue) {
    // Every saved field is moved off its default, so a key that is written or read under the wrong
    // entry shows up as a mismatch.
    Settings settings;
    settings.StayInTaskTrayAndHideAtRun = true;
    settings.StayInTaskTrayAndOpenAtRun = false;
    settings.ShowXAxis = false;
    settings.ShowYAxis = false;
    settings.ShowUnknownFactor1 = true;
    settings.ShowUnknownFactor2 = true;
    settings.CloseByDoubleClick = false;
    settings.OpenByDoubleClickAtTaskTray = false;
    settings.CloseByDoubleClickAtTaskTray = false;
    settings.ShowExitMenuInTaskTray = true;
    settings.IconType01 = 1;
    settings.minutePerPixel = 60;
    settings.rightEndIsCurrent = false;
    settings.rightEndTime = 4294967295; // the latest time the file can hold
    settings.deleteTimer = 525600;
    settings.showStatusBar = false;
    settings.colorBGoff = 1;
    settings.colorBGac = 2;
    settings.colorBGbatt = 3;
    settings.colorBGmix = 4;
    settings.colorScale1 = 5;
    settings.colorScale2 = 6;
    settings.colorGraph = 0xFFFFFF;
    settings.statusBarPanelIndex = {6, 0, 5, 1, 2, 3};
    settings.movingAvgMax = 180;
    settings.movingAvgMaxNew = 300;
    settings.makeEndlessLog = false;

    Saved(settings, -1920, -1080, 800, 600);
    const Settings read = ReadSettings(store, kPath);

    // The geometry comes back from SaveSettings' arguments, not from the Left, Top, Width and
    // Height fields. StayInTaskTray is derived on read from the at-run switches, and with hide on
    // it is true.
    Settings expected = settings;
    expected.Left = -1920;
    expected.Top = -1080;
    expected.Width = 800;
    expected.Height = 600;
    expected.movingAvgMax = 300; // the new length takes effect at the next start
    expected.StayInTaskTray = true;
    EXPECT_EQ(read, expected);
}

// With both at-run switches on, reading keeps open and clears hide. StayInTaskTray becomes true
// despite its key of 0, and the next save writes these resolved values.
TEST_F(SettingsTest, BothAtRunSwitchesOnStartsShownAndSavesHideOff) {
    const Settings settings = ReadText("[Setup]\r\nStayInTaskTray=0\r\nStayInTaskTrayAndHideAtRun="
                                       "1\r\nStayInTaskTrayAndOpenAtRun=1\r\n");
    EXPECT_FALSE(settings.StayInTaskTrayAndHideAtRun);
    EXPECT_TRUE(settings.StayInTaskTrayAndOpenAtRun);
    EXPECT_TRUE(settings.StayInTaskTray);
    const std::string saved = Saved(settings);
    EXPECT_NE(saved.find("StayInTaskTrayAndHideAtRun=0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("StayInTaskTray=1\r\n"), std::string::npos);
}

TEST_F(SettingsTest, StayInTaskTrayFollowsTheAtRunSwitchesNotItsOwnKey) {
    struct Case {
        const char* hide;
        const char* open;
        const char* stay;
        bool expected;
    };
    // Any nonzero hide or open value, "2" included, makes StayInTaskTray true. With both at 0 it
    // is false even when its own key says 1. These lines use LF only, so reading must also accept
    // bare newlines.
    for (const Case& c : {Case{"0", "0", "1", false}, Case{"1", "0", "0", true},
                          Case{"0", "1", "0", true}, Case{"2", "0", "0", true}}) {
        const Settings settings = ReadText(std::string("[Setup]\nStayInTaskTray=") + c.stay +
                                           "\nStayInTaskTrayAndHideAtRun=" + c.hide +
                                           "\nStayInTaskTrayAndOpenAtRun=" + c.open + "\n");
        EXPECT_EQ(settings.StayInTaskTray, c.expected) << c.hide << c.open << c.stay;
    }
    // Saving with both switches off writes StayInTaskTray=0, although the file held 1.
    const Settings notResident = ReadText(
        "[Setup]\nStayInTaskTray=1\nStayInTaskTrayAndHideAtRun=0\nStayInTaskTrayAndOpenAtRun=0\n");
    EXPECT_NE(Saved(notResident).find("StayInTaskTray=0\r\n"), std::string::npos);
}

// Checks the byte order in both directions. Blue alone, 0xFF0000, is written as 16711680, and
// RedOf and BlueOf recover 255 after the round trip.
TEST_F(SettingsTest, PureRedAndPureBlueAreStoredAsTheirNumbers) {
    Settings settings;
    settings.colorBGoff = MakeColor(255, 0, 0);
    settings.colorBGac = MakeColor(0, 0, 255);
    const std::string saved = Saved(settings);
    EXPECT_NE(saved.find("colorBGoff=255\r\n"), std::string::npos);
    EXPECT_NE(saved.find("colorBGac=16711680\r\n"), std::string::npos);
    const Settings read = ReadSettings(store, kPath);
    EXPECT_EQ(RedOf(read.colorBGoff), 255);
    EXPECT_EQ(BlueOf(read.colorBGac), 255);
}

struct ReadCase {
    const char* key;
    const char* text;
    std::int64_t expected;
};

// Lets gtest print a parameter as key=text in test names and failure messages.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.key << "=" << c.text;
}

// Each parameter runs one key's text through its table entry, with no file involved.
class SettingValueTest : public ::testing::TestWithParam<ReadCase> {};

// Linear search by exact key. An unknown key throws, so a misspelt case fails loudly instead of
// testing another entry.
const SettingKey& EntryOf(std::string_view key) {
    for (const SettingKey& entry : SettingsTable()) {
        if (entry.key == key) {
            return entry;
        }
    }
    throw std::invalid_argument(std::string(key));
}

TEST_P(SettingValueTest, HandEditedValuesBecomeUsable) {
    const ReadCase& c = GetParam();
    Settings settings;
    const SettingKey& entry = EntryOf(c.key);
    // Parses with the entry's own rules, stores through its setter and reads back through its
    // getter. The clamping under test therefore lives in SettingValueFromText or the setter.
    entry.set(settings, SettingValueFromText(entry, std::string(c.text)));
    EXPECT_EQ(entry.get(settings), c.expected) << c.key << "=" << c.text;
}

// minutePerPixel is kept in 1..43200, but 2147483648 gives 1, not 43200, so text beyond int32 is
// treated as invalid. A nonpositive deleteTimer becomes 43200. movingAvgMax is 1..300. IconType01
// outside 0/1 becomes 1. Panel indexes pass through unclamped. Width and Height are 32..32767, and
// Left and Top are clamped to -32768. "-5x" reads as -5. colorGraph -1 → 0xFFFFFF and 16777216 → 0
// both match keeping the low 24 bits. rightEndTime wraps modulo 2^32: -1 → 4294967295 and
// 4294967296 → 0. A flag is 1 for any nonzero number and 0 for text or empty.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingValueTest,
    ::testing::Values(
        ReadCase{"minutePerPixel", "0", 1}, ReadCase{"minutePerPixel", "-5", 1},
        ReadCase{"minutePerPixel", "3", 3}, ReadCase{"minutePerPixel", "43200", 43200},
        ReadCase{"minutePerPixel", "43201", 43200}, ReadCase{"minutePerPixel", "2147483648", 1},
        ReadCase{"deleteTimer", "0", 43200}, ReadCase{"deleteTimer", "-1", 43200},
        ReadCase{"deleteTimer", "86400", 86400}, ReadCase{"deleteTimer", "2147483647", 2147483647},
        ReadCase{"movingAvgMax", "0", 1}, ReadCase{"movingAvgMax", "301", 300},
        ReadCase{"movingAvgMax", "-7", 1}, ReadCase{"movingAvgMax", "abc", 1},
        ReadCase{"IconType01", "5", 1}, ReadCase{"IconType01", "-1", 1},
        ReadCase{"IconType01", "0", 0}, ReadCase{"statusBarPanel2Index", "7", 7},
        ReadCase{"statusBarPanel2Index", "-1", -1}, ReadCase{"statusBarPanel2Index", "0", 0},
        ReadCase{"statusBarPanel5Index", "6", 6}, ReadCase{"statusBarPanel5Index", "99", 99},
        ReadCase{"Width", "10", 32}, ReadCase{"Width", "-160", 32},
        ReadCase{"Height", "99999", 32767}, ReadCase{"Left", "-200", -200},
        ReadCase{"Top", "-5x", -5}, ReadCase{"Left", "-99999999", -32768},
        ReadCase{"WindowState", "2", 2}, ReadCase{"colorGraph", "-1", 0xFFFFFF},
        ReadCase{"colorGraph", "16777216", 0}, ReadCase{"colorBGoff", "abc", 0},
        ReadCase{"rightEndTime", "4294967295", 4294967295},
        ReadCase{"rightEndTime", "-1", 4294967295}, ReadCase{"rightEndTime", "4294967296", 0},
        ReadCase{"ShowXAxis", "abc", 0}, ReadCase{"ShowXAxis", "2", 1},
        ReadCase{"ShowXAxis", "-1", 1}, ReadCase{"ShowXAxis", "", 0}));

// Every key holding the same garbage must still give values the rest of the program can
// use: no index out of range, no division by zero, no runaway arithmetic.
TEST_F(SettingsTest, FileOfGarbageReadsAsSaneValues) {
    // Each value is written under every table key at once, so one file probes all the parsers with
    // empty text, non-numbers, int32 edges, values past 32 bits, a quoted empty string and a lone
    // minus.
    for (const char* garbage : {"", "abc", "-1", "0", "2147483648", "-2147483648", "99999999999",
                                "4294967295", "\"\"", "-"}) {
        std::string text = "[Setup]\r\n";
        for (const SettingKey& entry : SettingsTable()) {
            text += std::string(entry.key) + "=" + garbage + "\r\n";
        }
        const Settings s = ReadText(text);
        EXPECT_TRUE(s.IconType01 == 0 || s.IconType01 == 1) << garbage;
        EXPECT_GE(s.minutePerPixel, 1) << garbage;
        EXPECT_LE(s.minutePerPixel, 43200) << garbage;
        EXPECT_GE(s.deleteTimer, 1) << garbage;
        EXPECT_GE(s.movingAvgMax, 1) << garbage;
        EXPECT_LE(s.movingAvgMax, 300) << garbage;
        // After a read, the pending length and the active length are always equal.
        EXPECT_EQ(s.movingAvgMaxNew, s.movingAvgMax) << garbage;
        EXPECT_GE(s.Width, 32) << garbage;
        EXPECT_GE(s.Height, 32) << garbage;
        EXPECT_LE(s.Width, 32767) << garbage;
        EXPECT_LE(s.Height, 32767) << garbage;
        // std::abs is used on an int here; -32768 is in range, so it cannot overflow.
        EXPECT_LE(std::abs(s.Left), 32768) << garbage;
        EXPECT_LE(std::abs(s.Top), 32768) << garbage;
        for (Color colour : {s.colorBGoff, s.colorBGac, s.colorBGbatt, s.colorBGmix, s.colorScale1,
                             s.colorScale2, s.colorGraph}) {
            EXPECT_LE(colour, 0xFFFFFFu) << garbage;
        }
        EXPECT_GE(s.rightEndTime, 0) << garbage;
        EXPECT_LE(s.rightEndTime, 4294967295) << garbage;
        // Whatever the text, the two at-run switches are never both on after reading.
        EXPECT_FALSE(s.StayInTaskTrayAndHideAtRun && s.StayInTaskTrayAndOpenAtRun) << garbage;
    }
}

TEST_F(SettingsTest, SaveKeepsEverythingElseOfAHandEditedFile) {
    // The section header and key are spelled in other cases, with spaces around '=', and there are
    // a foreign key, a comment, and sections before and after. Left=1 in [Window] must not be read
    // as the window position.
    store.files[kPath] = "; written by hand\r\n[Window]\r\nLeft=1\r\n\r\n[setup]\r\n"
                         "MINUTEPERPIXEL = 5\r\nMyOwnKey=keep me\r\nStayOnTop=1\r\n"
                         "WindowState=2\r\n\r\n[Later]\r\nx=y\r\n";
    Settings settings = ReadSettings(store, kPath);
    EXPECT_EQ(settings.minutePerPixel, 5);
    EXPECT_TRUE(settings.StayOnTop);
    settings.minutePerPixel = 10;
    settings.StayOnTop = false; // changed in this run, but only its switch writes it
    // Saving must rewrite MINUTEPERPIXEL in place, keeping its spelling but dropping the spaces.
    // It must leave MyOwnKey, StayOnTop and WindowState untouched, append the missing keys after
    // the last key of the section and before its blank line, and keep [Later] as it was.
    const std::string saved = Saved(settings);
    const std::string head = "; written by hand\r\n[Window]\r\nLeft=1\r\n\r\n[setup]\r\n"
                             "MINUTEPERPIXEL=10\r\nMyOwnKey=keep me\r\nStayOnTop=1\r\n"
                             "WindowState=2\r\nIconType01=0\r\nLeft=16\r\n";
    EXPECT_EQ(saved.substr(0, head.size()), head);
    const std::string tail = "makeEndlessLog=1\r\n\r\n[Later]\r\nx=y\r\n";
    ASSERT_GE(saved.size(), tail.size());
    EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);
    EXPECT_EQ(saved.find("minutePerPixel="), std::string::npos); // replaced, not added
}

TEST_F(SettingsTest, StayOnTopSwitchWritesOnlyItsKeyAndSurvivesTheNextClose) {
    // On a missing file the switch creates a [Setup] section holding only its own key.
    ASSERT_EQ(WriteStayOnTop(store, kPath, true), 0);
    EXPECT_EQ(store.files[kPath], "[Setup]\r\nStayOnTop=1\r\n");
    Settings settings;
    settings.StayOnTop = false;
    const std::string saved = Saved(settings);
    // Because SaveSettings never writes StayOnTop, the stored 1 survives a close whose Settings
    // hold false. The 34 characters span the header, that line and the first appended key.
    EXPECT_EQ(saved.substr(0, 34), "[Setup]\r\nStayOnTop=1\r\nIconType01=0");
    EXPECT_TRUE(ReadSettings(store, kPath).StayOnTop);
}

// Both keys are written, hide first. The second call replaces the values in place instead of
// adding a second pair.
TEST_F(SettingsTest, AtRunSwitchesWriteHideThenOpen) {
    ASSERT_EQ(WriteAtRunSwitches(store, kPath, false, true), 0);
    EXPECT_EQ(store.files[kPath],
              "[Setup]\r\nStayInTaskTrayAndHideAtRun=0\r\nStayInTaskTrayAndOpenAtRun=1\r\n");
    ASSERT_EQ(WriteAtRunSwitches(store, kPath, true, false), 0);
    EXPECT_EQ(store.files[kPath],
              "[Setup]\r\nStayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=0\r\n");
}

// Each writer returns the store's error code unchanged.
TEST_F(SettingsTest, WriteFailuresAreReturned) {
    store.saveError = ENOSPC;
    EXPECT_EQ(SaveSettings(store, kPath, Settings{}, 0, 0, 160, 120), ENOSPC);
    EXPECT_EQ(WriteStayOnTop(store, kPath, true), ENOSPC);
    EXPECT_EQ(WriteAtRunSwitches(store, kPath, true, false), ENOSPC);
}

// Any load failure other than a missing file stops every writer before Save and returns the load
// error. Otherwise a file that could not be read would be replaced by one built from defaults;
// saves stays 0 to prove this.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNotReplaced) {
    store.files[kPath] = "[Setup]\r\nsomething the user wants to keep\r\n";
    store.loadError = EACCES;
    EXPECT_EQ(SaveSettings(store, kPath, Settings{}, 0, 0, 160, 120), EACCES);
    EXPECT_EQ(WriteStayOnTop(store, kPath, true), EACCES);
    EXPECT_EQ(store.saves, 0);
}

// Uses real files. SettingsFilePath appends "/Zemtrel.ini" to the folder, and negative positions
// survive the disk round trip.
TEST(SettingsFile, OnDiskRoundTripAndPath) {
    test::TempFolder folder;
    DiskProfileStore store;
    const std::string path = SettingsFilePath(folder.str());
    EXPECT_EQ(path, folder.str() + "/Zemtrel.ini");
    Settings settings;
    settings.deleteTimer = 10080;
    ASSERT_EQ(SaveSettings(store, path, settings, -5, -6, 300, 200), 0);
    const Settings read = ReadSettings(store, path);
    EXPECT_EQ(read.deleteTimer, 10080);
    EXPECT_EQ(read.Left, -5);
    EXPECT_EQ(read.Top, -6);
}

} // namespace
} // namespace zemtrel
