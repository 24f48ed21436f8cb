/*
 * Compares the report tool with the window and tests the tool's parts. ReportGoldenTest starts the
 * window on a month-long log and renders the same log through RenderGraph. Its inputs are copied
 * from the window's settings, clock and plot geometry. At each scale the plot pixels and the label
 * pixels must match exactly. The other tests cover argument parsing, the read-only log loader, and
 * a status sample taken from kernel power-supply files.
 */
#include "app/graph_image.h"
#include "gui/form_fixture.h"
#include "power/log_reader.h"
#include "report/render_graph.h"
#include "report/report_options.h"
#include "report/status_report.h"

#include <QLabel>

#include <cerrno>

namespace zemtrel::test {
namespace {

const std::string kHeader =
    "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime\r\n";

// Pads to two digits: 5 gives "05" and 12 gives "12".
std::string Two(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Thirty days ending 2012-03-31 14:00, a line every ten minutes: days alternate between
// AC charging up and battery running down, with a gap and a mixed hour on some days.
std::string ThirtyDayLog() {
    std::string log = kHeader;
    for (int day = 1; day <= 31; ++day) {
        for (int minute = 0; minute < 24 * 60; minute += 10) {
            const int hour = minute / 60;
            // Day 31 stops before 14:00, so the log ends at 13:50. Days 3, 10, 17, 24 and 31 lose
            // 02:00–04:59, which leaves the gaps.
            if ((day == 31 && hour >= 14) || (day % 7 == 3 && hour >= 2 && hour < 5)) {
                continue;
            }
            // The state flips with each day and each six-hour block. Day 4 at 05:00 gives (4 + 0)
            // % 2 = 0, so AC; at 06:00 it gives (4 + 1) % 2 = 1, so battery.
            const bool onAc = (day + hour / 6) % 2 == 0;
            // AC climbs within each hour, from 40 at :00 to 90 at :50. Battery uses the minute of
            // the day mod 80, so at 01:30, minute 90, it reads 90 − 10 = 80.
            const int percent = onAc ? 40 + minute % 60 : 90 - minute % 80;
            const std::string stamp =
                "2012-03-" + Two(day) + "," + Two(hour) + ":" + Two(minute % 60) + ":00,";
            log += stamp + (onAc ? "AC,High-Charging," : "Battery,High,") +
                   std::to_string(percent) + (onAc ? ",Unknown\r\n" : ",01:00:00\r\n");
            if (day % 5 == 0 && hour == 12) {
                log += stamp.substr(0, stamp.size() - 3) + "30,AC,High,Unknown,Unknown\r\n";
            }
        }
    }
    return log;
}

// The window and the report fed the same log, settings and clock.
class ReportGoldenTest : public FormTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::unique_ptr<TZemtrelForm> form;

    void SetUp() override {
        data.Write({{"LOGBatt.csv", ThirtyDayLog()}});
        WriteIni(std::string("[Setup]\r\nWidth=420\r\nHeight=190\r\n"
                             "colorBGac=13434828\r\ncolorGraph=255\r\ncolorScale2=8388608\r\n") +
                 GetParam());
        clock.Set(2012, 3, 31, 14, 0, 30);
        form = StartForm();
    }

    QImage Render() const {
        BattLogArray log;
        // Loading with no line left out shows the Unknown-percent lines are kept, so both sides
        // draw the same samples.
        const LogReadReport read = LoadBattLogReadOnly(data.str() + "/LOGBatt.csv", log);
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.linesLeftOut, 0u);
        const Settings& s = form->settings;
        GraphInputs inputs;
        inputs.window = {s.minutePerPixel, s.rightEndIsCurrent, s.rightEndTime,
                         *SystemTimeToFileTime(clock.now)};
        inputs.colors = {s.colorBGoff,  s.colorBGac,   s.colorBGbatt, s.colorBGmix,
                         s.colorScale1, s.colorScale2, s.colorGraph};
        inputs.plotLeft = form->image1()->x();
        inputs.plotWidth = form->image1()->width();
        inputs.plotHeight = form->image1()->height();
        return RenderGraph(log, inputs, ReportLabelFont(form->font()));
    }
};

TEST_P(ReportGoldenTest, PlotAndLabelsMatchTheWindow) {
    const QImage report = Render();
    const QRect plot = form->image1()->geometry();
    ASSERT_EQ(plot.topLeft(), QPoint(18, 0));
    // The picture spans from x 0 to the plot's right edge, so it includes the 18-pixel Y label
    // column. It has 13 rows below the plot for the X labels.
    ASSERT_EQ(report.size(), QSize(plot.right() + 1, plot.height() + 13));
    const QImage window = form->image1()->picture().convertToFormat(QImage::Format_RGB32);
    const QImage reportPlot = report.copy(plot);
    int differing = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            differing += reportPlot.pixel(x, y) != window.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);

