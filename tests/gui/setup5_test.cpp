/*
 * Tests the icon-style dialog TSetup5Form, in which two unlabelled radio buttons choose style 0 or
 * 1 of the tray picture beside eight 16x16 samples. Open stores IconType01 and calls CheckOnOff,
 * which sets the radio buttons from it. OK (Button2) stores the checked style; Cancel (Button1)
 * and the close box leave it. Checked reduces the two buttons to one number, so a test sees at
 * once whether exactly one is checked.
 */
#include "app/tray_icons_qt.h"
#include "dialogs/Setup5Unit1.h"
#include "gui/form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zemtrel::test {
namespace {

class Setup5Test : public FormTest {
protected:
    std::unique_ptr<TZemtrelForm> form = StartForm();
    TSetup5Form dialog{*form};

    // The value must be in the settings before CheckOnOff reads it.
    void Open(std::int32_t iconType01) {
        form->settings.IconType01 = iconType01;
        dialog.CheckOnOff();
    }
    // Which radio button is checked: 0, 1, or -1 when not exactly one.
    int Checked() const {
        // Both checked or both unchecked give -1.
        if (dialog.RadioButton1->isChecked() == dialog.RadioButton2->isChecked()) {
            return -1;
        }
        return dialog.RadioButton1->isChecked() ? 0 : 1;
    }
};

TEST_F(Setup5Test, WindowIsTheFixedIconDialog) {
    EXPECT_EQ(dialog.objectName(), "Setup5Form");
    EXPECT_EQ(dialog.windowTitle(), "設定-アイコン");
    EXPECT_EQ(dialog.size(), QSize(181, 129));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.RadioButton1->text().isEmpty());
    EXPECT_TRUE(dialog.RadioButton2->text().isEmpty());
    // Cancel is Button1 on the left at x 8, and OK is Button2 on the right at x 100.
    EXPECT_EQ(dialog.Button1->text(), "キャンセル");
    EXPECT_EQ(dialog.Button1->geometry(), QRect(8, 96, 75, 25));
    EXPECT_EQ(dialog.Button2->text(), "OK");
    EXPECT_EQ(dialog.Button2->geometry(), QRect(100, 96, 75, 25));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault() || button->isDefault());
    }
}

TEST_F(Setup5Test, TabOrderIsStyle0Style1CancelOk) {
    QStringList order;
    QWidget* widget = dialog.RadioButton1;
    // Counts focusable widgets along the chain from RadioButton1, with no parent filter, until
    // four names are found.
    while (order.size() < 4) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"RadioButton1", "RadioButton2", "Button1", "Button2"}));
}

TEST_F(Setup5Test, SamplesShowBothStylesBesideTheirButtons) {
    const std::array<Picture, 8> pictures = IconDialogSamples();
    for (int i = 0; i < 8; ++i) {
        // Sample i sits at x = 56 + 28 * (i % 4), and at y 24 for i = 0..3 or y 52 for i = 4..7.
        // For example, sample 6 (i = 5) is at (84, 52); childAt looks 8 pixels in, at its centre.
        const QPoint place(56 + 28 * (i % 4), i < 4 ? 24 : 52);
        auto* sample = qobject_cast<QLabel*>(dialog.childAt(place + QPoint(8, 8)));
        ASSERT_NE(sample, nullptr) << "sample " << i + 1;
        EXPECT_EQ(sample->objectName(), QStringLiteral("Image%1").arg(i + 1));
        EXPECT_EQ(sample->geometry(), QRect(place, QSize(16, 16)));
        // The label's pixmap, converted to ARGB32, must equal ToImage of the matching picture from
        // IconDialogSamples.
        EXPECT_EQ(sample->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  ToImage(pictures[i]))
            << "sample " << i + 1;
    }
    // Style 0 is the upper row, style 1 the lower.
    EXPECT_EQ(dialog.RadioButton1->geometry(), QRect(20, 24, 25, 17));
    EXPECT_EQ(dialog.RadioButton2->geometry(), QRect(20, 52, 25, 17));
}

TEST_F(Setup5Test, OpeningChecksTheStyleInUse) {
    const struct {
        std::int32_t iconType01;
        int checked;
    } cases[] = {{0, 0}, {1, 1}, {0, 0}, {5, 1}, {-1, 1}};
    for (const auto& c : cases) {
        Open(c.iconType01);
        EXPECT_EQ(Checked(), c.checked) << c.iconType01;
    }
}

TEST_F(Setup5Test, OkStoresTheCheckedStyle) {
    const struct {
        std::int32_t before;
        bool clickStyle1;
        std::int32_t after;
    } cases[] = {
        {0, true, 1},
        {1, false, 0},
        {0, false, 0},
        // A value only a hand-edited file gives is shown and stored as style 1.
        {5, true, 1},
    };
    for (const auto& c : cases) {
        Open(c.before);
        QRadioButton* radio = c.clickStyle1 ? dialog.RadioButton2 : dialog.RadioButton1;
        // The buttons have no text, so the click goes 6 pixels in and halfway down.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        EXPECT_EQ(Checked(), c.clickStyle1 ? 1 : 0);
        dialog.Button2->click();
        EXPECT_EQ(form->settings.IconType01, c.after) << c.before;
    }
}

TEST_F(Setup5Test, CancelAndCloseBoxKeepTheStyle) {
    // Cancel and the close box both hide the dialog and keep IconType01 at 0; CheckOnOff
    // afterwards checks style 0 again from the settings.
    for (const bool closeBox : {false, true}) {
        Open(0);
        dialog.show();
        dialog.RadioButton2->click();
        ASSERT_EQ(Checked(), 1);
        if (closeBox) {
            dialog.close();
        } else {
            dialog.Button1->click();
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(form->settings.IconType01, 0);
        // The cancelled choice does not survive into the next opening.
        dialog.CheckOnOff();
        EXPECT_EQ(Checked(), 0);
    }
}

TEST_F(Setup5Test, ClickingASampleSelectsNothing) {
    Open(0);
    // The samples are plain labels, so clicking one leaves style 0 checked.
    for (QLabel* sample : dialog.samples) {
        QTest::mouseClick(sample, Qt::LeftButton);
        EXPECT_EQ(Checked(), 0) << sample->objectName().toStdString();
    }
}

// Escape and Return on a radio button leave the dialog open. Return on the focused OK closes it
// and stores style 1.
TEST_F(Setup5Test, EscapeDoesNothingAndEnterPressesOnlyTheFocusedButton) {
    Open(0);
    dialog.show();
    dialog.RadioButton2->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.RadioButton2, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Button2->setFocus();
    QTest::keyClick(dialog.Button2, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->settings.IconType01, 1);
}

} // namespace
} // namespace zemtrel::test
