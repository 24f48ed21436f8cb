/*
 * Tests the status-bar setup dialog TSetup3Form against a started main form. Each test writes the
 * six panel codes and the two averaging lengths into the form's settings and calls Fill to load
 * them into the dialog. It then drives the lists, the length field and the buttons as a user
 * would. Finally it checks the widgets or, after a button click and AfterClose, the stored
 * settings and the rebuilt status bar. Enabled checks every label against its list, so one call
 * verifies the greying of both widgets.
 */
#include "app/status_panel_bar.h"
#include "dialogs/Setup3Unit.h"
#include "gui/form_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zemtrel::test {
namespace {

using Codes = std::array<std::int32_t, 6>;
using Flags = std::array<bool, 6>;

class Setup3Test : public FormTest {
protected:
    std::unique_ptr<TZemtrelForm> form = StartForm();
    // Declared after form because members initialise in declaration order; the form must already
    // be started when the dialog binds to it.
    TSetup3Form dialog{*form};

    // Stands in for opening the dialog: the codes have to be in the settings before Fill reads
    // them into the lists.
    void Open(const Codes& codes) {
        form->settings.statusBarPanelIndex = codes;
        dialog.Fill();
    }
    // Converts the 1-based panel number used throughout the tests to the 0-based index into
    // panelComboBoxes.
    QComboBox* Combo(int panel) const { return dialog.panelComboBoxes.at(panel - 1); }
    // Counts a panel as enabled only when its label and its list both are; if the two disagree,
    // the test fails at once and names the 1-based panel.
    Flags Enabled() const {
        Flags enabled{};
        for (int panel = 0; panel < 6; ++panel) {
            const bool label = dialog.panelLabels[panel]->isEnabled();
            const bool combo = dialog.panelComboBoxes[panel]->isEnabled();
            EXPECT_EQ(label, combo) << "panel " << panel + 1;
            enabled[panel] = label && combo;
        }
        return enabled;
    }
    // The user picks the item below the current one, as the Down key does.
    void PickNext(int panel) { QTest::keyClick(Combo(panel), Qt::Key_Down); }
    // The Up key moves to the item above, so a panel holding code 1 lands on index 0.
    void PickPrevious(int panel) { QTest::keyClick(Combo(panel), Qt::Key_Up); }
    // Shown and active, so that focus really moves between the fields.
    void ShowActive() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Replaces the field's text the way a keyboard user would: focus, select all, delete, then one
    // event per character. The field therefore holds the raw text, and correction is left to the
    // focus change or the button. Characters below 0x80 go as key clicks; others have no key, so
    // they go as input-method commits.
    void TypeLength(const QString& text) {
        dialog.SpinEdit1->setFocus();
        dialog.SpinEdit1->selectAll();
        QTest::keyClick(dialog.SpinEdit1, Qt::Key_Delete);
        for (const QChar character : text) {
            if (character.unicode() < 0x80) {
                QTest::keyClick(dialog.SpinEdit1, character.toLatin1());
            } else {
                // Full-width digits arrive committed by the input method.
                QInputMethodEvent commit;
                commit.setCommitString(character);
                QApplication::sendEvent(dialog.SpinEdit1, &commit);
            }
        }
    }
};

// Checks the fixed size, title and button texts. No push button may be default or auto-default, so
// Enter is left to whichever button has focus.
TEST_F(Setup3Test, WindowIsTheFixedStatusBarDialog) {
    EXPECT_EQ(dialog.objectName(), "Setup3Form");
    EXPECT_EQ(dialog.windowTitle(), "設定-ステータス・バー");
    EXPECT_EQ(dialog.size(), QSize(192, 258));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault() || button->isDefault());
    }
    EXPECT_EQ(dialog.Button1->text(), "設定");
    EXPECT_EQ(dialog.Button2->text(), "キャンセル");
    // Every list offers the seven contents in code order, for choice only.
    for (int panel = 1; panel <= 6; ++panel) {
        ASSERT_EQ(Combo(panel)->count(), 7);
        EXPECT_FALSE(Combo(panel)->isEditable());
        EXPECT_EQ(Combo(panel)->itemText(0), "表示なし");
        EXPECT_EQ(Combo(panel)->itemText(4), "バッテリー残量[%]");
        EXPECT_EQ(Combo(panel)->itemText(6), "バッテリー終了時刻");
        // The list rows step 22 pixels four times and 23 the last time: y = 24, 46, 68, 90, 112,
        // 135.
        EXPECT_EQ(Combo(panel)->geometry(),
                  QRect(50, QList{24, 46, 68, 90, 112, 135}[panel - 1], 128, 20));
    }
    // Panel 6's label carries the object name Label11.
    EXPECT_EQ(dialog.panelLabels[5]->objectName(), "Label11");
    EXPECT_EQ(dialog.panelLabels[5]->text(), "パネル6");
    // Edit1 shows the running length and only displays it; SpinEdit1 is the field that takes a new
    // one.
    EXPECT_TRUE(dialog.Edit1->isReadOnly());
}

