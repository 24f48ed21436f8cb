/*
 * Turns one power query into status texts 2 to 6, the tray level and an averaged end time; text 1
 * is left to SetDateTimeText.
 */
#include "power/power_sampler.h"

#include "power/status_texts.h"

namespace zemtrel {

PowerSampler::PowerSampler(int movingAvgMax) : average_(movingAvgMax) {}

PowerQuery PowerSampler::GetSystemPS(PowerSource& source, FileTime currentFileTime) {
    const PowerQuery query = source.GetSystemPowerStatus();
    if (!query.ok) {
        return query;
    }
    const SystemPowerStatus& status = query.status;
    texts_[1] = AcLineStatusText(status.ACLineStatus);
    texts_[2] = BatteryFlagText(status.BatteryFlag);
    texts_[3] = BatteryPercentText(status.BatteryLifePercent);
    trayIconLevel_ = status.BatteryLifePercent == 255 ? -1 : status.BatteryLifePercent;
    texts_[4] = FormatRemainingTime(status.BatteryLifeTime);
    // An unknown remaining time also empties the average, so known samples after it start a fresh
    // window; otherwise the averaged seconds become ticks added to now.
    if (status.BatteryLifeTime == kUnknownLifeTime) {
        texts_[5] = "Unknown";
        average_.Reset();
    } else {
        const std::int64_t average = average_.Add(status.BatteryLifeTime);
        texts_[5] = EndTimeText(currentFileTime + average * kTicksPerSecond);
    }
    return query;
}

} // namespace zemtrel
