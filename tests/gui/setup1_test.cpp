/*
 * Exercises the date-and-scale settings dialog against a main window that is started from a
 * written settings file, with the clock fixed at 2012-04-10 10:20:30. Each test opens the dialog
 * through the fixture, drives its spin boxes, lists, mode radio buttons and scroll buttons with
 * simulated mouse and key events, and then checks both the fields and the main window's settings.
 * Changes are previewed on the main window at once, and a redraw is detected through the graph
 * picture's cache key. Cancel restores the opening state; "設定" applies the lists and checkbox; the
 * close box keeps only the preview.
 */
#include "app/graph_image.h"
#include "common/error_text.h"
#include "graph/Setup1Unit.h"
#include "gui/form_fixture.h"
#include "unit/calendar_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cerrno>

namespace zemtrel::test {
namespace {

// Builds a local wall-clock time through the test calendar helper, so expected right ends can be
// written as calendar dates.
SystemTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return test::LocalTime(year, month, day, hour, minute, second);
}

// Dereferences the converted value without checking, so it is only called with dates that exist.
FileTime Ticks(const SystemTime& time) {
    return *SystemTimeToFileTime(time);
}

// Drops the sub-minute ticks by integer division, so 10:20:30 and 10:20:00 give the same minute;
// rightEndTime in the settings is kept in these units.
MinuteTime Minute(const SystemTime& time) {
    return Ticks(time) / kTicksPerMinute;
}

// The main window started from a settings file, and the dialog filled and shown beside it.
class Setup1Test : public FormTest {
protected:
    std::unique_ptr<TZemtrelForm> form;
    std::unique_ptr<TSetup1Form> dialog;

    // The clock is set before StartForm so that the window and the dialog's "現在" button both see
    // 2012-04-10 10:20:30.
    void Start(const std::string& settingsLines = "") {
        WriteIni("[Setup]\r\n" + settingsLines);
        clock.Set(2012, 4, 10, 10, 20, 30);
        form = StartForm();
        // Only constructs the dialog; its fields stay unfilled until Fill is called, which lets a
        // test inspect or change the settings first.
        dialog = std::make_unique<TSetup1Form>(*form, messages);
    }
    void Open(const std::string& settingsLines = "") {
        Start(settingsLines);
        dialog->Fill();
        dialog->show();
    }
    // A fixed right end at `time`, one minute per pixel unless given.
    void OpenFixed(const SystemTime& time, const std::string& more = "") {
        // rightEndIsCurrent=0 selects "指定", so the scroll buttons and date fields start enabled.
        Open("rightEndIsCurrent=0\r\nrightEndTime=" + std::to_string(Minute(time)) + "\r\n" + more);
    }

    // A missing child fails the current test through EXPECT_NE but still returns null, so loops
    // that need the widget add their own ASSERT.
    template <typename Widget> Widget* Control(const char* name) const {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QSpinBox* Spin(int number) const {
        return Control<QSpinBox>(("SpinEdit" + std::to_string(number)).c_str());
    }
    QComboBox* List(int number) const {
        return Control<QComboBox>(("ComboBox" + std::to_string(number)).c_str());
    }
    QRadioButton* Mode(bool now) const {
        return Control<QRadioButton>(now ? "RadioButton1" : "RadioButton2");
    }
    // Clicks at a fixed point near the radio button's top-left instead of its centre.
    void ClickMode(bool now) const { QTest::mouseClick(Mode(now), Qt::LeftButton, {}, {6, 8}); }
    // Each redraw paints a new picture.
    qint64 Picture() const { return form->image1()->picture().cacheKey(); }
    std::vector<int> SpinValues() const {
        return {Spin(1)->value(), Spin(2)->value(), Spin(3)->value(), Spin(4)->value(),
                Spin(5)->value()};
    }
    void SetFields(int year, int month, int day, int hour, int minute) const {
        Spin(1)->setValue(year);
        Spin(2)->setValue(month);
        Spin(3)->setValue(day);
        Spin(4)->setValue(hour);
        Spin(5)->setValue(minute);
    }
    // A short click on a scroll button: one step.
    void Step(const char* button) const {
        QTest::mousePress(Button(button), Qt::LeftButton);
        QTest::mouseRelease(Button(button), Qt::LeftButton);
    }
};

TEST_F(Setup1Test, EveryControlStandsAtItsPlaceWithItsCaption) {
    Start();
    EXPECT_EQ(dialog->objectName(), "Setup1Form");
    EXPECT_EQ(dialog->windowTitle(), "設定-日時");
    // The dialog's size is fixed, so minimum and maximum sizes must match and the minimize and
    // maximize boxes must be absent.
    EXPECT_EQ(dialog->size(), QSize(258, 231));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->font().pixelSize(), 12);