// Walks the focus chain from ComboBox1 and keeps only direct children of the dialog that accept
// focus, until ten names are collected.
TEST_F(Setup3Test, TabOrderRunsDownTheListsThenLengthsCancelSet) {
    QStringList order;
    QWidget* widget = Combo(1);
    while (order.size() < 10) {
        if (widget->parentWidget() == &dialog && widget->focusPolicy() != Qt::NoFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                  "ComboBox6", "Edit1", "SpinEdit1", "Button2", "Button1"}));
}

// Reversed codes make each panel's expected index 7 - panel, e.g. panel 2 holds code 5 and shows
// index 5. A list stuck on one item would fail. Edit1 shows movingAvgMax and SpinEdit1 shows
// movingAvgMaxNew.
TEST_F(Setup3Test, OpeningSelectsTheCodesAndShowsBothLengths) {
    form->settings.movingAvgMax = 60;
    form->settings.movingAvgMaxNew = 240;
    Open({6, 5, 4, 3, 2, 1});
    for (int panel = 1; panel <= 6; ++panel) {
        EXPECT_EQ(Combo(panel)->currentIndex(), 7 - panel);
    }
    EXPECT_EQ(dialog.Edit1->text(), "60");
    EXPECT_EQ(dialog.SpinEdit1->value(), 240);
    EXPECT_EQ(dialog.SpinEdit1->text(), "240");
}

// The panel holding the first code 0 stays enabled so it can be changed back, and every panel
// after it is greyed. Only the first 0 counts, so {1,0,0,0,0,0} greys panels 3 to 6. Codes without
// an item (7, -1) do not start the greying, so in the last case the first 0 is at panel 3.
TEST_F(Setup3Test, PanelsAfterTheFirstNoDisplayAreGreyedOut) {
    const struct {
        Codes codes;
        Flags enabled;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}},
        {{0, 2, 3, 4, 5, 6}, {true, false, false, false, false, false}},
        {{1, 2, 0, 4, 5, 6}, {true, true, true, false, false, false}},
        {{1, 2, 3, 4, 0, 6}, {true, true, true, true, true, false}},
        {{1, 2, 3, 4, 5, 0}, {true, true, true, true, true, true}},
        {{1, 0, 0, 0, 0, 0}, {true, true, false, false, false, false}},
        // Codes no item stands for are not "表示なし".
        {{7, -1, 0, 1, 1, 1}, {true, true, true, false, false, false}},
    };
    for (const auto& c : cases) {
        Open(c.codes);
        EXPECT_EQ(Enabled(), c.enabled) << ::testing::PrintToString(c.codes);
        // Label6 is not a panel label and stays enabled whatever the codes.
        EXPECT_TRUE(dialog.Label6->isEnabled());
    }
}

TEST_F(Setup3Test, ChangingAChoiceGreysOutAndReEnablesAsFarAsChoicesAllow) {
    // Panel 5 holds the only 0, so only panel 6 starts greyed.
    Open({1, 2, 1, 4, 0, 6});
    EXPECT_EQ(Enabled(), (Flags{true, true, true, true, true, false}));
    PickPrevious(3); // panel 3: "表示なし"
    EXPECT_EQ(Combo(3)->currentIndex(), 0);
    EXPECT_EQ(Enabled(), (Flags{true, true, true, false, false, false}));
    PickNext(3); // back to "現在日時": panels 4 and 5 again, not 6 behind panel 5's 0
    EXPECT_EQ(Enabled(), (Flags{true, true, true, true, true, false}));
    // Panel 5 moves from code 0 to 1, which leaves no 0 anywhere, so panel 6 comes back.
    PickNext(5);
    EXPECT_EQ(Enabled(), (Flags{true, true, true, true, true, true}));
    // Panel 1 to "表示なし" and back.
    Combo(1)->setCurrentIndex(0);
    // The greying must also follow a programmatic setCurrentIndex, not only key presses.
    EXPECT_EQ(Enabled(), (Flags{true, false, false, false, false, false}));
    Combo(1)->setCurrentIndex(2);
    // Panels now hold 2, 2, 1, 4, 1, 6: there is no 0, so all six are enabled again.
    EXPECT_EQ(Enabled(), (Flags{true, true, true, true, true, true}));
}

