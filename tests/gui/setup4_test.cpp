/*
 * Tests the option dialog TSetup4Form and its six check boxes against a started main form. Each
 * test sets the boolean settings, opens the dialog with Fill and show, and changes ticks. It then
 * closes the dialog through a button or the close box, calls AfterClose, and checks the settings,
 * the File menu's items and the fake tray's tip. Button2 stores the ticks and Button1 discards
 * them. CheckBox6 is greyed while CheckBox2 is unticked, but it keeps its tick and stores it.
 */
#include "dialogs/Setup4Unit.h"
#include "gui/form_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zemtrel::test {
namespace {

class Setup4Test : public FormTest {
protected:
    std::unique_ptr<TZemtrelForm> form = StartForm();
    TSetup4Form dialog{*form};

    // The opening steps before the modal loop, with the window really shown.
    void Open() {
        dialog.Fill();
        dialog.show();
    }
    // A click on a button, then what follows the modal loop.
    void CloseWith(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // Does by hand what follows the modal loop, so the dialog is tested without entering exec.
        dialog.AfterClose();
    }
    // Finds the box by object name; nullptr comes back if no box has that name.
    QCheckBox* Box(int number) {
        return dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(number));
    }
    // Bit i goes to the field of check box i + 1 through the member-pointer table CheckBoxFields.
    // For example, 0b101010 sets boxes 2, 4 and 6 and clears 1, 3 and 5.
    void SetFields(unsigned bits) {
        for (int i = 0; i < TSetup4Form::kCheckBoxCount; ++i) {
            form->settings.*TSetup4Form::CheckBoxFields()[i] = (bits >> i & 1) != 0;
        }
    }
    // One item while the File menu holds only the close item, two once the exit item is added.
    qsizetype FileItems() const { return form->menuFile()->actions().size(); }
};

TEST_F(Setup4Test, EachBoxShowsAndStoresItsOwnField) {
    // The fields of CheckBox1 .. CheckBox6, so a swapped pair shows up.
    bool Settings::*const fields[] = {
        &Settings::ShowExitMenuInTaskTray, &Settings::OpenByDoubleClickAtTaskTray,
        &Settings::CloseByDoubleClick,     &Settings::ShowUnknownFactor1,
        &Settings::ShowUnknownFactor2,     &Settings::CloseByDoubleClickAtTaskTray,
    };
    // For each box, first only its field is set, and only that box may show ticked. Then all
    // fields are off, only that box is ticked, and Button2 must store exactly that one field.
    for (int number = 1; number <= 6; ++number) {
        SetFields(0);
        form->settings.*fields[number - 1] = true;
        Open();
        for (int other = 1; other <= 6; ++other) {
            EXPECT_EQ(Box(other)->isChecked(), other == number) << number << " " << other;
        }
        // Button1 closes without storing, so the second half starts from the fields as set here.
        CloseWith(dialog.Button1);

        // All off but this box: OK stores it alone, CheckBox6 even while greyed out.
        SetFields(0);
        Open();
        Box(number)->setChecked(true);
        CloseWith(dialog.Button2);
        for (int other = 1; other <= 6; ++other) {
            EXPECT_EQ(form->settings.*fields[other - 1], other == number) << number << " " << other;
        }
    }
}

// With both fields on, unticking CheckBox2 greys CheckBox6 but leaves it ticked. Button2 stores
// CheckBox6's tick, not its enabled state.
TEST_F(Setup4Test, GreyingOutKeepsTheTickAndOkStoresBothAsShown) {
    form->settings.OpenByDoubleClickAtTaskTray = true;
    form->settings.CloseByDoubleClickAtTaskTray = true;
    Open();
    EXPECT_TRUE(dialog.CheckBox6->isEnabled());

    QTest::mouseClick(dialog.CheckBox2, Qt::LeftButton);
    EXPECT_FALSE(dialog.CheckBox2->isChecked());
    EXPECT_FALSE(dialog.CheckBox6->isEnabled());
    EXPECT_TRUE(dialog.CheckBox6->isChecked());
    CloseWith(dialog.Button2);
    EXPECT_FALSE(form->settings.OpenByDoubleClickAtTaskTray);
    EXPECT_TRUE(form->settings.CloseByDoubleClickAtTaskTray);

    // Reopened: still greyed and ticked; ticking CheckBox2 brings it back.
    Open();
    EXPECT_FALSE(dialog.CheckBox6->isEnabled());
    EXPECT_TRUE(dialog.CheckBox6->isChecked());
    QTest::mouseClick(dialog.CheckBox2, Qt::LeftButton);
    EXPECT_TRUE(dialog.CheckBox6->isEnabled());
}