    const struct {
        const char* name;
        QRect geometry;
        QString caption;
        const char* parent;
    } controls[] = {
        {"GroupBox1", {8, 8, 241, 97}, "グラフ右端の日時", "Setup1Form"},
        {"RadioButton1", {11, 13, 81, 17}, "現在", "GroupBox1"},
        {"RadioButton2", {10, 35, 81, 17}, "指定", "GroupBox1"},
        {"Button3", {97, 24, 40, 25}, "過去", "GroupBox1"},
        {"Button5", {143, 24, 40, 25}, "現在", "GroupBox1"},
        {"Button4", {189, 24, 40, 25}, "未来", "GroupBox1"},
        {"SpinEdit1", {16, 67, 47, 21}, "", "GroupBox1"},
        {"SpinEdit2", {70, 67, 35, 21}, "", "GroupBox1"},
        {"SpinEdit3", {112, 67, 35, 21}, "", "GroupBox1"},
        {"SpinEdit4", {154, 67, 35, 21}, "", "GroupBox1"},
        {"SpinEdit5", {195, 67, 35, 21}, "", "GroupBox1"},
        {"ComboBox1", {112, 113, 65, 20}, "", "Setup1Form"},
        {"ComboBox2", {112, 138, 65, 20}, "", "Setup1Form"},
        {"CheckBox1", {11, 168, 245, 17}, "LOG.csv を記録する(グラフとは無関係です)", "Setup1Form"},
        {"Button1", {8, 196, 75, 25}, "キャンセル", "Setup1Form"},
        {"Button2", {176, 196, 75, 25}, "設定", "Setup1Form"},
    };
    for (const auto& c : controls) {
        const QWidget* widget = Control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), c.parent) << c.name;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            caption = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            caption = group->title();
        }
        EXPECT_EQ(caption, c.caption) << c.name;
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            // No push button may be the default or become one on focus; otherwise Return would
            // activate a button that was never meant to respond to it.
            EXPECT_FALSE(button->autoDefault() || button->isDefault()) << c.name;
        }
    }

    const struct {
        const char* name;
        QPoint place;
        QString caption;
    } labels[] = {
        {"Label1", {16, 117}, "横1ピクセル"}, {"Label2", {16, 142}, "古いデータを削除"},
        {"Label3", {48, 52}, "年"},           {"Label4", {90, 52}, "月"},
        {"Label5", {132, 52}, "日"},          {"Label6", {174, 52}, "時"},
        {"Label7", {217, 52}, "分"},
    };
    for (const auto& c : labels) {
        const QLabel* label = Control<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), c.place) << c.name;
        EXPECT_EQ(label->text(), c.caption) << c.name;
    }

    // The spin boxes bound year, month, day, hour and minute separately; day allows up to 31
    // whatever the month, so impossible dates are caught later rather than by these ranges.
    const std::pair<int, int> ranges[] = {{1601, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Spin(i + 1)->minimum(), ranges[i].first);
        EXPECT_EQ(Spin(i + 1)->maximum(), ranges[i].second);
    }
    const QStringList minutes = {"1分", "2分", "5分", "10分", "20分", "30分", "1時間"};
    const QStringList retention = {"1週間", "2週間", "3週間", "30日"};
    for (const auto& [list, items] : {std::pair{List(1), minutes}, std::pair{List(2), retention}}) {
        EXPECT_FALSE(list->isEditable());
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
        }
        EXPECT_EQ(shown, items);
    }
    // The repeat timer only runs while a scroll button is held, so it must be idle when the dialog
    // has just been built.
    EXPECT_FALSE(dialog->repeatTimer().isActive());
    EXPECT_TRUE(Mode(true)->isChecked());
}