    // Every label of the window, drawn where the window puts it: its text in the picture
    // is what the label widget shows.
    std::vector<QLabel*> labels(form->xLabels().begin(), form->xLabels().end());
    labels.insert(labels.end(), form->yLabels().begin(), form->yLabels().end());
    ASSERT_GT(form->xLabels().size(), 1u);
    ASSERT_GT(form->yLabels().size(), 1u);
    for (QLabel* label : labels) {
        // Only the part of a label inside the picture is compared. Labels placed wholly outside it
        // are skipped.
        const QRect inPicture = label->geometry().intersected(report.rect());
        if (inPicture.isEmpty()) {
            continue;
        }
        const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // translated(-label->pos()) turns picture coordinates into the label's own, so the same
        // pixels of the grabbed label are compared.
        EXPECT_EQ(report.copy(inPicture), drawn.copy(inPicture.translated(-label->pos())))
            << label->text().toStdString() << " at " << label->x() << "," << label->y();
    }
}

// The third instance fixes the right end instead of following the clock, at five minutes a pixel.
INSTANTIATE_TEST_SUITE_P(Scales, ReportGoldenTest,
                         ::testing::Values("minutePerPixel=10\r\n", "minutePerPixel=60\r\n",
                                           // A fixed right end in the middle of the month.
                                           "minutePerPixel=5\r\nrightEndIsCurrent=0\r\n"
                                           "rightEndTime=216270000\r\n"));

TEST(ReportOptions, AcceptsTheDocumentedForms) {
    const auto graph =
        ParseReportArguments({"graph", "--output=a.png", "--log", "LOG.csv", "--size", "640x200",
                              "--minutes-per-pixel", "30", "--right-end", "2012-03-04 05:06"});
    ASSERT_TRUE(graph.options) << graph.error;
    EXPECT_EQ(graph.options->command, ReportCommand::Graph);
    EXPECT_EQ(graph.options->output, "a.png");
    EXPECT_EQ(graph.options->log, "LOG.csv");
    EXPECT_EQ(graph.options->size, (PlotSize{640, 200}));
    EXPECT_EQ(graph.options->minutesPerPixel, 30);
    // 2012-03-04 05:06 is minute 216,255,186 of the log's time scale.
    EXPECT_EQ(graph.options->rightEnd, (RightEndChoice{false, 216255186}));

    const auto now = ParseReportArguments({"graph", "--right-end", "now", "--output", "b.png"});
    ASSERT_TRUE(now.options);
    // now sets the follow flag and leaves the minute at zero.
    EXPECT_EQ(now.options->rightEnd, (RightEndChoice{true, 0}));

    const auto status =
        ParseReportArguments({"status", "--format", "csv", "--power-supply-root", "/tmp/ps"});
    ASSERT_TRUE(status.options);
    EXPECT_EQ(status.options->format, StatusFormat::Csv);
    EXPECT_EQ(status.options->powerSupplyRoot, "/tmp/ps");
    // --help alone parses to the Help command.
    EXPECT_EQ(ParseReportArguments({"--help"}).options->command, ReportCommand::Help);
}

TEST(ReportOptions, RejectsBadArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"draw"},
        {"graph"},             // no output
        {"graph", "--output"}, // value missing
        {"graph", "--output", ""},
        {"graph", "--output", "a.png", "--format", "csv"}, // a status option
        {"status", "--output", "a.png"},                   // a graph option
        {"status", "--format", "xml"},
        {"graph", "--output", "a.png", "--size", "640"},
        {"graph", "--output", "a.png", "--size", "0x100"},
        {"graph", "--output", "a.png", "--size", "-5x100"},
        {"graph", "--output", "a.png", "--size", "16385x10"},
        {"graph", "--output", "a.png", "--size", "16000x16000"}, // area
        {"graph", "--output", "a.png", "--size", "99999999999999999999x1"},
        {"graph", "--output", "a.png", "--minutes-per-pixel", "3"},
        {"graph", "--output", "a.png", "--minutes-per-pixel", "+5"},
        {"graph", "--output", "a.png", "--minutes-per-pixel", "0"},
        {"graph", "--output", "a.png", "--right-end", "yesterday"},
        {"graph", "--output", "a.png", "--right-end", "2012-02-30 10:00"},
        {"graph", "--output", "a.png", "--right-end", "2012-03-04 24:00"},
        {"graph", "--output", "a.png", "--right-end", "2012-03-04T10:00"},
        {"graph", "--output", "a.png", "--right-end", "2012-3-4 10:00"},
    };
    for (const auto& arguments : cases) {
        std::string joined;
        for (const std::string& argument : arguments) {
            // Brackets around each argument make an empty argument visible in a failure message.
            joined += "[" + argument + "]";
        }
        const ParsedReportArguments parsed = ParseReportArguments(arguments);
        EXPECT_FALSE(parsed.options) << joined;
        EXPECT_FALSE(parsed.error.empty()) << joined;
    }
}