TEST_F(Setup4Test, CancelAndTheCloseBoxChangeNothing) {
    // Boxes 2, 4 and 6 on. Every box is flipped and then discarded, so the whole Settings must
    // equal the copy taken before.
    SetFields(0b101010);
    const Settings before = form->settings;
    for (bool closeBox : {false, true}) {
        Open();
        for (QCheckBox* box : dialog.checkBoxes) {
            box->setChecked(!box->isChecked());
        }
        if (closeBox) {
            dialog.close();
            EXPECT_FALSE(dialog.isVisible());
            dialog.AfterClose();
        } else {
            CloseWith(dialog.Button1);
        }
        EXPECT_EQ(form->settings, before) << (closeBox ? "close box" : "cancel");
    }
    // The next opening shows the fields again, not the cancelled ticks.
    Open();
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
    EXPECT_TRUE(dialog.CheckBox2->isChecked());
}

// While the tray icon is shown, storing CheckBox1 adds a second File item with the exit text, and
// storing it off removes that item again.
TEST_F(Setup4Test, ExitItemFollowsOkWhileResident) {
    ASSERT_TRUE(form->TrayIconShown);
    ASSERT_EQ(FileItems(), 1);
    Open();
    dialog.CheckBox1->setChecked(true);
    CloseWith(dialog.Button2);
    ASSERT_EQ(FileItems(), 2);
    EXPECT_EQ(form->menuFile()->actions().at(1)->text(), "終了(&X)");

    Open();
    dialog.CheckBox1->setChecked(false);
    CloseWith(dialog.Button2);
    EXPECT_EQ(FileItems(), 1);
}

// The fields change without the dialog, and a cancel still lets AfterClose add the exit item. It
// also switches the tip to the left-click-menu text, because OpenByDoubleClickAtTaskTray is now
// off.
TEST_F(Setup4Test, CancelStillBringsTipAndExitItemIntoLine) {
    ASSERT_EQ(tray.toolTip, "左ダブル・クリックで閉じる");
    // Fields changed behind the tray's back; the dialog's cancel must not leave them stale.
    form->settings.ShowExitMenuInTaskTray = true;
    form->settings.OpenByDoubleClickAtTaskTray = false;
    Open();
    CloseWith(dialog.Button1);
    EXPECT_EQ(FileItems(), 2);
    EXPECT_EQ(tray.toolTip, "左クリックでメニュー");
}

TEST_F(Setup4Test, NotResidentNoIconAndNoExitItem) {
    // Leaves resident mode first. Storing CheckBox1 then still writes the field, but the tray
    // stays hidden, gets no update, and the File menu keeps its single item.
    form->MenuSetupStayInTaskTray->trigger();
    ASSERT_FALSE(form->TrayIconShown);
    const int updates = tray.updates;
    Open();
    dialog.CheckBox1->setChecked(true);
    dialog.CheckBox2->setChecked(false);
    CloseWith(dialog.Button2);
    EXPECT_TRUE(form->settings.ShowExitMenuInTaskTray);
    EXPECT_FALSE(tray.visible);
    EXPECT_EQ(tray.updates, updates);
    EXPECT_EQ(FileItems(), 1);
}

// Escape leaves the dialog open and Return on a check box does nothing. Return on the focused
// Button2 closes the dialog and stores the tick made before Escape.
TEST_F(Setup4Test, EscDoesNothingAndEnterActsOnTheFocusedButtonOnly) {
    Open();
    dialog.CheckBox1->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    dialog.CheckBox3->setFocus();
    QTest::keyClick(dialog.CheckBox3, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    dialog.Button2->setFocus();
    QTest::keyClick(dialog.Button2, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(form->settings.ShowExitMenuInTaskTray);
}

// Walks the whole focus cycle from CheckBox1 back to itself and keeps the dialog's direct children
// that accept Tab focus; CheckBox6 comes after both buttons.
TEST_F(Setup4Test, TabOrderPutsCheckBox6AfterTheButtons) {
    QStringList order;
    QWidget* widget = dialog.CheckBox1;
    do {
        if (widget->parentWidget() == &dialog && widget->focusPolicy() & Qt::TabFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != dialog.CheckBox1);
    EXPECT_EQ(order.join(' '),
              "CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 Button1 Button2 CheckBox6");
}

TEST_F(Setup4Test, MenuItemRunsTheDialogAsASetupDialog) {
    // Installs Execute as the runner for the menu-operation setup item.
    form->SetDialog(SetupDialog::MenuOperation, [this] { dialog.Execute(); });
    bool showingWhileOpen = false;
    // A zero-delay timer fires inside the dialog's loop: it records SetupDialogShowing, ticks
    // CheckBox1 and clicks Button2. The trigger below returns only after that, so the flag must
    // read true inside and false afterwards.
    QTimer::singleShot(0, &dialog, [&] {
        showingWhileOpen = form->SetupDialogShowing;
        dialog.CheckBox1->setChecked(true);
        dialog.Button2->click();
    });
    form->MenuSetupMenuOperation->trigger();
    EXPECT_TRUE(showingWhileOpen);
    EXPECT_FALSE(form->SetupDialogShowing);
    EXPECT_TRUE(form->settings.ShowExitMenuInTaskTray);
    EXPECT_EQ(FileItems(), 2);
}

} // namespace
} // namespace zemtrel::test
