/*
 * Tests the tray icon and its link to the main window, using the fixture's fake tray, fake power
 * source and fake front-window query. StartForm starts resident and Tick runs one timer second.
 * The tests check the picture and tip the tray receives, how often it is updated, and how clicks
 * on the icon or the window show and hide the form. Switching resident mode off removes the icon
 * and the extra exit item, and the at-run switches are written to the file at once.
 */
#include "app/tray_icons_qt.h"
#include "gui/form_fixture.h"

#include <QAction>
#include <QMenu>

namespace zemtrel::test {
namespace {

using TrayWindowTest = FormTest;

QImage Shown(const FakeTray& tray) {
    // The icon at 16x16 in ARGB32, so it can be compared pixel by pixel with ToImage of a
    // DrawTrayPicture result.
    return tray.icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(TrayWindowTest, FirstStartResidesWithTheBatteryPicture) {
    auto form = StartForm();
    EXPECT_TRUE(form->TrayIconShown);
    EXPECT_TRUE(tray.visible);
    EXPECT_EQ(form->MenuFileExit->text(), "閉じる(&C)");
    EXPECT_TRUE(form->MenuSetupStayInTaskTray->isChecked());
    Tick(*form);
    // On battery at 57 %: state 1 of the upright style.
    EXPECT_EQ(form->IconTypeABC, 1);
    // The arguments are the style from IconType01 (0 by default), the state from IconTypeABC, and
    // the charge 57.
    EXPECT_EQ(Shown(tray), ToImage(DrawTrayPicture(0, 1, 57)));
}

TEST_F(TrayWindowTest, UnknownChargeShowsTheQuestionMarkOfTheStyleAndState) {
    WriteIni("[Setup]\r\nIconType01=1\r\n");
    // A charge of 255 is drawn as 101, and with these status values IconTypeABC becomes 2.
    power.answer.status = {1, 8, 255, kUnknownLifeTime};
    auto form = StartForm();
    Tick(*form);
    EXPECT_EQ(form->IconTypeABC, 2); // charging
    EXPECT_EQ(Shown(tray), ToImage(DrawTrayPicture(1, 2, 101)));
}

// Open-by-double-click off gives the menu tip. Both switches on with the window in front give the
// close tip, and close-by-double-click off gives an empty tip. A hidden or covered window gives
// the open tip.
TEST_F(TrayWindowTest, TipFollowsTheSwitchesAndTheWindow) {
    auto form = StartForm();
    const struct {
        bool openByDoubleClick, closeByDoubleClick, visible, front;
        QString tip;
    } cases[] = {
        {false, true, true, true, "左クリックでメニュー"},
        {true, true, true, true, "左ダブル・クリックで閉じる"},
        {true, false, true, true, ""},
        {true, true, false, true, "左ダブル・クリックで開く"},
        {true, true, true, false, "左ダブル・クリックで開く"},
    };
    for (const auto& c : cases) {
        form->settings.OpenByDoubleClickAtTaskTray = c.openByDoubleClick;
        form->settings.CloseByDoubleClickAtTaskTray = c.closeByDoubleClick;
        form->setVisible(c.visible);
        frontWindow.front = c.front;
        form->UpdateTrayIcon();
        EXPECT_EQ(tray.toolTip, c.tip) << c.tip.toStdString();
    }
}

// After the first tick has set the picture, five ticks with the same answer cause no tray update;
// a charge drop from 57 to 56 causes exactly one.
TEST_F(TrayWindowTest, TrayIsTouchedOnlyWhenPictureOrTipChanges) {
    auto form = StartForm();
    Tick(*form);
    const int updates = tray.updates;
    for (int i = 0; i < 5; ++i) {
        Tick(*form);
    }
    EXPECT_EQ(tray.updates, updates);
    power.answer.status.BatteryLifePercent = 56;
    Tick(*form);
    EXPECT_EQ(tray.updates, updates + 1);
}

// While the window is hidden, ticks must not call the front-window query, and the tip is the open
// one. Once the window is shown, the next tick asks again and the tip becomes the close one.
TEST_F(TrayWindowTest, AHiddenWindowIsNotLookedForInTheWindowStack) {
    auto form = StartForm();
    form->hide();
    const int asked = frontWindow.asked;
    for (int i = 0; i < 5; ++i) {
        Tick(*form);
    }
    EXPECT_EQ(frontWindow.asked, asked) << "the hidden window's stack was read every second";
    EXPECT_EQ(tray.toolTip.toStdString(), "左ダブル・クリックで開く");
    form->show();
    Tick(*form);
    EXPECT_GT(frontWindow.asked, asked);
    EXPECT_EQ(tray.toolTip.toStdString(), "左ダブル・クリックで閉じる");
}

TEST_F(TrayWindowTest, LeavingTheResidentModeRemovesIconAndExitItem) {
    WriteIni("[Setup]\r\nShowExitMenuInTaskTray=1\r\n");
    auto form = StartForm();
    ASSERT_EQ(form->menuFile()->actions().size(), 2);
    EXPECT_EQ(form->menuFile()->actions().at(1)->text(), "終了(&X)");

    // Leaving resident mode removes the icon and the exit item and gives MenuFileExit the exit
    // text. The next tick must not restore the icon, and the file stays as written; a second
    // trigger restores both.
    form->MenuSetupStayInTaskTray->trigger();
    EXPECT_FALSE(form->MenuSetupStayInTaskTray->isChecked());
    EXPECT_FALSE(form->TrayIconShown);
    EXPECT_FALSE(tray.visible);
    EXPECT_EQ(form->MenuFileExit->text(), "終了(&X)");
    EXPECT_EQ(form->menuFile()->actions().size(), 1);
    Tick(*form);
    EXPECT_FALSE(tray.visible) << "the icon came back on the next second";
    // Nothing of this is written at once.
    EXPECT_EQ(Ini(), "[Setup]\r\nShowExitMenuInTaskTray=1\r\n");

    form->MenuSetupStayInTaskTray->trigger();
    EXPECT_TRUE(tray.visible);
    EXPECT_EQ(form->menuFile()->actions().size(), 2);
}

// Each at-run item writes both keys at once, its own as 1 and the other as 0, without changing the
// running mode.
TEST_F(TrayWindowTest, AtRunSwitchesWriteAtOnceAndExcludeEachOther) {
    auto form = StartForm();
    form->MenuSetupStayInTaskTrayAndHideAtRun->trigger();
    EXPECT_TRUE(form->MenuSetupStayInTaskTrayAndHideAtRun->isChecked());
    EXPECT_FALSE(form->MenuSetupStayInTaskTrayAndOpenAtRun->isChecked());
    EXPECT_EQ(Ini(), "[Setup]\r\nStayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=0\r\n");
    // The running program's mode stays.
    EXPECT_TRUE(form->TrayIconShown);
    EXPECT_TRUE(form->isVisible());

    form->MenuSetupStayInTaskTrayAndOpenAtRun->trigger();
    EXPECT_EQ(Ini(), "[Setup]\r\nStayInTaskTrayAndHideAtRun=0\r\nStayInTaskTrayAndOpenAtRun=1\r\n");
}

// A double-click hides the window when it is in front, shows it when hidden, and leaves it visible
// when it is covered. Single clicks and other buttons open no menu.
TEST_F(TrayWindowTest, DoubleClickOnTheIconHidesTheFrontWindowAndShowsAHiddenOne) {
    auto form = StartForm();
    frontWindow.front = true;
    form->TrayIconClicked(TrayClick::LeftDoubleClick);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(tray.toolTip, "左ダブル・クリックで開く");
    form->TrayIconClicked(TrayClick::LeftDoubleClick);
    EXPECT_TRUE(form->isVisible());

    // Covered by another window: a double-click brings it to the front instead.
    frontWindow.front = false;
    form->TrayIconClicked(TrayClick::LeftDoubleClick);
    EXPECT_TRUE(form->isVisible());

    // Single clicks and other buttons do nothing while double-click opening is on.
    form->TrayIconClicked(TrayClick::LeftButtonDown);
    form->TrayIconClicked(TrayClick::Other);
    EXPECT_FALSE(form->popupMenu2()->isVisible());
}

// With double-click opening off, a double-click leaves the hidden window hidden. A left button
// press opens the tray menu, whose single item shows the window.
TEST_F(TrayWindowTest, WithoutDoubleClickOpeningALeftClickOpensTheTrayMenu) {
    WriteIni("[Setup]\r\nOpenByDoubleClickAtTaskTray=0\r\n");
    auto form = StartForm();
    form->hide();
    form->TrayIconClicked(TrayClick::LeftDoubleClick);
    EXPECT_FALSE(form->isVisible());
    form->TrayIconClicked(TrayClick::LeftButtonDown);
    EXPECT_TRUE(form->popupMenu2()->isVisible());
    ASSERT_EQ(form->popupMenu2()->actions().size(), 1);
    form->popupMenu2()->actions().at(0)->trigger();
    EXPECT_TRUE(form->isVisible());
    form->popupMenu2()->hide();
}

// A double-click on the window hides it while resident; after resident mode is switched off, it
// leaves the window shown.
TEST_F(TrayWindowTest, DoubleClickOnTheWindowHidesItOnlyWhileResident) {
    auto form = StartForm();
    form->Image1DblClick();
    EXPECT_FALSE(form->isVisible());
    form->show();
    form->MenuSetupStayInTaskTray->trigger();
    form->Image1DblClick();
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace zemtrel::test
