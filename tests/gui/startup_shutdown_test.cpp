/*
 * Tests how the main form starts from, and saves to, Zemtrel.ini in the fixture's data folder.
 * Tests write the file with WriteIni, create the form with MakeForm or StartForm, and read the
 * file back with Ini. A start only reads the file. A real shutdown through RequestShutdown or the
 * extra exit item writes every key and emits closedForGood, and the stay-on-top switch writes its
 * key at once. Hand-edited values out of range are brought into usable bounds.
 */
#include "gui/form_fixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <filesystem>

namespace zemtrel::test {
namespace {

using StartupShutdownTest = FormTest;

TEST_F(StartupShutdownTest, FirstStartWithoutSettingsFile) {
    // MakeForm builds the form without FormCreate: MenuOpen and the first popup item stay disabled
    // until FormCreate enables them. FormCreate also shows the window at 16,16 with size 160x120,
    // puts the icon in the tray and sets the defaults.
    auto form = MakeForm();
    EXPECT_FALSE(form->MenuOpen->isEnabled());
    EXPECT_FALSE(form->popupMenu1()->actions().at(0)->isEnabled());
    form->FormCreate();
    EXPECT_TRUE(form->MenuOpen->isEnabled());
    EXPECT_TRUE(form->popupMenu1()->actions().at(0)->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->TrayIconShown);
    EXPECT_EQ(form->geometry(), QRect(16, 16, 160, 120));
    EXPECT_TRUE(form->settings.rightEndIsCurrent);
    EXPECT_EQ(form->settings.minutePerPixel, 1);
    EXPECT_EQ(form->settings.deleteTimer, 43200);
    // Nothing is written by a start.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Zemtrel.ini"));
}

// HideAtRun alone starts the program hidden and resident, while both at-run switches on start it
// visible. StayInTaskTray=1 with both off starts it visible and not resident. WindowState=2 alone
// starts it maximised, but HideAtRun wins and the window starts hidden and not maximised. A hidden
// resident start shows the open-by-double-click tip.
TEST_F(StartupShutdownTest, AtRunSwitchesDecideTheStart) {
    const struct {
        const char* ini;
        bool visible, resident, maximised;
    } cases[] = {
        {"StayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=0\r\n", false, true, false},
        {"StayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=1\r\n", true, true, false},
        {"StayInTaskTray=1\r\nStayInTaskTrayAndHideAtRun=0\r\nStayInTaskTrayAndOpenAtRun=0\r\n",
         true, false, false},
        {"WindowState=2\r\n", true, true, true},
        {"WindowState=2\r\nStayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=0\r\n", false,
         true, false},
    };
    for (const auto& c : cases) {
        WriteIni(std::string("[Setup]\r\n") + c.ini);
        auto form = StartForm();
        EXPECT_EQ(form->isVisible(), c.visible) << c.ini;
        EXPECT_EQ(form->TrayIconShown, c.resident) << c.ini;
        EXPECT_EQ(form->isMaximized(), c.maximised) << c.ini;
        EXPECT_EQ(form->MenuSetupStayInTaskTray->isChecked(), c.resident) << c.ini;
        if (c.resident && !c.visible) {
            EXPECT_EQ(tray.toolTip, "左ダブル・クリックで開く") << c.ini;
        }
        // Each form is shut down before the next case rewrites the file.
        form->RequestShutdown();
    }
}

// Exit on a resident form only hides it: closedForGood is not emitted, nothing is written, the
// icon stays and timer1 keeps running.
TEST_F(StartupShutdownTest, ClosingWhileResidentOnlyHides) {
    auto form = StartForm();
    QSignalSpy ended(form.get(), &TZemtrelForm::closedForGood);
    form->MenuFileExit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(tray.visible);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Zemtrel.ini"));
    EXPECT_TRUE(form->timer1().isActive());
}

// Shutdown writes every key in one fixed order under [Setup], with CRLF line ends. Values read
// from the file are written back, negative Left and Top included, as is the in-memory colorBGbatt.
// Of the two at-run switches, both 1 in the file, only OpenAtRun is kept.
TEST_F(StartupShutdownTest, RealCloseSavesEveryKeyInOrder) {
    WriteIni("[Setup]\r\nStayInTaskTray=1\r\nStayInTaskTrayAndHideAtRun=1\r\n"
             "StayInTaskTrayAndOpenAtRun=1\r\nLeft=-300\r\nTop=-20\r\nWidth=400\r\nHeight=250\r\n"
             "colorGraph=255\r\n");
    auto form = StartForm();
    QSignalSpy ended(form.get(), &TZemtrelForm::closedForGood);
    form->settings.colorBGbatt = 16711680;
    form->RequestShutdown();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(Ini(),
              "[Setup]\r\n"
              "StayInTaskTray=1\r\nStayInTaskTrayAndHideAtRun=0\r\n"
              "StayInTaskTrayAndOpenAtRun=1\r\nLeft=-300\r\nTop=-20\r\nWidth=400\r\n"
              "Height=250\r\ncolorGraph=255\r\n"
              "IconType01=0\r\nminutePerPixel=1\r\nrightEndIsCurrent=1\r\n"
              "rightEndTime=214060320\r\ndeleteTimer=43200\r\nshowStatusBar=1\r\n"
              "ShowXAxis=1\r\nShowYAxis=1\r\nShowUnknownFactor1=0\r\nShowUnknownFactor2=0\r\n"
              "CloseByDoubleClick=1\r\nOpenByDoubleClickAtTaskTray=1\r\n"
              "CloseByDoubleClickAtTaskTray=1\r\nShowExitMenuInTaskTray=0\r\n"
              "colorBGoff=16777215\r\ncolorBGac=13172680\r\ncolorBGbatt=16711680\r\n"
              "colorBGmix=13172735\r\ncolorScale1=65280\r\ncolorScale2=32768\r\n"
              "statusBarPanel0Index=1\r\nstatusBarPanel1Index=2\r\n"
              "statusBarPanel2Index=3\r\nstatusBarPanel3Index=4\r\n"
              "statusBarPanel4Index=5\r\nstatusBarPanel5Index=6\r\nmovingAvgMax=180\r\n"
              "makeEndlessLog=1\r\n");
}

// The normal rectangle from before maximising is what gets saved, so 40, 50, 300x200 survives a
// maximised session.
TEST_F(StartupShutdownTest, AMaximisedWindowSavesItsNormalRectangle) {
    WriteIni("[Setup]\r\nLeft=40\r\nTop=50\r\nWidth=300\r\nHeight=200\r\nWindowState=2\r\n");
    auto form = StartForm();
    ASSERT_TRUE(form->isMaximized());
    form->RequestShutdown();
    EXPECT_NE(Ini().find("Left=40\r\nTop=50\r\nWidth=300\r\nHeight=200\r\n"), std::string::npos)
        << Ini();
}

TEST_F(StartupShutdownTest, ExtraExitItemEndsTheProgramWhileResident) {
    WriteIni("[Setup]\r\nShowExitMenuInTaskTray=1\r\n");
    auto form = StartForm();
    QSignalSpy ended(form.get(), &TZemtrelForm::closedForGood);
    // With ShowExitMenuInTaskTray=1, the File menu's second item is the exit item. It ends the
    // program even while resident, hides the icon and writes the file.
    form->menuFile()->actions().at(1)->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(tray.visible);
    EXPECT_FALSE(Ini().empty());
}

// The stay-on-top switch writes its own key as soon as it is triggered, leaving the file with
// exactly that key; shutdown must not write it a second time.
TEST_F(StartupShutdownTest, StayOnTopIsWrittenAtOnceAndOnlyThere) {
    auto form = StartForm();
    form->MenuSetupStayOnTop->trigger();
    EXPECT_TRUE(form->MenuSetupStayOnTop->isChecked());
    EXPECT_EQ(Ini(), "[Setup]\r\nStayOnTop=1\r\n");
    form->RequestShutdown();
    // The real close leaves the switch's key as it was and adds no second one.
    EXPECT_EQ(Ini().find("StayOnTop=1\r\n"), Ini().rfind("StayOnTop"));
}

// Out-of-range and unreadable values, followed by 70 ticks so the timer-driven code runs on them
// too. Afterwards the settings are within bounds, the window is at least 32x32, and IconTypeABC
// comes out as 1 from the fake power answer.
TEST_F(StartupShutdownTest, AFileOfGarbageStillStartsSanely) {
    WriteIni("[Setup]\r\nminutePerPixel=-5\r\ndeleteTimer=0\r\nmovingAvgMax=99999\r\n"
             "IconType01=7\r\nWidth=-1\r\nHeight=abc\r\nstatusBarPanel0Index=-9\r\n"
             "rightEndIsCurrent=0\r\nrightEndTime=99999999999\r\ncolorBGoff=-1\r\n");
    auto form = StartForm();
    for (int i = 0; i < 70; ++i) {
        Tick(*form);
    }
    EXPECT_GE(form->settings.minutePerPixel, 1);
    EXPECT_GE(form->settings.deleteTimer, 1);
    EXPECT_LE(form->settings.movingAvgMax, 300);
    EXPECT_GE(form->width(), 32);
    EXPECT_GE(form->height(), 32);
    EXPECT_EQ(form->IconTypeABC, 1);
}

// Width at the int maximum and a height beyond int range must end up within the primary screen's
// virtual desktop. The width must still exceed the 160 default, so it is limited rather than
// reset.
TEST_F(StartupShutdownTest, AHandEditedGiantWindowIsKeptToTheDesktop) {
    WriteIni("[Setup]\r\nWidth=2147483647\r\nHeight=99999999999\r\n");
    auto form = StartForm();
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    EXPECT_LE(form->width(), desktop.width());
    EXPECT_LE(form->height(), desktop.height());
    EXPECT_GT(form->width(), 160);
}

} // namespace
} // namespace zemtrel::test