// Each case reopens from 1..6, changes one list, clicks Set (Button1) and runs AfterClose. The
// whole array is stored, and the bar gets one panel for each code before the first 0. A 0 at panel
// 1 gives none, a 0 at panel 3 gives two, and no 0 gives six.
TEST_F(Setup3Test, SetStoresEveryChoiceAndBuildsTheBar) {
    const struct {
        int panel, choice;
        Codes stored;
        int panels;
    } cases[] = {
        // Greyed-out choices are stored all the same.
        {1, 0, {0, 2, 3, 4, 5, 6}, 0},
        {3, 0, {1, 2, 0, 4, 5, 6}, 2},
        {6, 1, {1, 2, 3, 4, 5, 1}, 6},
    };
    for (const auto& c : cases) {
        Open({1, 2, 3, 4, 5, 6});
        Combo(c.panel)->setCurrentIndex(c.choice);
        dialog.Button1->click();
        dialog.AfterClose();
        EXPECT_EQ(form->settings.statusBarPanelIndex, c.stored);
        EXPECT_EQ(form->statusBar()->PanelCount(), c.panels);
    }
    // The last case put code 1 on panel 6, the same code as panel 1, so both panels show the same
    // text.
    EXPECT_EQ(form->statusBar()->PanelText(5), form->statusBar()->PanelText(0));
}

// Codes 7 and -1 have no item, so those lists show no selection (index -1). Set writes back their
// stored codes rather than -1, while panel 2 takes its new index 6.
TEST_F(Setup3Test, ListWithoutAnItemKeepsItsStoredCode) {
    Open({7, 2, 3, 4, 5, -1});
    EXPECT_EQ(Combo(1)->currentIndex(), -1);
    EXPECT_EQ(Combo(6)->currentIndex(), -1);
    Combo(2)->setCurrentIndex(6);
    dialog.Button1->click();
    dialog.AfterClose();
    EXPECT_EQ(form->settings.statusBarPanelIndex, (Codes{7, 6, 3, 4, 5, -1}));
    // None of the codes is 0, so all six panels are built, the unknown codes included.
    EXPECT_EQ(form->statusBar()->PanelCount(), 6);
}

// Runs once with Cancel (Button2) and once with the close box. Neither stores the lists or the
// length, but AfterClose still rebuilds the bar from the stored codes.
TEST_F(Setup3Test, CancelAndCloseBoxKeepTheFieldsButRebuildTheBar) {
    for (const bool closeBox : {false, true}) {
        form->settings.movingAvgMaxNew = 180;
        // Set behind the bar's back: only a rebuild shows one panel.
        Open({1, 0, 3, 4, 5, 6});
        // Emptying the bar makes the rebuild visible: the stored codes {1,0,...} give exactly one
        // panel after AfterClose.
        form->statusBar()->ClearPanels();
        dialog.show();
        Combo(2)->setCurrentIndex(2);
        // Changes made after opening, which must all be dropped: panel 2 to index 2, panel 1 to 0
        // and a new length.
        Combo(1)->setCurrentIndex(0);
        dialog.SpinEdit1->setValue(20);
        if (closeBox) {
            dialog.close();
        } else {
            dialog.Button2->click();
        }
        EXPECT_FALSE(dialog.isVisible());
        dialog.AfterClose();
        EXPECT_EQ(form->settings.statusBarPanelIndex, (Codes{1, 0, 3, 4, 5, 6}));
        EXPECT_EQ(form->settings.movingAvgMaxNew, 180);
        EXPECT_EQ(form->statusBar()->PanelCount(), 1);
        // Reopening shows the fields, not the cancelled choices.
        dialog.Fill();
        // Fill reloads from the unchanged settings, so panel 1 is back at code 1 and panel 2 at 0.
        EXPECT_EQ(Combo(1)->currentIndex(), 1);
        EXPECT_EQ(Combo(2)->currentIndex(), 0);
        EXPECT_EQ(dialog.SpinEdit1->value(), 180);
    }
}