TEST_F(Setup1Test, OpeningFillsTheFieldsAndChangesNothing) {
    // deleteTimer is in minutes: 20160 is 14 days, which the retention list shows as "2週間".
    Start("minutePerPixel=30\r\ndeleteTimer=20160\r\nrightEndIsCurrent=0\r\n"
          "rightEndTime=" +
          std::to_string(Minute(At(2011, 12, 25, 18, 45))) + "\r\nmakeEndlessLog=0\r\n");
    const Settings before = form->settings;
    const qint64 picture = Picture();
    // Fill only copies settings into the controls; both the settings and the picture must be
    // unchanged afterwards.
    dialog->Fill();
    EXPECT_EQ(List(1)->currentText(), "30分");
    EXPECT_EQ(List(2)->currentText(), "2週間");
    EXPECT_EQ(SpinValues(), (std::vector<int>{2011, 12, 25, 18, 45}));
    EXPECT_TRUE(Mode(false)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
    for (const char* name :
         {"SpinEdit1", "SpinEdit3", "SpinEdit5", "Button3", "Button4", "Button5"}) {
        EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(form->settings, before);
    EXPECT_EQ(Picture(), picture);

    // The next opening refills from what the main window holds then.
    form->settings.rightEndIsCurrent = true;
    form->settings.makeEndlessLog = true;
    form->settings.minutePerPixel = 60;
    // In "現在" mode the fields still show the stored rightEndTime; they are only disabled, not
    // replaced by the clock.
    form->settings.rightEndTime = Minute(At(1999, 1, 2, 3, 4));
    dialog->Fill();
    EXPECT_EQ(List(1)->currentText(), "1時間");
    EXPECT_EQ(SpinValues(), (std::vector<int>{1999, 1, 2, 3, 4}));
    EXPECT_TRUE(Mode(true)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
    for (const char* name :
         {"SpinEdit1", "SpinEdit2", "SpinEdit4", "Button3", "Button4", "Button5"}) {
        EXPECT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(1999, 1, 2, 3, 4)));
}

TEST_F(Setup1Test, ValuesTheListsDoNotHoldAreShownAndSetAsTheirDefaults) {
    // minutesItem and retentionItem are the list indexes the dialog is expected to show for a
    // stored value that no list item matches.
    const struct {
        std::int32_t minutePerPixel;
        std::int32_t deleteTimer;
        int minutesItem;
        int retentionItem;
    } cases[] = {
        {3, 86400, 0, -1},
        {120, 525600, -1, -1},
    };
    for (const auto& c : cases) {
        const std::string lines = "minutePerPixel=" + std::to_string(c.minutePerPixel) +
                                  "\r\ndeleteTimer=" + std::to_string(c.deleteTimer) + "\r\n";
        Open(lines);
        EXPECT_EQ(List(1)->currentIndex(), c.minutesItem) << lines;
        EXPECT_EQ(List(2)->currentIndex(), c.retentionItem) << lines;
        // What the lists show is no choice: the graph keeps its scale until "設定".
        EXPECT_EQ(form->settings.minutePerPixel, c.minutePerPixel) << lines;
        EXPECT_EQ(form->settings.deleteTimer, c.deleteTimer) << lines;
        // Pressing "設定" writes the shown defaults: 1 minute per pixel, and 525600 minutes (365
        // days) for retention, even when a list showed no selection.
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        EXPECT_EQ(form->settings.minutePerPixel, 1) << lines;
        EXPECT_EQ(form->settings.deleteTimer, 525600) << lines;
        EXPECT_FALSE(dialog->isVisible());
        // Resetting before the next Open is needed because Open constructs a fresh dialog for the
        // restarted window.
        dialog.reset();
    }
}

TEST_F(Setup1Test, ModeButtonsPreviewAtOnce) {
    Open();
    qint64 picture = Picture();
    // Switching mode writes rightEndIsCurrent and redraws straight away, and it also enables or
    // disables the scroll buttons and fields together.
    ClickMode(false);
    EXPECT_FALSE(form->settings.rightEndIsCurrent);
    EXPECT_TRUE(Button("Button3")->isEnabled());
    EXPECT_TRUE(Spin(1)->isEnabled());
    EXPECT_NE(Picture(), picture);
    picture = Picture();
    ClickMode(true);
    EXPECT_TRUE(form->settings.rightEndIsCurrent);
    EXPECT_FALSE(Button("Button3")->isEnabled());
    EXPECT_FALSE(Spin(5)->isEnabled());
    EXPECT_NE(Picture(), picture);
}

TEST_F(Setup1Test, MinutesListPreviewsAndCancelRestoresIt) {
    Open("minutePerPixel=30\r\n");
    const qint64 picture = Picture();
    // Index 6 is "1時間", so the preview sets 60 minutes per pixel; Cancel must put back the 30 that
    // was stored when the dialog opened.
    List(1)->setCurrentIndex(6);
    EXPECT_EQ(form->settings.minutePerPixel, 60);
    EXPECT_NE(Picture(), picture);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->settings.minutePerPixel, 30);
}

TEST_F(Setup1Test, DateFieldsPreviewAndWaitThroughAnImpossibleDate) {
    OpenFixed(At(2012, 3, 31, 18, 45));
    qint64 picture = Picture();
    // Changing only the hour moves the right end from 18:45 to 07:45 on the same day and redraws.
    Spin(4)->setValue(7);
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 3, 31, 7, 45)));
    EXPECT_NE(Picture(), picture);

    // 31 April: nothing moves until the fields form a date again.
    picture = Picture();
    // Month 4 with day 31 gives a date that does not exist; the stored right end and the picture
    // must keep their last valid value instead of rolling over into May.
    Spin(2)->setValue(4);
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 3, 31, 7, 45)));
    EXPECT_EQ(Picture(), picture);
    // Day 30 makes the fields valid again, and the preview resumes at 2012-04-30 07:45.
    Spin(3)->setValue(30);
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 4, 30, 7, 45)));
    EXPECT_NE(Picture(), picture);
}

