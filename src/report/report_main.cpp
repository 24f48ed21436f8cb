// zemtrel-report: the status texts and the history graph without the window.
#include "app/japanese_font.h"
#include "app/settings.h"
#include "common/clock.h"
#include "common/data_folder.h"
#include "common/error_text.h"
#include "graph/percent_labels.h"
#include "graph/plot_layout.h"
#include "power/log_reader.h"
#include "power/log_writer.h"
#include "report/render_graph.h"
#include "report/report_options.h"
#include "report/status_report.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace zemtrel {
namespace {

// The text printed after kReportUsage for the help command; the exit statuses it lists are the
// kExit constants returned below.
constexpr std::string_view kHelp =
    "Prints the battery status or draws the battery history graph as the Zemtrel window\n"
    "shows it.\n"
    "\n"
    "status                      the six status texts of one sample\n"
    "  --format text|csv         name: value lines (default) or one battery log line\n"
    "  --power-supply-root DIR   instead of /sys/class/power_supply (also\n"
    "                            ZEMTREL_POWER_SUPPLY_ROOT)\n"
    "graph                       the history graph as a PNG picture\n"
    "  --output FILE.png         the picture to write (required)\n"
    "  --log FILE                the log to draw (default: LOGBatt.csv of the data folder;\n"
    "                            LOG.csv draws the whole history); it is only read\n"
    "  --size WxH                plot size in pixels (default: from the window size)\n"
    "  --minutes-per-pixel N     1, 2, 5, 10, 20, 30 or 60 (default: the window's)\n"
    "  --right-end now|\"YYYY-MM-DD HH:MM\"\n"
    "                            the time of the right edge (default: the window's)\n"
    "\n"
    "Exit status: 0 done, 1 power status unreadable, 2 bad options, 3 unreadable log,\n"
    "4 unwritable output.\n";

constexpr const char* kProgram = "zemtrel-report";

// Every option error goes to standard error, followed by the usage text, and ends with exit status
// 2.
int BadOptions(const std::string& error) {
    std::cerr << kProgram << ": " << error << '\n' << kReportUsage;
    return kExitBadOptions;
}

// Milliseconds are zeroed so the stamp has whole seconds, as SamplingClock::TakeTime stores its
// time.
SystemTime LocalNow() {
    SystemTime now = SystemClock().Now();
    now.wMilliseconds = 0;
    return now;
}

int RunStatus(const ReportOptions& options) {
    // The root is chosen in this order: --power-supply-root, then ZEMTREL_POWER_SUPPLY_ROOT if set
    // and non-empty, then the system folder; an empty variable counts as unset.
    std::string root = "/sys/class/power_supply";
    if (options.powerSupplyRoot) {
        root = *options.powerSupplyRoot;
    } else if (const char* variable = std::getenv("ZEMTREL_POWER_SUPPLY_ROOT");
               variable && *variable) {
        root = variable;
    }
    PowerSupplyPowerSource source(root);
    const SystemTime now = LocalNow();
    const StatusSample sample = TakeStatusSample(source, now);
    if (!sample.query.ok) {
        std::cerr << kProgram << ": GetSystemPowerStatus: " << GetErrorText(sample.query.error)
                  << '\n';
        return kExitFailure;
    }
    // The same now stamps the CSV line and the sample, so the line's time matches the sample it
    // describes.
    std::cout << (options.format == StatusFormat::Csv ? StatusCsvLine(now, sample.texts)
                                                      : StatusTextLines(sample.texts));
    std::cout.flush();
    return kExitOk;
}

// Compares canonical paths, which resolve links and relative parts; a file that does not exist yet
// never matches, so a new output name always passes.
bool SameFile(const std::string& a, const std::string& b) {
    const QFileInfo first(QString::fromStdString(a));
    const QFileInfo second(QString::fromStdString(b));
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

int RunGraph(const ReportOptions& options, int argc, char** argv) {
    // Settings are read only when some graph option is left to them; with all four options given,
    // no folder is looked up, and the colours and layout come from a default-constructed Settings.
    const bool needsFolder =
        !options.log || !options.size || !options.minutesPerPixel || !options.rightEnd;
    const std::string folder = needsFolder ? GetDataFolder() : std::string();
    Settings settings;
    if (needsFolder) {
        DiskProfileStore store;
        settings = ReadSettings(store, SettingsFilePath(folder));
    }
    const std::string logPath = options.log ? *options.log : LogFilePath(folder, kBattLogFileName);
    // A slip of the options must never put a picture where the history was.
    if (SameFile(logPath, options.output)) {
        return BadOptions("--output names the log itself: " + options.output);
    }

    BattLogArray log;
    // The log is only read; damaged lines are skipped and counted rather than failing the run, and
    // only an unreadable file ends with exit status 3.
    const LogReadReport read = LoadBattLogReadOnly(logPath, log);
    if (read.error) {
        std::cerr << kProgram << ": cannot read " << read.error->path << ": "
                  << GetErrorText(read.error->error) << '\n';
        return kExitUnreadableLog;
    }
    if (read.linesLeftOut > 0) {
        std::cerr << kProgram << ": " << logPath << ": " << read.linesLeftOut
                  << " damaged line(s) left out of the graph (first: line " << read.firstLeftOutLine
                  << ")\n";
    }

    // Pictures need no screen; without one, draw off screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt sees only the program name, so none of our options is taken for one of its own.
    int qtArgc = std::min(argc, 1);
    // qtArgc is a variable because QGuiApplication keeps a reference to it; the application must
    // exist before WindowFont, the font metrics and the palette are used below.
    QGuiApplication application(qtArgc, argv);

    GraphInputs inputs;
    // The plot size defaults to what the window layout gives for the saved window size; --size
    // replaces both sides.
    PlotRect plot = PlotLayout({settings.Width, settings.Height}, true, true, false, 0);
    if (options.size) {
        plot.width = options.size->width;
        plot.height = options.size->height;
    }
    // Clamping to 1 keeps an odd saved window size from producing an empty picture; values from
    // --size are already at least 1.
    plot.width = std::max(plot.width, 1);
    plot.height = std::max(plot.height, 1);
    const SystemTime now = LocalNow();
    // --right-end, whether now or a time, wins over the saved right-end choice.
    const RightEndChoice rightEnd = options.rightEnd.value_or(
        RightEndChoice{settings.rightEndIsCurrent, settings.rightEndTime});
    // The current time is passed on the FILETIME scale; if now does not convert, 0 is passed.
    inputs.window = {options.minutesPerPixel.value_or(settings.minutePerPixel), rightEnd.isCurrent,
                     rightEnd.time, SystemTimeToFileTime(now).value_or(0)};
    inputs.colors = {settings.colorBGoff, settings.colorBGac,   settings.colorBGbatt,
                     settings.colorBGmix, settings.colorScale1, settings.colorScale2,
                     settings.colorGraph};
    inputs.plotLeft = kPercentMargin;
    inputs.plotWidth = plot.width;
    inputs.plotHeight = plot.height;
    const QImage image = RenderGraph(log, inputs, ReportLabelFont(WindowFont()));

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
    // open, encode or commit leaves any existing file as it was and ends with exit status 4.
    QSaveFile file(QString::fromStdString(options.output));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::cerr << kProgram << ": cannot write " << options.output << ": "
                  << file.errorString().toStdString() << '\n';
        return kExitUnwritableOutput;
    }
    return kExitOk;
}

} // namespace
} // namespace zemtrel

int main(int argc, char** argv) {
    using namespace zemtrel;
    // The program name is dropped; min(argc, 1) keeps the start pointer within argv even when argc
    // is 0.
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const ParsedReportArguments parsed = ParseReportArguments(arguments);
    if (!parsed.options) {
        return BadOptions(parsed.error);
    }
    switch (parsed.options->command) {
    case ReportCommand::Help:
        std::cout << kReportUsage << '\n' << kHelp;
        return kExitOk;
    case ReportCommand::Status:
        return RunStatus(*parsed.options);
    case ReportCommand::Graph:
        return RunGraph(*parsed.options, argc, argv);
    }
    return kExitFailure;
}
