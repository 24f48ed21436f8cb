/*
 * Checks the main window's start-up, its per-second status panels, its start arguments, query
 * failures and fonts. Every form is built on FormTest's fakes, so the panels read
 * FakePowerSource's default answer and the clock starts at 05:06:07.
 */
#include "app/status_panel_bar.h"
#include "gui/form_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace zemtrel::test {
namespace {

using MainWindowTest = FormTest;

TEST_F(MainWindowTest, StartUpSamplesOnceAndStartsTheClock) {
    auto form = StartForm();
    EXPECT_EQ(form->windowTitle(), "Zemtrel");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(power.queries, 1);
    EXPECT_EQ(form->timer1().interval(), 200);
    EXPECT_TRUE(form->timer1().isActive());
    EXPECT_FALSE(form->StartingUp);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(messages.shown.isEmpty());
    // The last panel is the end time: 05:06:07 plus the 5025 seconds left gives 06:29:52.
    EXPECT_EQ(PanelTexts(*form),
              "2012-03-04 05:06:07\nBattery\nNormal\n57%\n01:23:45\n03-04 06:29:52");
}

TEST_F(MainWindowTest, TextsChangeEverySecondOnly) {
    auto form = StartForm();
    // A call within the same second neither queries power nor changes the texts. The next whole
    // second does both.
    clock.now.wMilliseconds = 400;
    form->Timer1Timer();
    EXPECT_EQ(power.queries, 1);
    power.answer.status.BatteryLifePercent = 56;
    Tick(*form);
    EXPECT_EQ(power.queries, 2);
    EXPECT_TRUE(PanelTexts(*form).startsWith("2012-03-04 05:06:08\nBattery\nNormal\n56%\n"));
}

TEST_F(MainWindowTest, StartArgumentMessageAndDelayComeFirst) {
    auto bad = StartForm({"/D5"});
    ASSERT_EQ(messages.shown.size(), 1);
    // Only a lowercase /d is taken as the delay argument. /D5 gets a message and no sleep, while
    // /d3 sleeps 3000 ms.
    EXPECT_TRUE(messages.shown[0].startsWith("引数の先頭が\"/d\"でありません。"));
    EXPECT_TRUE(sleeps.empty());

    auto delayed = StartForm({"/d3"});
    EXPECT_EQ(sleeps, std::vector<std::int64_t>{3000});
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(MainWindowTest, FailedQueryIsReportedOnceWhileItsBoxIsOpen) {
    auto form = StartForm();
    power.answer = {false, ENOENT, {}};
    // While the first box is open the clock keeps ticking and failing.
    messages.whileOpen = [&] {
        for (int i = 0; i < 3; ++i) {
            Tick(*form);
        }
    };
    Tick(*form);
    EXPECT_EQ(power.queries, 5); // start-up, this tick and the three under the open box
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0], "GetSystemPowerStatus: (2)No such file or directory");
    // The texts of the last good sample stay.
    EXPECT_TRUE(PanelTexts(*form).contains("\n57%\n"));
    // Once the box is closed, the next failure is reported again.
    Tick(*form);
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(MainWindowTest, PanelsFollowTheCodesAndFitTheirTexts) {
    WriteIni("[Setup]\r\nstatusBarPanel0Index=1\r\nstatusBarPanel1Index=4\r\n"
             "statusBarPanel2Index=7\r\nstatusBarPanel3Index=0\r\n");
    auto form = StartForm();
    StatusPanelBar& bar = *form->statusBar();
    // Code 0 ends the list, so the fourth entry is dropped and three panels are built. Codes 1 and
    // 4 give the date and the percent.
    ASSERT_EQ(bar.PanelCount(), 3);
    EXPECT_EQ(bar.PanelText(1), "57%");
    // Code 7 keeps whatever the panel had: nothing yet, and it is still sized.
    EXPECT_EQ(bar.PanelText(2), "");
    // Each panel is its text's width plus 10 pixels, so an empty panel is 10 wide.
    EXPECT_EQ(bar.PanelWidth(2), 10);
    const QFontMetrics metrics(form->font());
    EXPECT_EQ(bar.PanelWidth(0), metrics.horizontalAdvance("2012-03-04 05:06:07") + 10);

    // A new layout takes effect when the panels are rebuilt; texts refresh each second.
    form->settings.statusBarPanelIndex = {0, 2, 3, 4, 5, 6};
    form->BuildStatusBarPanel();
    form->DrawStatusPanel();
    // A layout that begins with 0 builds no panels at all.
    EXPECT_EQ(bar.PanelCount(), 0);
    form->settings.statusBarPanelIndex = {5, 6, 0, 0, 0, 0};
    form->settings.ShowUnknownFactor2 = true;
    power.answer.status = {1, 128, 255, kUnknownLifeTime};
    form->BuildStatusBarPanel();
    Tick(*form);
    // Flag 128 with an unknown life time prints Unknown in both panels; here the second also
    // carries the flag text in parentheses.
    EXPECT_EQ(PanelTexts(*form), "Unknown\nUnknown(No system battery)");
}

TEST_F(MainWindowTest, WindowFontFallsBackToTheMetricCompatibleGothic) {
    // Either IPAPGothic or the named MS gothic face is accepted as the resolved family, at 12
    // pixels.
    if (!QFontDatabase::families().contains("IPAPGothic")) {
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    }
    auto form = MakeForm();
    const QFontInfo window(form->font());
    EXPECT_TRUE(window.family() == "IPAPGothic" || window.family() == "ＭＳ Ｐゴシック")
        << window.family().toStdString();
    EXPECT_EQ(window.pixelSize(), 12);
    const QFontInfo bar(form->statusBar()->font());
    EXPECT_TRUE(bar.family() == "IPAPGothic" || bar.family() == "MS UI Gothic")
        << bar.family().toStdString();
}

} // namespace
} // namespace zemtrel::test