TEST_F(Setup1Test, HoldingPastStepsOnPressThenOnTheRepeatSchedule) {
    OpenFixed(At(2012, 1, 1, 0, 10));
    QTimer& timer = dialog->repeatTimer();
    const qint64 picture = Picture();
    // The press itself takes the first step (00:10 to 00:09) and arms the timer with a one-second
    // first delay.
    QTest::mousePress(Button("Button3"), Qt::LeftButton);
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 1, 1, 0, 9)));
    EXPECT_EQ(SpinValues(), (std::vector<int>{2012, 1, 1, 0, 9}));
    EXPECT_NE(Picture(), picture);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);

    std::vector<int> intervals;
    for (int tick = 0; tick < 12; ++tick) {
        // Called directly so the test needs no real waiting; each call takes one step and then
        // shortens the interval on the schedule checked below.
        dialog->Timer1Timer();
        intervals.push_back(timer.interval());
    }
    // The schedule is one 1000 ms wait, nine 250 ms waits, then 100 ms.
    EXPECT_EQ(intervals,
              (std::vector<int>{250, 250, 250, 250, 250, 250, 250, 250, 250, 100, 100, 100}));
    // Thirteen steps back across the year's start.
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2011, 12, 31, 23, 57)));
    EXPECT_EQ(SpinValues(), (std::vector<int>{2011, 12, 31, 23, 57}));

    // Releasing any button ends the repeat; a new press starts the schedule again.
    QTest::mouseRelease(Button("Button3"), Qt::RightButton);
    EXPECT_FALSE(timer.isActive());
    QTest::mousePress(Button("Button3"), Qt::LeftButton);
    // A fresh press restarts at the 1000 ms first delay, not at the shortened interval reached
    // before.
    EXPECT_EQ(timer.interval(), 1000);
    dialog->Timer1Timer();
    EXPECT_EQ(timer.interval(), 250);
    QTest::mouseRelease(Button("Button3"), Qt::LeftButton);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(Setup1Test, HoldingFutureStepsOneColumnOfTime) {
    // With 60 minutes per pixel each step moves one hour; from 23:15 on 28 February 2012, a leap
    // year, the first step lands on 29 February 00:15.
    OpenFixed(At(2012, 2, 28, 23, 15), "minutePerPixel=60\r\n");
    QTest::mousePress(Button("Button4"), Qt::LeftButton);
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 2, 29, 0, 15)));
    dialog->Timer1Timer();
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 2, 29, 1, 15)));
    EXPECT_EQ(SpinValues(), (std::vector<int>{2012, 2, 29, 1, 15}));
    QTest::mouseRelease(Button("Button4"), Qt::LeftButton);
    EXPECT_FALSE(dialog->repeatTimer().isActive());
}

