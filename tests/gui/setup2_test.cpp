/*
 * Exercises the colour dialog: seven swatch rows, each with a choose button, plus defaults, cancel
 * and OK buttons. The colour chooser is injected as a callback that records each preselected
 * colour in `offered` and returns the next entry of `answers`, where nullopt stands for a
 * cancelled chooser. Choices and defaults only repaint the swatches; OK followed by AfterClose
 * writes all seven colours into the main window's settings, while Cancel and the close box write
 * nothing. Swatch colours are read back from rendered pixels, and the graph colour from the share
 * of graph pixels in a colour.
 */
#include "app/graph_image.h"
#include "dialogs/Setup2Unit.h"
#include "gui/form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace zemtrel::test {
namespace {

// Seven colours unlike the defaults and unlike each other.
constexpr std::array<Color, 7> kOwnColors{0x010203, 0x040506, 0x070809, 0x0A0B0C,
                                          0x0D0E0F, 0x101112, 0x131415};

// A started main window and its colour dialog; the chooser answers from `answers`.
class Setup2Test : public FormTest {
protected:
    // Initialised before `dialog` because it is declared first, and the dialog constructor needs
    // the window.
    std::unique_ptr<TZemtrelForm> form = StartForm();
    std::vector<Color> offered;                // what each chooser call preselected
    std::vector<std::optional<Color>> answers; // consumed front first
    // Each chooser call removes the first answer; a test must queue exactly as many answers as it
    // makes choose-button clicks.
    TSetup2Form dialog{*form, [this](Color initial) {
                           offered.push_back(initial);
                           std::optional<Color> answer = answers.front();
                           answers.erase(answers.begin());
                           return answer;
                       }};

    void SetFormColors(const std::array<Color, 7>& colors) {
        for (int row = 0; row < 7; ++row) {
            // RowFields gives the seven colour members in on-screen row order, so index 1 is the
            // second row's field and index 6 the graph's.
            form->settings.*TSetup2Form::RowFields()[row] = colors[row];
        }
    }
    std::array<Color, 7> FormColors() const {
        std::array<Color, 7> colors{};
        for (int row = 0; row < 7; ++row) {
            colors[row] = form->settings.*TSetup2Form::RowFields()[row];
        }
        return colors;
    }
    // The part of the graph painted in `color`.
    double BackgroundShare(Color color) const {
        // Counts exact RGB matches over the whole picture; a background repainted in a new colour
        // covers more than half of it.
        const QImage graph = form->image1()->picture();
        const QRgb wanted = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        int count = 0;
        for (int y = 0; y < graph.height(); ++y) {
            for (int x = 0; x < graph.width(); ++x) {
                count += graph.pixel(x, y) == wanted ? 1 : 0;
            }
        }
        return static_cast<double>(count) / (graph.width() * graph.height());
    }
    // The colour actually painted in the middle of the swatch that sits at (134, top).
    Color PaintedAt(int top) {
        // The probe point lies inside the swatch to the right of the button at x 134, 10 pixels
        // below the swatch's top.
        auto* swatch = qobject_cast<ColorSwatch*>(dialog.childAt(134 + 28, top + 10));
        EXPECT_NE(swatch, nullptr) << "no swatch at y " << top;
        if (swatch == nullptr) {
            return 0xFF000000;
        }
        const QImage image = swatch->grab().toImage();
        const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
        const QColor corner = image.pixelColor(0, 0);
        // Comparing the centre with the corner checks that the swatch is filled in one colour
        // rather than just having one pixel of it.
        EXPECT_EQ(colour, corner) << "swatch at y " << top << " is not filled evenly";
        return MakeColor(colour.red(), colour.green(), colour.blue());
    }
};

// Rows in screen order: the top of the swatch and the field it edits.
struct Row {
    // Rows are listed by their swatch's y position; the button names do not follow that order,
    // since Button10 sits between Button7 and Button8.
    int top;
    const char* button;
    Color Settings::*field;
};
const Row kScreenRows[] = {
    {8, "Button3", &Settings::colorBGoff},   {28, "Button4", &Settings::colorBGac},
    {48, "Button5", &Settings::colorBGbatt}, {68, "Button6", &Settings::colorBGmix},
    {88, "Button7", &Settings::colorScale1}, {108, "Button10", &Settings::colorScale2},
    {128, "Button8", &Settings::colorGraph},
};

TEST_F(Setup2Test, WindowIsTheFixedColourDialog) {
    EXPECT_EQ(dialog.objectName(), "Setup2Form");
    EXPECT_EQ(dialog.windowTitle(), "設定-色");
    EXPECT_EQ(dialog.size(), QSize(259, 228));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->autoDefault() || button->isDefault())
            << button->objectName().toStdString();
    }
    // The row names stand beside their swatches, "スケール2(数値あり)" above "グラフ".
    const auto* scale2 = dialog.findChild<QLabel*>("Label7");
    const auto* graph = dialog.findChild<QLabel*>("Label6");
    ASSERT_TRUE(scale2 && graph);
    EXPECT_EQ(scale2->text(), "スケール2(数値あり)");
    EXPECT_EQ(scale2->pos(), QPoint(12, 112));
    EXPECT_EQ(graph->text(), "グラフ");
    EXPECT_EQ(graph->pos(), QPoint(12, 133));
}

