/*
 * Checks the graph window's layout and drawing against a seeded log. SeededGraphTest writes an
 * hour of samples, sets a 300 × 200 window and a clock at 14:00:30, and starts the form. Each test
 * then reads pixels of image1's picture or the positions of the axis label widgets. Colours are
 * compared through Rgb, which turns a settings colour into a QRgb.
 */
#include "app/graph_image.h"
#include "gui/form_fixture.h"

#include <QAction>
#include <QLabel>

namespace zemtrel::test {
namespace {

using GraphWindowTest = FormTest;

const std::string kHeader =
    "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime\r\n";

QRgb Rgb(Color color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

// A window 300 x 200 with the right end at 14:00:30 and one pixel per minute.
class SeededGraphTest : public GraphWindowTest {
protected:
    std::unique_ptr<TZemtrelForm> form;
    void SetUp() override {
        std::string log = kHeader;
        // 13:00-13:19 on AC at 80 %, 13:20-13:39 on battery falling, 13:40-13:44 mixed.
        for (int minute = 0; minute < 20; ++minute) {
            log += "2012-03-04,13:" + Two(minute) + ":00,AC,High,80,Unknown\r\n";
        }
        for (int minute = 20; minute < 40; ++minute) {
            log += "2012-03-04,13:" + Two(minute) + ":00,Battery,High," +
                   std::to_string(80 - (minute - 20)) + ",01:00:00\r\n";
        }
        for (int minute = 40; minute < 45; ++minute) {
            log += "2012-03-04,13:" + Two(minute) + ":00,AC,High,60,Unknown\r\n";
            log += "2012-03-04,13:" + Two(minute) + ":30,Battery,High,60,01:00:00\r\n";
        }
        data.Write({{"LOGBatt.csv", log}});
        WriteIni("[Setup]\r\nWidth=300\r\nHeight=200\r\n");
        clock.Set(2012, 3, 4, 14, 0, 30);
        form = StartForm();
    }
    static std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
    // Column of the minute starting at 13:mm:30 (the right end carries the seconds).
    int ColumnOf(int minute) const { return form->image1()->width() - (60 - minute); }
    QRgb Pixel(int x, int y) const { return form->image1()->picture().pixel(x, y); }
};

TEST_F(SeededGraphTest, PlotFillsTheWindowBesideTheLabelsAndStatusBar) {
    // The Y labels take 18 pixels on the left, the X labels 11 below and the status bar 19, which
    // leaves 170 rows.
    EXPECT_EQ(form->image1()->geometry(), QRect(18, 0, 282, 200 - 11 - 19));
    EXPECT_EQ(form->image1()->picture().size(), form->image1()->size());
}

TEST_F(SeededGraphTest, ColumnsShowTheirPowerStateAndTheCurve) {
    const int height = form->image1()->height();
    // With 170 rows this is row 88.
    const int middleRow = height / 2 + 3; // away from the grid lines
    EXPECT_EQ(Pixel(ColumnOf(5), middleRow), Rgb(form->settings.colorBGac));
    EXPECT_EQ(Pixel(ColumnOf(25), middleRow), Rgb(form->settings.colorBGbatt));
    EXPECT_EQ(Pixel(ColumnOf(42), middleRow), Rgb(form->settings.colorBGmix));
    // 13:50 has no log line, so its column takes the no-data colour.
    EXPECT_EQ(Pixel(ColumnOf(50), middleRow), Rgb(form->settings.colorBGoff));
    // The curve at 80 % in the AC hour: row (100 - 80) * (H - 1) / 100.
    EXPECT_EQ(Pixel(ColumnOf(5), 20 * (height - 1) / 100), Rgb(form->settings.colorGraph));
}

TEST_F(SeededGraphTest, TimeLabelsStandAtTheHour) {
    // The column starting at 13:00:30 carries the hour line and "13時".
    std::vector<QString> texts;
    for (const QLabel* label : form->xLabels()) {
        texts.push_back(label->text());
    }
    ASSERT_FALSE(texts.empty());
    const auto it = std::find(texts.begin(), texts.end(), "13時");
    ASSERT_NE(it, texts.end());
    const QLabel* label = form->xLabels()[it - texts.begin()];
    EXPECT_EQ(label->x(), form->image1()->x() + ColumnOf(0));
    // Labels sit 2 pixels below the plot, at row 172 here, and start at the plot's x plus the
    // column.
    EXPECT_EQ(label->y(), form->image1()->height() + 2);
    EXPECT_EQ(Pixel(ColumnOf(0), 3), Rgb(form->settings.colorScale2));
}

TEST_F(SeededGraphTest, AxisSwitchesGiveTheirSpaceToThePlot) {
    const QRect before = form->image1()->geometry();
    form->MenuShowYAxis->trigger();
    EXPECT_EQ(form->image1()->geometry(), before.adjusted(-18, 0, 0, 0));
    form->MenuShowXAxis->trigger();
    EXPECT_EQ(form->image1()->height(), before.height() + 11);
    form->MenuShowStatusBar->trigger();
    EXPECT_EQ(form->image1()->height(), before.height() + 11 + 19);
    EXPECT_EQ(form->image1()->picture().size(), form->image1()->size());
    // Labels are still made, outside the window.
    ASSERT_FALSE(form->yLabels().empty());
    EXPECT_LT(form->yLabels().front()->x(), 0);
}

TEST_F(SeededGraphTest, EachMinuteAndEachResizeRedraws) {
    const int labels = static_cast<int>(form->xLabels().size());
    form->resize(500, 300);
    EXPECT_EQ(form->image1()->picture().width(), 500 - 18);
    EXPECT_GE(static_cast<int>(form->xLabels().size()), labels);
    // A tiny resize is held to at least 32 × 32.
    form->resize(10, 10);
    EXPECT_GE(form->width(), 32);
    EXPECT_GE(form->height(), 32);
}

} // namespace
} // namespace zemtrel::test