TEST_F(Setup1Test, OnlyTheLeftMouseButtonOnAnEnabledButtonScrolls) {
    OpenFixed(At(2012, 5, 6, 7, 8));
    const Settings before = form->settings;
    const qint64 picture = Picture();
    for (const char* name : {"Button3", "Button4"}) {
        // Right and middle presses must neither step nor start the repeat timer.
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(Button(name), button);
            EXPECT_FALSE(dialog->repeatTimer().isActive()) << name;
            QTest::mouseRelease(Button(name), button);
        }
        Button(name)->setFocus();
        // Keyboard activation of the scroll buttons is ignored as well, so stepping only happens
        // through a left mouse press.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(Button(name), key);
        }
    }
    EXPECT_EQ(form->settings, before);
    EXPECT_EQ(Picture(), picture);
    EXPECT_TRUE(dialog->isVisible());

    // With "現在" chosen the scroll buttons are disabled and a left press does nothing.
    ClickMode(true);
    const MinuteTime rightEnd = form->settings.rightEndTime;
    // Pressing a disabled button delivers no event, so the timer stays idle and the right end does
    // not move.
    QTest::mousePress(Button("Button3"), Qt::LeftButton);
    EXPECT_FALSE(dialog->repeatTimer().isActive());
    QTest::mouseRelease(Button("Button3"), Qt::LeftButton);
    EXPECT_EQ(form->settings.rightEndTime, rightEnd);
}

TEST_F(Setup1Test, NowButtonTakesTheCurrentTimeWithItsSeconds) {
    OpenFixed(At(2012, 1, 1));
    const qint64 picture = Picture();
    // "現在" copies the clock, 10:20:30, into the fields, and the shown minute is 10:20; it also
    // switches the mode to "指定" instead of "現在".
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    EXPECT_EQ(SpinValues(), (std::vector<int>{2012, 4, 10, 10, 20}));
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 4, 10, 10, 20)));
    // RightEndFILETIME keeps the 30 seconds that the minute-based settings field drops.
    EXPECT_EQ(dialog->RightEndFILETIME(), Ticks(At(2012, 4, 10, 10, 20, 30)));
    EXPECT_FALSE(form->settings.rightEndIsCurrent);
    EXPECT_TRUE(Mode(false)->isChecked());
    EXPECT_NE(Picture(), picture);
    // Later steps keep the seconds; writing the fields is not taken for an edit.
    Step("Button4");
    EXPECT_EQ(dialog->RightEndFILETIME(), Ticks(At(2012, 4, 10, 10, 21, 30)));
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 4, 10, 10, 21)));
}

