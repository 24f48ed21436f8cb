/*
 * Checks the status panel helpers. StatusPanelCount counts the leading nonzero codes of a
 * six-entry list. StatusPanelText picks the text that one code shows from six status strings
 * (date, AC line, battery flag, percent, remaining time, end time), with options that add a cause
 * to Unknown values.
 */
#include "power/status_panels.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

TEST(StatusPanels, CountStopsAtTheFirstZero) {
    EXPECT_EQ(StatusPanelCount({1, 2, 3, 4, 5, 6}), 6);
    EXPECT_EQ(StatusPanelCount({1, 2, 0, 4, 5, 6}), 2);
    EXPECT_EQ(StatusPanelCount({0, 2, 3, 4, 5, 6}), 0);
    // Negative codes count as set and only zero ends the run, so {3,3,7,-1,5,0} gives 5.
    EXPECT_EQ(StatusPanelCount({3, 3, 7, -1, 5, 0}), 5);
}

TEST(StatusPanels, TextByCode) {
    // The end time 06:29:52 is the 05:06:07 clock time plus the 01:23:45 remaining time.
    const std::array<std::string, 6> battery = {
        "2012-03-04 05:06:07", "Battery", "High", "57", "01:23:45", "03-04 06:29:52"};
    const std::array<std::string, 6> mains = {
        "2012-03-04 05:06:07", "AC", "High-Charging", "Unknown", "Unknown", "Unknown"};
    const std::array<std::string, 6> noBattery = {
        "2012-03-04 05:06:07", "AC", "No system battery", "Unknown", "Unknown", "Unknown"};
    const std::array<std::string, 6> chargingNoBattery = {"2012-03-04 05:06:07",
                                                          "Undefine: 2",
                                                          "Charging-No system battery",
                                                          "Unknown",
                                                          "Unknown",
                                                          "Unknown"};
    // The first flag adds a cause to Unknown for code 5 and the second for code 6, as the mains
    // cases with first show.
    const UnknownFactorOptions off{false, false}, both{true, true}, first{true, false};
    const struct {
        int code;
        const std::array<std::string, 6>& texts;
        UnknownFactorOptions options;
        std::optional<std::string> expected;
    } cases[] = {
        {0, battery, off, "表示なし"},
        {1, battery, off, "2012-03-04 05:06:07"},
        {2, battery, both, "Battery"},
        {3, mains, off, "High-Charging"},
        {4, battery, off, "57%"},
        {4, mains, both, "Unknown"},
        {5, battery, both, "01:23:45"},
        {5, mains, off, "Unknown"},
        {5, mains, first, "Unknown(AC)"},
        {6, mains, first, "Unknown"},
        {6, mains, both, "Unknown(AC)"},
        {5, noBattery, both, "Unknown(No system battery)"},
        {6, chargingNoBattery, both, "Unknown(Undefine: 2)"},
        {7, battery, off, std::nullopt},
        {-1, battery, off, std::nullopt},
    };
    // Codes 1 to 6 pick entries 0 to 5, code 4 adds a percent sign only to a known value, and
    // codes outside 0 to 6 give nullopt. The cause is the battery flag text when it is exactly No
    // system battery, and otherwise the AC line text.
    for (const auto& c : cases) {
        EXPECT_EQ(StatusPanelText(c.code, c.texts, c.options), c.expected)
            << "code " << c.code << " with " << c.texts[2];
    }
}

} // namespace
} // namespace zemtrel
