/*
 * Drives the main window's once-a-minute battery logging through the FormTest fakes. The clock is
 * set just before a minute boundary, and each Tick moves it on and fires the timer once. A good
 * minute appends one line to LOGBatt.csv, to LOG.csv when the endless log is on, and to the
 * in-memory battLog behind the graph. Faults are made by putting a folder where a log file should
 * be. whileOpen lets more ticks run while an error box would be open.
 */
#include "gui/form_fixture.h"

#include <filesystem>

namespace zemtrel::test {
namespace {

using BatteryLogWindowTest = FormTest;

// Both logs start with this header, and every line ends in CRLF.
const std::string kHeader =
    "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime\r\n";

TEST_F(BatteryLogWindowTest, EachMinuteAppendsOneLineToBothLogsAndTheGraph) {
    clock.Set(2012, 3, 4, 5, 7, 58);
    auto form = StartForm();
    Tick(*form); // 05:07:59
    EXPECT_FALSE(std::filesystem::exists(data.path() / "LOGBatt.csv"));
    Tick(*form); // 05:08:00
    // The fields come from FakePowerSource's default answer: status 0 and flag 0 print as Battery
    // and Normal, then 57 percent. The 5025 seconds print as 01:23:45, since 3600 + 23 × 60 + 45 =
    // 5025.
    const std::string line = "2012-03-04,05:08:00,Battery,Normal,57,01:23:45\r\n";
    EXPECT_EQ(Log(), kHeader + line);
    EXPECT_EQ(Log("LOG.csv"), kHeader + line);
    EXPECT_EQ(form->LastLogLine, "2012-03-04,05:08:00,Battery,Normal,57,01:23:45");
    ASSERT_EQ(form->battLog.size(), 1u);
    EXPECT_EQ(form->battLog[0].leftPercent, 57);
    EXPECT_EQ(form->battLog[0].acLineStatus, 0);
    // A 60-second Tick is still one timer call; it lands on 05:09:00 and logs a second line.
    Tick(*form, 60);
    EXPECT_EQ(form->battLog.size(), 2u);
}

TEST_F(BatteryLogWindowTest, EndlessLogOffLeavesLogCsvAlone) {
    WriteIni("[Setup]\r\nmakeEndlessLog=0\r\n");
    clock.Set(2012, 3, 4, 5, 7, 59);
    auto form = StartForm();
    Tick(*form);
    EXPECT_FALSE(Log().empty());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "LOG.csv"));
}

TEST_F(BatteryLogWindowTest, FailedAppendIsReportedOnceAndRetriedNextMinute) {
    clock.Set(2012, 3, 4, 5, 7, 59);
    auto form = StartForm();
    // A folder where the log should be: every append fails.
    std::filesystem::create_directory(data.path() / "LOGBatt.csv");
    // The 05:09:00 tick runs inside the first box and fails too, but it gives no second report.
    // While LOGBatt.csv refuses lines, nothing reaches battLog or LOG.csv.
    messages.whileOpen = [&] { Tick(*form, 60); };
    Tick(*form);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].toStdString(),
              (data.path() / "LOGBatt.csv").string() + ": (21)Is a directory");
    EXPECT_EQ(form->battLog.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "LOG.csv"));

    std::filesystem::remove(data.path() / "LOGBatt.csv");
    Tick(*form, 60);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(form->battLog.size(), 1u);
    EXPECT_EQ(Log(), kHeader + "2012-03-04,05:10:00,Battery,Normal,57,01:23:45\r\n");
}

TEST_F(BatteryLogWindowTest, ALastingFaultIsReportedOncePerEpisode) {
    clock.Set(2012, 3, 4, 5, 7, 59);
    auto form = StartForm();
    const auto blocker = data.path() / "LOGBatt.csv";
    std::filesystem::create_directory(blocker);
    Tick(*form); // 05:08:00 fails; the user closes the box at once
    // One call moving 120 seconds lands on 05:10:00 after the box has closed. The fault is retried
    // there without a new report.
    Tick(*form, 120);
    EXPECT_EQ(messages.shown.size(), 1) << "the same fault came back every minute";

    std::filesystem::remove(blocker);
    Tick(*form, 60);
    EXPECT_EQ(form->battLog.size(), 1u);
    // This remove deletes the log file written at 05:11:00, so a folder can take its place for the
    // next minute.
    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    Tick(*form, 60);
    EXPECT_EQ(messages.shown.size(), 2) << "a new fault after a good minute went unreported";
}

TEST_F(BatteryLogWindowTest, TheGraphKeepsALineOnlyTheEndlessLogRefused) {
    clock.Set(2012, 3, 4, 5, 7, 59);
    auto form = StartForm();
    std::filesystem::create_directory(data.path() / "LOG.csv");
    // While the box is open the next minute comes and goes.
    messages.whileOpen = [&] { Tick(*form, 60); };
    Tick(*form);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].toStdString(),
              (data.path() / "LOG.csv").string() + ": (21)Is a directory");
    // Only LOG.csv refuses lines here. Both the 05:08:00 line and the one added under the open box
    // still reach battLog.
    ASSERT_EQ(form->battLog.size(), 2u) << "the graph lost a line LOGBatt.csv holds";
    EXPECT_TRUE(form->battLog.inTimeOrder());
}

TEST_F(BatteryLogWindowTest, StartUpLoadsTrimsAndTellsAboutDamagedLines) {
    data.Write({{"LOGBatt.csv", kHeader + "2012-02-01,12:00:00,AC,High,90,Unknown\r\n"
                                          "2012-03-01,12:00:00,AC,High,91,Unknown\r\n"
                                          "2012-03-04,05:01:00,Battery,High,80,01:00:00\r\n"
                                          "2012-03-04,05:0\r\n"
                                          "2012-03-04,05:03:00,Battery,High,79,00:59:00\r\n"}});
    clock.Set(2012, 3, 31, 12, 0, 30);
    auto form = StartForm();
    // Both good old lines stay in memory; the damaged one is left out and reported.
    EXPECT_EQ(form->battLog.size(), 4u);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("1 行")) << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains("5 行目")) << messages.shown[0].toStdString();
    // The file lost only the lines before the first recent one; the damaged line stays.
    EXPECT_EQ(Log(), kHeader + "2012-03-04,05:01:00,Battery,High,80,01:00:00\r\n"
                               "2012-03-04,05:0\r\n"
                               "2012-03-04,05:03:00,Battery,High,79,00:59:00\r\n");
}

} // namespace
} // namespace zemtrel::test
