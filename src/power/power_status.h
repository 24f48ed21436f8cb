#pragma once

#include <cstdint>

namespace zemtrel {

// One power-status sample in the four classic fields.
struct SystemPowerStatus {
    std::uint8_t ACLineStatus = 255;            // 0 battery, 1 AC, 255 unknown
    std::uint8_t BatteryFlag = 255;             // level bits 1/2/4, 8 charging, 128 no battery
    std::uint8_t BatteryLifePercent = 255;      // 0..100, 255 unknown
    std::uint32_t BatteryLifeTime = 0xFFFFFFFF; // seconds, 0xFFFFFFFF unknown

    bool operator==(const SystemPowerStatus&) const = default;
};

inline constexpr std::uint32_t kUnknownLifeTime = 0xFFFFFFFF;

} // namespace zemtrel
