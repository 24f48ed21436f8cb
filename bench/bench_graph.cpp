// One full graph redraw over logs of one sample a minute.
#include "graph/graph_data.h"
#include "graph/graph_painting.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace zemtrel {
namespace {

constexpr FileTime kLogStart = 129'753'111'600'000'000; // 2012-03-04 05:06

// A laptop's month: charging on AC, then running down on battery, and again.
BattLogArray MakeLog(int days, bool setClockBackOnce) {
    BattLogArray log;
    const int samples = days * 1440;
    log.Reserve(static_cast<std::size_t>(samples));
    for (int minute = 0; minute < samples; ++minute) {
        const int phase = minute % 600; // 4 h on battery, 6 h on AC
        TBattLog sample;
        sample.elapsedSeconds = kLogStart + minute * kTicksPerMinute;
        sample.acLineStatus = phase < 240 ? 0 : 1;
        sample.leftPercent =
            static_cast<std::uint8_t>(phase < 240 ? 100 - phase / 3 : 20 + (phase - 240) / 4);
        sample.percentValid = minute % 997 != 0;
        if (setClockBackOnce && minute == 1) {
            sample.elapsedSeconds -= 2 * kTicksPerMinute; // the log is no longer in order
        }
        log.Append(sample);
    }
    return log;
}

const BattLogArray& Log(int days, bool setClockBackOnce = false) {
    static std::map<std::pair<int, bool>, BattLogArray> logs;
    auto found = logs.find({days, setClockBackOnce});
    if (found == logs.end()) {
        found =
            logs.emplace(std::pair{days, setClockBackOnce}, MakeLog(days, setClockBackOnce)).first;
    }
    return found->second;
}

int SixPixelsPerCharacter(const std::string& utf8) {
    int characters = 0;
    for (const unsigned char byte : utf8) {
        characters += (byte & 0xC0) != 0x80;
    }
    return 6 * characters;
}

// Args: log days, plot size (0: 248 x 177, 1: 1920 x 1000), right end (0: now at the log's
// end, 1: fixed in the middle of the log), minutes per pixel.
GraphInputs MakeInputs(const benchmark::State& state, const BattLogArray& log) {
    GraphInputs inputs;
    const bool large = state.range(1) == 1;
    inputs.plotLeft = 18;
    inputs.plotWidth = large ? 1920 : 248;
    inputs.plotHeight = large ? 1000 : 177;
    inputs.textWidth = SixPixelsPerCharacter;
    inputs.window.minutePerPixel = static_cast<std::int32_t>(state.range(3));
    const FileTime end = log.entries().back().elapsedSeconds;
    if (state.range(2) == 0) {
        inputs.window.rightEndIsCurrent = true;
        inputs.window.CurrentFILETIME = end + 30 * kTicksPerSecond;
    } else {
        inputs.window.rightEndIsCurrent = false;
        inputs.window.rightEndTime = (kLogStart + (end - kLogStart) / 2) / kTicksPerMinute;
    }
    return inputs;
}

void BM_DrawAll(benchmark::State& state) {
    const BattLogArray& log = Log(static_cast<int>(state.range(0)));
    const GraphInputs inputs = MakeInputs(state, log);
    for (auto _ : state) {
        GraphPicture picture = DrawAll(log, inputs);
        benchmark::DoNotOptimize(picture.image.pixels().data());
        benchmark::DoNotOptimize(picture.labels.xLabels.data());
    }
}
BENCHMARK(BM_DrawAll)
    ->ArgNames({"days", "large", "middle", "mpp"})
    ->ArgsProduct({{30, 730}, {0, 1}, {0, 1}, {1, 60}})
    ->Unit(benchmark::kMicrosecond);

// Column data alone; a log out of time order cannot be searched and is scanned from its
// first sample.
void BM_ColumnData(benchmark::State& state) {
    const bool outOfOrder = state.range(4) == 1;
    const BattLogArray& log = Log(static_cast<int>(state.range(0)), outOfOrder);
    const GraphInputs inputs = MakeInputs(state, log);
    for (auto _ : state) {
        auto columns = BattLogToGraphData(log, inputs.window, inputs.plotWidth);
        benchmark::DoNotOptimize(columns.data());
    }
}
BENCHMARK(BM_ColumnData)
    ->ArgNames({"days", "large", "middle", "mpp", "unordered"})
    ->ArgsProduct({{30, 730}, {1}, {0, 1}, {1, 60}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zemtrel

BENCHMARK_MAIN();
