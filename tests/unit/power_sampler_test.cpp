/*
 * Drives PowerSampler with a source that hands out queued answers in order, one per GetSystemPS
 * call. Each test queues an answer before every call. The tests check the texts StatusText gives
 * for columns 2 to 6 and the tray icon level. They also check the end time, which is the sample
 * time plus a moving average of the reported lifetimes over a window whose length is given to the
 * constructor.
 */
#include "power/power_sampler.h"
#include "unit/calendar_support.h"

#include <gtest/gtest.h>

#include <deque>

namespace zemtrel {
namespace {

// Answers are taken from the front of the queue, so they come back in the order the test pushed
// them.
class ScriptedPowerSource : public PowerSource {
public:
    std::deque<PowerQuery> answers;
    PowerQuery GetSystemPowerStatus() override {
        PowerQuery next = answers.front();
        answers.pop_front();
        return next;
    }
    // Queues a successful answer with the AC line off and battery flag 0, plus the given percent
    // and lifetime in seconds.
    void Battery(std::uint32_t lifeTime, std::uint8_t percent = 57) {
        answers.push_back({true, 0, {0, 0, percent, lifeTime}});
    }
};

// Builds local wall-clock times, so the end times below read in local time.
FileTime At(int year, int month, int day, int hour, int minute, int second) {
    return test::LocalFileTime(year, month, day, hour, minute, second);
}

// Flag 9 is 1 with 8, which gives "High-Charging". Flag 128 with percent 255 gives "No system
// battery" and an "Unknown" percent. The tray level is -1 both before any sample and when no
// battery is present.
TEST(PowerSampler, TextsOfOneSample) {
    ScriptedPowerSource source;
    source.answers.push_back({true, 0, {1, 9, 95, kUnknownLifeTime}});
    source.answers.push_back({true, 0, {1, 128, 255, kUnknownLifeTime}});
    PowerSampler sampler(180);
    EXPECT_EQ(sampler.TrayIconLevel(), -1);
    sampler.GetSystemPS(source, At(2012, 3, 4, 5, 6, 0));
    EXPECT_EQ(sampler.StatusText(2), "AC");
    EXPECT_EQ(sampler.StatusText(3), "High-Charging");
    EXPECT_EQ(sampler.StatusText(4), "95");
    EXPECT_EQ(sampler.StatusText(5), "Unknown");
    EXPECT_EQ(sampler.StatusText(6), "Unknown");
    EXPECT_EQ(sampler.TrayIconLevel(), 95);
    sampler.GetSystemPS(source, At(2012, 3, 4, 5, 6, 1));
    EXPECT_EQ(sampler.StatusText(3), "No system battery");
    EXPECT_EQ(sampler.StatusText(4), "Unknown");
    EXPECT_EQ(sampler.TrayIconLevel(), -1);
}

// A 0 percent level is still a real level and shows as 0, not -1.
TEST(PowerSampler, ZeroPercentIsLevelZero) {
    ScriptedPowerSource source;
    source.Battery(0, 0);
    PowerSampler sampler(180);
    const FileTime now = At(2012, 3, 4, 5, 6, 7);
    sampler.GetSystemPS(source, now);
    EXPECT_EQ(sampler.StatusText(4), "0");
    EXPECT_EQ(sampler.TrayIconLevel(), 0);
    // No time left: the end is now.
    EXPECT_EQ(sampler.StatusText(5), "00:00:00");
    EXPECT_EQ(sampler.StatusText(6), "03-04 05:06:07");
}

// The moving average shows through the end time: end = now + average.
TEST(PowerSampler, MovingAverageSequences) {
    // With length 3 and samples 10, 20, 30, 40, 50, the averages are 10, 15, 20, then (20+30+40)/3
    // = 30 and (30+40+50)/3 = 40 seconds. That is where each end time comes from.
    const FileTime now = At(2012, 3, 4, 0, 0, 0);
    const struct {
        int length;
        std::vector<std::uint32_t> samples;
        std::vector<const char*> endTimes;
    } cases[] = {
        {2, {100, 200, 300}, {"03-04 00:01:40", "03-04 00:02:30", "03-04 00:04:10"}},
        // A sample without estimate empties the window.
        {2,
         {100, 200, kUnknownLifeTime, 400},
         {"03-04 00:01:40", "03-04 00:02:30", "Unknown", "03-04 00:06:40"}},
        // Length 1: the latest sample alone.
        {1, {100, 300}, {"03-04 00:01:40", "03-04 00:05:00"}},
        // A hand-edited length below 1 behaves as 1.
        {0, {100, 300}, {"03-04 00:01:40", "03-04 00:05:00"}},
        {3,
         {10, 20, 30, 40, 50},
         {"03-04 00:00:10", "03-04 00:00:15", "03-04 00:00:20", "03-04 00:00:30",
          "03-04 00:00:40"}},
    };
    for (const auto& c : cases) {
        ScriptedPowerSource source;
        PowerSampler sampler(c.length);
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            source.Battery(c.samples[i]);
            sampler.GetSystemPS(source, now);
            EXPECT_EQ(sampler.StatusText(6), c.endTimes[i]) << "length " << c.length << " #" << i;
        }
    }
}

// 600 seconds after 23:55 on 31 December rolls into the new year. 3600 seconds after 23:30 on 28
// February 2012 lands on the leap day.
TEST(PowerSampler, EndTimeCrossesMidnightAndYearEnd) {
    ScriptedPowerSource source;
    PowerSampler sampler(1);
    source.Battery(600);
    sampler.GetSystemPS(source, At(2011, 12, 31, 23, 55, 0));
    EXPECT_EQ(sampler.StatusText(6), "01-01 00:05:00");
    source.Battery(3600);
    sampler.GetSystemPS(source, At(2012, 2, 28, 23, 30, 0));
    EXPECT_EQ(sampler.StatusText(6), "02-29 00:30:00");
}

// A failed query returns its error code. It leaves the texts, the tray level and the one-sample
// window as they were, so the next good sample averages with 100.
TEST(PowerSampler, FailedQueryKeepsEverything) {
    ScriptedPowerSource source;
    PowerSampler sampler(2);
    source.Battery(100, 40);
    source.answers.push_back({false, 5, {}});
    source.Battery(300, 41);
    const FileTime now = At(2012, 3, 4, 0, 0, 0);
    sampler.GetSystemPS(source, now);
    const PowerQuery failed = sampler.GetSystemPS(source, now);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, 5);
    EXPECT_EQ(sampler.StatusText(4), "40");
    EXPECT_EQ(sampler.StatusText(5), "00:01:40");
    EXPECT_EQ(sampler.TrayIconLevel(), 40);
    EXPECT_EQ(sampler.movingAverage().count(), 1);
    sampler.GetSystemPS(source, now);
    EXPECT_EQ(sampler.StatusText(6), "03-04 00:03:20"); // (100 + 300) / 2
}

} // namespace
} // namespace zemtrel