// A string typed into the length field and the value the field must settle on.
struct LengthCase {
    QString typed;
    int taken;
};
// The field keeps to 1..300. Out-of-range numbers go to the nearer end: 0 and -5 give 1, while 301
// and the twenty-digit number give 300. Text without a number gives 1, leading zeros are dropped
// (00042 gives 42), and full-width digits count as digits (３０１ gives 300).
const LengthCase kLengths[] = {
    {"0", 1},      {"301", 300},    {"abc", 1},
    {"", 1},       {"-5", 1},       {"42", 42},
    {"300", 300},  {"1", 1},        {"99999999999999999999", 300},
    {"00042", 42}, {"３０１", 300}, {"１２", 12},
};

// Each case starts from 100, types its text and checks that the text stays as typed while the
// field has focus. It then moves focus to Edit1 and checks the corrected value and its text.
TEST_F(Setup3Test, TypedLengthIsPutRightWhenTheFieldLosesFocus) {
    ShowActive();
    for (const LengthCase& c : kLengths) {
        dialog.SpinEdit1->setValue(100);
        TypeLength(c.typed);
        // The field takes what was typed as it stands until the focus leaves.
        EXPECT_EQ(dialog.SpinEdit1->text(), c.typed);
        dialog.Edit1->setFocus();
        // The correction only runs on a real focus loss, which ShowActive makes possible; without
        // it the checks below would test nothing.
        ASSERT_FALSE(dialog.SpinEdit1->hasFocus());
        EXPECT_EQ(dialog.SpinEdit1->value(), c.taken) << c.typed.toStdString();
        EXPECT_EQ(dialog.SpinEdit1->text(), QString::number(c.taken)) << c.typed.toStdString();
    }
}

// Set is clicked while focus is still in the field, so the typed text has to be corrected and
// stored as movingAvgMaxNew without a focus-out. The running movingAvgMax and Edit1's text stay at
// 180.
TEST_F(Setup3Test, SetStoresTheTypedLengthPutRightAndLeavesTheRunningOne) {
    for (const LengthCase& c : kLengths) {
        form->settings.movingAvgMax = 180;
        Open({1, 2, 3, 4, 5, 6});
        ShowActive();
        TypeLength(c.typed);
        dialog.Button1->click(); // the focus is still in the field
        EXPECT_EQ(form->settings.movingAvgMaxNew, c.taken) << c.typed.toStdString();
        EXPECT_EQ(form->settings.movingAvgMax, 180);
        EXPECT_EQ(dialog.Edit1->text(), "180");
    }
}

// At 300, Up stays at 300. From 1, Down stays at 1 and Up gives 2: the step is 1 and both ends are
// hard limits.
TEST_F(Setup3Test, ArrowsStayWithinOneToThreeHundred) {
    form->settings.movingAvgMaxNew = 300;
    Open({1, 2, 3, 4, 5, 6});
    QTest::keyClick(dialog.SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(dialog.SpinEdit1->value(), 300);
    dialog.SpinEdit1->setValue(1);
    QTest::keyClick(dialog.SpinEdit1, Qt::Key_Down);
    EXPECT_EQ(dialog.SpinEdit1->value(), 1);
    QTest::keyClick(dialog.SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(dialog.SpinEdit1->value(), 2);
}

// Escape leaves the dialog open. Return in a list or the length field does not store: panel 1
// still holds code 1 although its list shows index 3. Return on the focused Set button closes the
// dialog and stores both 3 and the typed 55.
TEST_F(Setup3Test, EscapeDoesNothingAndEnterPressesOnlyTheFocusedButton) {
    Open({1, 2, 3, 4, 5, 6});
    ShowActive();
    Combo(1)->setCurrentIndex(3);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // Enter in a list or the spin field sets nothing.
    Combo(1)->setFocus();
    QTest::keyClick(Combo(1), Qt::Key_Return);
    TypeLength("55");
    QTest::keyClick(dialog.SpinEdit1, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(form->settings.statusBarPanelIndex[0], 1);
    dialog.Button1->setFocus();
    QTest::keyClick(dialog.Button1, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->settings.statusBarPanelIndex[0], 3);
    EXPECT_EQ(form->settings.movingAvgMaxNew, 55);
}

} // namespace
} // namespace zemtrel::test