TEST_F(Setup1Test, CancelAfterScrollingReturnsToTheOpeningWindow) {
    // The trace below: 05:06 minus two steps of 5 minutes is 04:56; after switching to 1 minute
    // per pixel, one step forward gives 04:57.
    OpenFixed(At(2012, 3, 4, 5, 6), "minutePerPixel=5\r\n");
    Step("Button3");
    Step("Button3");
    List(1)->setCurrentIndex(0);
    Step("Button4");
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 3, 4, 4, 57)));
    // Cancel restores the right end, scale and mode that were stored when the dialog opened.
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 3, 4, 5, 6)));
    EXPECT_EQ(form->settings.minutePerPixel, 5);
    EXPECT_FALSE(form->settings.rightEndIsCurrent);
    const qint64 picture = Picture();
    // Closing does not repaint by itself; AfterClose does, which the changed cache key shows.
    dialog->AfterClose();
    EXPECT_NE(Picture(), picture);
}

TEST_F(Setup1Test, CancelAfterGoingBackToNowKeepsTheScrolledRightEnd) {
    // No rightEndIsCurrent line is written, so the dialog opens in "現在" mode with this stored
    // right end.
    Open("rightEndTime=" + std::to_string(Minute(At(2012, 3, 4, 5, 6))) + "\r\n");
    ClickMode(false);
    List(1)->setCurrentIndex(2); // 5分
    // With 5 minutes per pixel, one step back moves 05:06 to 05:01.
    Step("Button3");
    const MinuteTime scrolled = Minute(At(2012, 3, 4, 5, 1));
    EXPECT_EQ(form->settings.rightEndTime, scrolled);
    ClickMode(true);
    // Cancel restores the opening mode ("現在") and the scale (1), but the right end remains where
    // scrolling left it.
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    EXPECT_TRUE(form->settings.rightEndIsCurrent);
    EXPECT_EQ(form->settings.minutePerPixel, 1);
    EXPECT_EQ(form->settings.rightEndTime, scrolled);
}

TEST_F(Setup1Test, SetRejectsAnImpossibleDateAndAppliesNothing) {
    OpenFixed(At(2012, 3, 31, 12, 0));
    // These changes to the retention list and the checkbox must not be applied while the date is
    // impossible.
    List(2)->setCurrentIndex(0);
    Control<QCheckBox>("CheckBox1")->setChecked(false);
    // Changing the month to April while the day is still 31 gives a date that does not exist.
    Spin(2)->setValue(4);
    const Settings before = form->settings;
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    // "設定" reports the EINVAL error text once through the message sink and leaves the dialog open
    // with the settings untouched.
    EXPECT_EQ(messages.shown, QStringList{QString::fromStdString(GetErrorText(EINVAL))});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(form->settings, before);

    // Once the date is possible again "設定" applies it.
    Spin(3)->setValue(30);
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 4, 30, 12, 0)));
    // 10080 minutes is the first retention entry, "1週間", chosen before the failed attempt; the
    // second attempt shows no second message.
    EXPECT_EQ(form->settings.deleteTimer, 10080);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(Setup1Test, SetWithFixedEndAppliesFieldsListsAndSwitch) {
    OpenFixed(At(2012, 3, 4, 5, 6));
    // The tray follows its menu item only when "現在" is set.
    form->MenuSetupStayInTaskTray->setChecked(false);
    SetFields(2012, 2, 29, 13, 14);
    List(1)->setCurrentIndex(4); // 20分
    List(2)->setCurrentIndex(2); // 3週間
    Control<QCheckBox>("CheckBox1")->setChecked(false);
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(form->settings.rightEndTime, Minute(At(2012, 2, 29, 13, 14)));
    EXPECT_FALSE(form->settings.rightEndIsCurrent);
    EXPECT_EQ(form->settings.minutePerPixel, 20);
    // Index 2 is "3週間": 3 × 10080 = 30240 minutes.
    EXPECT_EQ(form->settings.deleteTimer, 30240);
    EXPECT_FALSE(form->settings.makeEndlessLog);
    EXPECT_TRUE(form->TrayIconShown);
}