// A log whose text must survive the reading unchanged.
class ReadOnlyLogTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string Path() const { return folder.str() + "/LOG.csv"; }
};

TEST_F(ReadOnlyLogTest, DamagedLinesAreCountedAndTheFileStaysAsItWas) {
    // Lines 3, 5 and 6 are damaged; an unfinished last line still counts.
    const std::string text =
        kHeader + "2012-03-04,05:06:00,AC,High,95,Unknown\r\n" + "2012-03-04,05:0\r\n" +
        "2012-03-04,05:08:00,Battery,High,Unknown,01:00:00\n" + "\r\n" +
        "2012-13-04,05:09:00,AC,High,95,Unknown\r" + "2012-03-04,05:10:00,AC,High,90,Unknown";
    folder.Write({{"LOG.csv", text}});
    BattLogArray log;
    log.Append({1, 1, 1, true}); // replaced, not added to
    const LogReadReport report = LoadBattLogReadOnly(Path(), log);
    EXPECT_FALSE(report.error);
    EXPECT_EQ(report.linesLeftOut, 3u);
    EXPECT_EQ(report.firstLeftOutLine, 3u);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], (TBattLog{129753111600000000, 1, 95, true}));
    EXPECT_EQ(log[1].percentValid, false);
    EXPECT_EQ(log[2].leftPercent, 90);
    // Byte-for-byte equality shows the loader neither rewrote nor trimmed the file.
    EXPECT_EQ(folder.Read("LOG.csv"), text);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "LOGtemp.csv"));
}

TEST_F(ReadOnlyLogTest, UnreadableLogsAreErrors) {
    BattLogArray log;
    const LogReadReport missing = LoadBattLogReadOnly(Path(), log);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->error, ENOENT);
    EXPECT_EQ(missing.error->path, Path());
    EXPECT_FALSE(std::filesystem::exists(Path())); // not created

    std::filesystem::create_directory(Path());
    const LogReadReport folderLog = LoadBattLogReadOnly(Path(), log);
    ASSERT_TRUE(folderLog.error);
    EXPECT_EQ(folderLog.error->error, EISDIR);
}

TEST(StatusReport, LinesAndCsvComeFromTheKernelFiles) {
    TempFolder root;
    // AC is mains and offline, so the sample reports Battery. The percent is energy_now /
    // energy_full = 28.5 / 50 = 57. The time left is energy_now / power_now = 2.85 hours =
    // 02:51:00.
    root.Write({{"AC/type", "Mains\n"},
                {"AC/online", "0\n"},
                {"BAT0/type", "Battery\n"},
                {"BAT0/status", "Discharging\n"},
                {"BAT0/present", "1\n"},
                {"BAT0/energy_now", "28500000\n"},
                {"BAT0/energy_full", "50000000\n"},
                {"BAT0/power_now", "10000000\n"}});
    PowerSupplyPowerSource source(root.str());
    // The fields run year, month, day of week, day, hour, minute, second and milliseconds. The 890
    // ms never reach the printed times.
    const SystemTime now{2012, 3, 0, 4, 5, 6, 7, 890};
    const StatusSample sample = TakeStatusSample(source, now);
    ASSERT_TRUE(sample.query.ok);
    EXPECT_EQ(StatusCsvLine(now, sample.texts),
              "2012-03-04,05:06:07,Battery,Normal,57,02:51:00\r\n");

    // The end is the sample time plus the time left: 05:06:07 + 02:51:00 = 07:57:07.
    EXPECT_EQ(StatusTextLines(sample.texts), "date: 2012-03-04 05:06:07\n"
                                             "ac: Battery\n"
                                             "flag: Normal\n"
                                             "percent: 57\n"
                                             "remaining: 02:51:00\n"
                                             "end: 03-04 07:57:07\n");
}

} // namespace
} // namespace zemtrel::test
