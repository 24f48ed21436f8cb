// Loading and trimming LOGBatt.csv, measured against the floor of reading the same file
// line by line, and the peak memory of a load against the size of the array it builds.
#include "power/battery_log_line.h"
#include "power/log_loader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zemtrel::FileTime;
using zemtrel::kTicksPerMinute;

constexpr int kThirtyDays = 43'200;    // lines, one a minute
constexpr int kTwoYears = 2 * 525'600; // 1,051,200 lines
constexpr int kDeleteTimer = 43'200;

struct LogFile {
    fs::path folder;   // holds LOGBatt.csv while a load runs
    fs::path pristine; // the generated file, copied in before every load
    FileTime now = 0;  // start time for the trim
};

fs::path gRoot;
LogFile gLogs[2];

FileTime Start() {
    return *zemtrel::SystemTimeToFileTime({2012, 1, 0, 1, 0, 0, 0, 0});
}

// A plausible day: on battery for part of it, charging back on AC.
LogFile Generate(const std::string& name, int lines, FileTime nowAfterLast) {
    LogFile log;
    log.folder = gRoot / name;
    fs::create_directories(log.folder);
    log.pristine = gRoot / (name + ".csv");
    std::ofstream out(log.pristine, std::ios::binary);
    out << zemtrel::kBattLogHeader << "\r\n";
    FileTime time = Start();
    for (int line = 0; line < lines; ++line, time += kTicksPerMinute) {
        const int minuteOfDay = line % 1440;
        const bool onBattery = minuteOfDay >= 540 && minuteOfDay < 780;
        const int percent = onBattery ? 100 - (minuteOfDay - 540) / 3 : 20 + minuteOfDay % 81;
        char remaining[16];
        std::snprintf(remaining, sizeof remaining, "%02d:%02d:00", percent / 30, percent % 60);
        out << zemtrel::MakeBattLogLine(*zemtrel::FileTimeToSystemTime(time),
                                        onBattery ? "Battery" : "AC",
                                        onBattery ? "High" : "High-Charging",
                                        std::to_string(percent), onBattery ? remaining : "Unknown")
            << "\r\n";
    }
    log.now = time - kTicksPerMinute + nowAfterLast;
    return log;
}

// A log that has sat on disk since the last run: nothing of it waits to be written, so
// the load's own fsync pays only for the copy it makes.
void Restore(const LogFile& log) {
    const fs::path path = log.folder / "LOGBatt.csv";
    fs::copy_file(log.pristine, path, fs::copy_options::overwrite_existing);
    const int fd = open(path.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
}

void BM_ReadLinesFloor(benchmark::State& state) {
    const LogFile& log = gLogs[state.range(0)];
    Restore(log);
    for (auto _ : state) {
        std::ifstream in(log.folder / "LOGBatt.csv", std::ios::binary);
        std::string line;
        std::size_t count = 0;
        while (std::getline(in, line)) {
            count += line.size() > 1;
        }
        benchmark::DoNotOptimize(count);
    }
}

// range(1) 0: the start after the last run, some lines to drop; 1: an already trimmed
// log, where the file is only read.
void BM_LoadAndTrim(benchmark::State& state) {
    const LogFile& log = gLogs[state.range(0)];
    const FileTime now = state.range(1) == 0 ? log.now : Start();
    std::size_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(log);
        auto array = std::make_unique<zemtrel::BattLogArray>();
        state.ResumeTiming();
        const auto report = zemtrel::CsvToBattLogArrayAndTrim(log.folder.string(), now,
                                                              kDeleteTimer, *array, [] {});
        state.PauseTiming();
        if (report.error || report.linesLeftOut != 0) {
            state.SkipWithError("load failed");
        }
        entries = array->size();
        array.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["kept_lines"] = static_cast<double>(
        std::count(std::istreambuf_iterator<char>(
                       std::ifstream(log.folder / "LOGBatt.csv", std::ios::binary).rdbuf()),
                   {}, '\n') -
        1);
}

// The peak resident size so far (VmHWM), in KiB.
long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A forked child starts with its parent's peak; this lowers it to the present size.
void ResetPeakRss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident memory a load adds, measured in a fresh child so that earlier runs do
// not hide it.
void BM_PeakMemory(benchmark::State& state) {
    const LogFile& log = gLogs[state.range(0)];
    long result[2] = {0, 0};
    for (auto _ : state) {
        Restore(log);
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            // Heap the parent freed is still resident here and would hide the load's own.
            malloc_trim(0);
            ResetPeakRss();
            const long before = PeakRssKiB();
            zemtrel::BattLogArray array;
            zemtrel::CsvToBattLogArrayAndTrim(log.folder.string(), log.now, kDeleteTimer, array,
                                              [] {});
            const long measured[2] = {PeakRssKiB() - before,
                                      static_cast<long>(array.size() * sizeof(zemtrel::TBattLog))};
            const bool sent = write(channel[1], measured, sizeof measured) == sizeof measured;
            _exit(sent ? 0 : 1);
        }
        close(channel[1]);
        const bool received = read(channel[0], result, sizeof result) == sizeof result;
        close(channel[0]);
        waitpid(child, nullptr, 0);
        if (!received) {
            state.SkipWithError("child failed");
            return;
        }
    }
    state.counters["peak_added_KiB"] = static_cast<double>(result[0]);
    state.counters["array_KiB"] = static_cast<double>(result[1]) / 1024.0;
    state.counters["peak_per_array"] =
        result[1] > 0 ? static_cast<double>(result[0]) * 1024.0 / static_cast<double>(result[1])
                      : 0.0;
}

// 0: 30 days, trimmed by the one day since the last start; 1: two years, trimmed to 30 days.
BENCHMARK(BM_ReadLinesFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndTrim)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    char pattern[] = "/tmp/bench-log-XXXXXX";
    if (!mkdtemp(pattern)) {
        return 1;
    }
    gRoot = pattern;
    gLogs[0] = Generate("month", kThirtyDays, 1440 * kTicksPerMinute);
    gLogs[1] = Generate("two-years", kTwoYears, kTicksPerMinute);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(gRoot, ignored);
    return 0;
}