TEST_F(Setup1Test, SetWithNowAppliesAndReappliesTheTrayState) {
    Open();
    ASSERT_TRUE(form->TrayIconShown);
    form->MenuSetupStayInTaskTray->setChecked(false);
    List(2)->setCurrentIndex(0);
    // In "現在" mode "設定" reapplies the unchecked tray item, so the icon is hidden and the exit menu
    // item gets its non-tray caption.
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(form->settings.rightEndIsCurrent);
    EXPECT_EQ(form->settings.deleteTimer, 10080);
    EXPECT_FALSE(form->TrayIconShown);
    EXPECT_FALSE(tray.visible);
    EXPECT_EQ(form->MenuFileExit->text(), "終了(&X)");
}

TEST_F(Setup1Test, CloseBoxKeepsThePreviewAndAppliesNothingElse) {
    Open("deleteTimer=20160\r\nmakeEndlessLog=1\r\n");
    ClickMode(false);
    List(1)->setCurrentIndex(6);
    Step("Button3");
    List(2)->setCurrentIndex(3);
    Control<QCheckBox>("CheckBox1")->setChecked(false);
    const Settings previewed = form->settings;
    // The close box keeps the previewed mode, scale and right end, but deleteTimer and
    // makeEndlessLog keep their opening values of 20160 and true.
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->settings, previewed);
    EXPECT_FALSE(form->settings.rightEndIsCurrent);
    EXPECT_EQ(form->settings.minutePerPixel, 60);
    EXPECT_EQ(form->settings.deleteTimer, 20160);
    EXPECT_TRUE(form->settings.makeEndlessLog);
}

TEST_F(Setup1Test, EscapeDoesNotCloseTheDialog) {
    Open();
    ClickMode(false);
    const Settings before = form->settings;
    // Escape is sent both to the dialog and to a focused spin box; neither closes the dialog or
    // changes the settings.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(Spin(1), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(form->settings, before);
}

TEST_F(Setup1Test, MenuOpensTheDialogModallyCentredAndRedrawsAfterwards) {
    Start("minutePerPixel=10\r\n");
    // Routes the menu's time dialog to this fixture's dialog, so MenuSetupTimeClick runs Execute
    // on it.
    form->SetDialog(SetupDialog::Time, [this] { dialog->Execute(); });
    qint64 pictureWhileOpen = 0;
    bool wasShowing = false;
    QPoint centre;
    // The zero-delay shot runs inside the modal loop started by Execute, so it can inspect the
    // open dialog and then press Cancel to return.
    QTimer::singleShot(0, dialog.get(), [&] {
        wasShowing = form->SetupDialogShowing && dialog->isVisible() && dialog->isModal();
        centre = dialog->frameGeometry().center();
        List(1)->setCurrentIndex(0);
        pictureWhileOpen = Picture();
        QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    });
    // Blocks until the queued Cancel closes the modal dialog.
    form->MenuSetupTimeClick();
    EXPECT_TRUE(wasShowing);
    EXPECT_FALSE(form->SetupDialogShowing);
    EXPECT_FALSE(dialog->isVisible());
    // The list keeps the previewed choice after Cancel, while the settings return to 10 minutes
    // per pixel and the graph is redrawn after closing.
    EXPECT_EQ(List(1)->currentIndex(), 0);
    EXPECT_EQ(form->settings.minutePerPixel, 10);
    EXPECT_NE(Picture(), pictureWhileOpen);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the frame, whose size is unknown before the first showing.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4);
}

} // namespace
} // namespace zemtrel::test
