#pragma once

#include "common/calendar.h"
#include "power/moving_average.h"
#include "power/power_source.h"

#include <array>
#include <string>

namespace zemtrel {

// The six status texts of the latest sample and the tray's charge level.
class PowerSampler {
public:
    explicit PowerSampler(int movingAvgMax);

    // One sample: texts 2..6, the tray level and the moving average. On a failed
    // query everything keeps its previous value and the failure is returned.
    PowerQuery GetSystemPS(PowerSource& source, FileTime currentFileTime);

    // 1-based, as the status-bar content codes number them.
    const std::string& StatusText(int index) const { return texts_.at(index - 1); }
    const std::array<std::string, 6>& StatusTexts() const { return texts_; }
    void SetDateTimeText(std::string text) { texts_[0] = std::move(text); }

    // Charge in percent as reported, or -1 when it is not known.
    int TrayIconLevel() const { return trayIconLevel_; }
    const MovingAverage& movingAverage() const { return average_; }

private:
    std::array<std::string, 6> texts_;
    int trayIconLevel_ = -1;
    MovingAverage average_;
};

} // namespace zemtrel