TEST_F(Setup2Test, TabOrderRunsDownTheRowsThenDefaultsCancelOk) {
    // Button9 restores defaults, Button2 cancels and Button1 is OK; they follow the seven row
    // buttons in this order.
    const QStringList expected{"Button3",  "Button4", "Button5", "Button6", "Button7",
                               "Button10", "Button8", "Button9", "Button2", "Button1"};
    QStringList order;
    QWidget* widget = dialog.findChild<QPushButton*>("Button3");
    for (int i = 0; i < expected.size() && widget != nullptr; ++i) {
        order << widget->objectName();
        // Widgets that cannot take focus, such as labels and swatches, are skipped so that only
        // tab stops are recorded.
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(Setup2Test, OpeningPaintsEachSwatchInItsRowsField) {
    SetFormColors(kOwnColors);
    dialog.Fill();
    for (const Row& row : kScreenRows) {
        EXPECT_EQ(PaintedAt(row.top), form->settings.*row.field) << "row at y " << row.top;
    }
}

TEST_F(Setup2Test, ChooseButtonOffersAndRepaintsOnlyItsOwnRow) {
    for (const Row& row : kScreenRows) {
        SetFormColors(kOwnColors);
        dialog.Fill();
        offered.clear();
        // One answer for the one click each row makes.
        answers = {0xABCDEF};
        QTest::mouseClick(dialog.findChild<QPushButton*>(row.button), Qt::LeftButton);
        ASSERT_EQ(offered.size(), 1u) << row.button;
        EXPECT_EQ(offered[0], form->settings.*row.field) << row.button;
        for (const Row& other : kScreenRows) {
            // Only the clicked row shows the new colour; every other swatch must still match its
            // own settings field.
            const Color expected = other.top == row.top ? 0xABCDEF : form->settings.*other.field;
            EXPECT_EQ(PaintedAt(other.top), expected) << row.button << " row at y " << other.top;
        }
        // Chosen only: the main window is not touched before OK.
        EXPECT_EQ(FormColors(), kOwnColors);
    }
}

TEST_F(Setup2Test, CancelledChooserLeavesTheSwatch) {
    SetFormColors(kOwnColors);
    dialog.Fill();
    // The second click is cancelled and returns nullopt.
    answers = {0x123456, std::nullopt};
    dialog.findChild<QPushButton*>("Button8")->click();
    dialog.findChild<QPushButton*>("Button8")->click();
    // The second call preselects 0x123456, the colour the swatch holds after the first choice, not
    // the stored field.
    EXPECT_EQ(offered, (std::vector<Color>{0x131415, 0x123456}));
    EXPECT_EQ(PaintedAt(128), 0x123456u);
}

TEST_F(Setup2Test, OkStoresTheChosenColours) {
    SetFormColors(kOwnColors);
    dialog.Fill();
    answers = {0x0000FF, 0xFF0000};
    dialog.findChild<QPushButton*>("Button4")->click();
    dialog.findChild<QPushButton*>("Button10")->click();
    // Button1 is OK; the colours only reach the settings once AfterClose runs.
    dialog.Button1->click();
    dialog.AfterClose();
    std::array<Color, 7> expected = kOwnColors;
    // Indexes 1 and 5 are the fields of Button4 and Button10 in the RowFields order.
    expected[1] = 0x0000FF;
    expected[5] = 0xFF0000;
    EXPECT_EQ(FormColors(), expected);
}

TEST_F(Setup2Test, DefaultsThenOkSetsAllSevenIncludingBlackGraph) {
    SetFormColors(kOwnColors);
    dialog.Fill();
    dialog.Button9->click();
    for (const Row& row : kScreenRows) {
        // After Button9 each swatch shows the value of a default-constructed Settings, including a
        // graph colour of 0.
        EXPECT_EQ(PaintedAt(row.top), Settings{}.*row.field) << "row at y " << row.top;
    }
    dialog.Button1->click();
    dialog.AfterClose();
    EXPECT_EQ(FormColors(),
              (std::array<Color, 7>{16777215, 13172680, 13158655, 13172735, 65280, 32768, 0}));
}

// Cancel and the close box leave the main window's colours; the graph is still redrawn,
// and the next opening shows the window's colours again.
TEST_F(Setup2Test, CancelAndCloseBoxChangeNothingButRedraw) {
    for (const bool closeBox : {false, true}) {
        SetFormColors(kOwnColors);
        dialog.Fill();
        dialog.show();
        answers = {0xFFFFFF};
        // The chosen colour and the defaults are both discarded by Cancel and by the close box.
        dialog.findChild<QPushButton*>("Button3")->click();
        dialog.Button9->click();
        if (closeBox) {
            dialog.close();
        } else {
            dialog.Button2->click();
        }
        EXPECT_FALSE(dialog.isVisible());
        // A colour the graph has not been painted with yet shows that it is redrawn.
        const Color unpainted = closeBox ? 0x336699 : 0x996633;
        // The setting is changed behind the dialog, so a picture that takes this colour after
        // AfterClose proves both that the dialog wrote nothing back and that the graph was
        // redrawn.
        form->settings.colorBGoff = unpainted;
        dialog.AfterClose();
        std::array<Color, 7> expected = kOwnColors;
        expected[0] = unpainted;
        EXPECT_EQ(FormColors(), expected);
        EXPECT_GT(BackgroundShare(unpainted), 0.5) << "close box " << closeBox;
        // Refilling shows the main window's current colours, so the earlier choices do not survive
        // the close.
        dialog.Fill();
        EXPECT_EQ(PaintedAt(8), unpainted);
        EXPECT_EQ(PaintedAt(128), kOwnColors[6]);
    }
}

TEST_F(Setup2Test, EscapeDoesNothingAndEnterPressesOnlyTheFocusedButton) {
    SetFormColors(kOwnColors);
    dialog.Fill();
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Button9->setFocus();
    // Return on the focused defaults button triggers only that button: the swatches reset and the
    // dialog stays open.
    QTest::keyClick(dialog.Button9, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(PaintedAt(128), 0u); // defaults restored
    dialog.Button1->setFocus();
    // Enter on the focused OK button closes the dialog and stores the restored graph colour, 0.
    QTest::keyClick(dialog.Button1, Qt::Key_Enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->settings.colorGraph, 0u);
}

} // namespace
} // namespace zemtrel::test
