/*
 * Writes fake power-supply trees into a temporary folder and checks the SystemPowerStatus that
 * PowerSupplyPowerSource reads from them. The AC state comes from the Mains entry, or from the
 * battery status when there is none. The percent comes from an energy pair, a charge pair or
 * capacity, and the lifetime from energy divided by power. The flag bits come from the level and
 * charging. The helpers only build name and content lists, and Query writes one list and queries
 * once.
 */
#include "power/power_source.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Every value is written with a trailing newline, and present is always 1, so the source must
// strip the newline and see the battery as fitted.
Files Battery(const std::string& name, const std::string& status, Files attributes) {
    Files files = {{name + "/type", "Battery\n"},
                   {name + "/status", status + "\n"},
                   {name + "/present", "1\n"}};
    for (auto& [key, value] : attributes) {
        files.emplace_back(name + "/" + key, value + "\n");
    }
    return files;
}

// The Mains entry is always named AC here.
Files Mains(const std::string& online) {
    return {{"AC/type", "Mains\n"}, {"AC/online", online + "\n"}};
}

Files Join(std::initializer_list<Files> parts) {
    Files all;
    for (const Files& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A new folder per call keeps the files of one case out of the next.
SystemPowerStatus Query(const Files& files) {
    test::TempFolder root;
    root.Write(files);
    PowerSupplyPowerSource source(root.str());
    const PowerQuery query = source.GetSystemPowerStatus();
    EXPECT_TRUE(query.ok);
    return query.status;
}

// 28500000 out of 50000000 is 57 percent. At 10000000 per hour that energy lasts 2.85 hours, which
// is 10260 seconds. While charging, 95 percent gives flag 1 with 8 and the lifetime is unknown.
TEST(PowerSupplySource, AggregatesTheKernelFiles) {
    // Two batteries add up: (10+30)/(40+40) is 50 percent, and 40000000 at 5000000 per hour is 8
    // hours, or 28800 seconds. A battery scoped to a device is ignored. Without a Mains entry,
    // Full reads as AC on. Missing numbers give 255 for both the flag and the percent.
    const struct {
        const char* name;
        Files files;
        SystemPowerStatus expected;
    } cases[] = {
        {"energy pair, discharging",
         Join({Mains("0"), Battery("BAT0", "Discharging",
                                   {{"energy_now", "28500000"},
                                    {"energy_full", "50000000"},
                                    {"power_now", "10000000"}})}),
         {0, 0, 57, 10260}},
        {"charge pair, charging",
         Join({Mains("1"), Battery("BAT0", "Charging",
                                   {{"charge_now", "4750000"},
                                    {"charge_full", "5000000"},
                                    {"current_now", "1000000"}})}),
         {1, 1 | 8, 95, kUnknownLifeTime}},
        {"capacity only, low",
         Join({Mains("0"), Battery("BAT0", "Discharging", {{"capacity", "20"}})}),
         {0, 2, 20, kUnknownLifeTime}},
        {"critical with time_to_empty_now",
         Join({Mains("0"),
               Battery("BAT0", "Discharging", {{"capacity", "4"}, {"time_to_empty_now", "600"}})}),
         {0, 4, 4, 600}},
        {"two batteries add up",
         Join({Mains("0"),
               Battery("BAT0", "Discharging",
                       {{"energy_now", "10000000"},
                        {"energy_full", "40000000"},
                        {"power_now", "5000000"}}),
               Battery(
                   "BAT1", "Unknown",
                   {{"energy_now", "30000000"}, {"energy_full", "40000000"}, {"power_now", "0"}})}),
         {0, 0, 50, 28800}},
        {"no battery, mains online", Mains("1"), {1, 128, 255, kUnknownLifeTime}},
        {"nothing at all", Files{{"README", ""}}, {1, 128, 255, kUnknownLifeTime}},
        {"mouse battery is not ours",
         Join({Mains("1"), Battery("hidpp_battery_0", "Discharging",
                                   {{"capacity", "10"}, {"scope", "Device"}})}),
         {1, 128, 255, kUnknownLifeTime}},
        {"battery without mains entry, discharging",
         Battery("BAT0", "Discharging", {{"capacity", "70"}}),
         {0, 1, 70, kUnknownLifeTime}},
        {"battery without mains entry, full",
         Battery("BAT0", "Full", {{"capacity", "100"}}),
         {1, 1, 100, kUnknownLifeTime}},
        {"battery slot empty",
         Join({Mains("1"), Files{{"BAT0/type", "Battery\n"}, {"BAT0/present", "0\n"}}}),
         {1, 128, 255, kUnknownLifeTime}},
        {"battery without numbers",
         Join({Mains("1"), Battery("BAT0", "Unknown", {})}),
         {1, 255, 255, kUnknownLifeTime}},
        {"energy above full counts as 100",
         Join({Mains("1"),
               Battery("BAT0", "Full", {{"energy_now", "51000000"}, {"energy_full", "50000000"}})}),
         {1, 1, 100, kUnknownLifeTime}},
    };
    for (const auto& c : cases) {
        const SystemPowerStatus status = Query(c.files);
        EXPECT_EQ(status.ACLineStatus, c.expected.ACLineStatus) << c.name;
        EXPECT_EQ(status.BatteryFlag, c.expected.BatteryFlag) << c.name;
        EXPECT_EQ(status.BatteryLifePercent, c.expected.BatteryLifePercent) << c.name;
        EXPECT_EQ(status.BatteryLifeTime, c.expected.BatteryLifeTime) << c.name;
    }
}

// Flag 1 is 67 and above, 0 is 33 to 66, 2 is 5 to 32, and 4 is 4 and below.
TEST(PowerSupplySource, LevelBitBoundaries) {
    const struct {
        int capacity;
        int flag;
    } cases[] = {{67, 1}, {66, 0}, {33, 0}, {32, 2}, {5, 2}, {4, 4}, {0, 4}};
    for (const auto& c : cases) {
        const SystemPowerStatus status = Query(Join(
            {Mains("1"), Battery("BAT0", "Full", {{"capacity", std::to_string(c.capacity)}})}));
        EXPECT_EQ(status.BatteryFlag, c.flag) << c.capacity;
    }
}

// A missing root folder fails with ENOENT instead of reporting no battery.
TEST(PowerSupplySource, UnreadableRootFailsWithItsError) {
    test::TempFolder folder;
    PowerSupplyPowerSource source(folder.str() + "/missing");
    const PowerQuery query = source.GetSystemPowerStatus();
    EXPECT_FALSE(query.ok);
    EXPECT_EQ(query.error, ENOENT);
}

} // namespace
} // namespace zemtrel
