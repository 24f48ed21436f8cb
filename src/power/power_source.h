#pragma once

#include "power/power_status.h"

#include <string>

namespace zemtrel {

struct PowerQuery {
    bool ok = false;
    int error = 0; // errno of the failure when !ok
    SystemPowerStatus status;
};

// Where power samples come from; one backend per operating system, fakes in tests.
class PowerSource {
public:
    virtual ~PowerSource() = default;
    virtual PowerQuery GetSystemPowerStatus() = 0;
};

// The kernel's power_supply class; the root is configurable for tests.
class PowerSupplyPowerSource final : public PowerSource {
public:
    explicit PowerSupplyPowerSource(std::string root = "/sys/class/power_supply");
    PowerQuery GetSystemPowerStatus() override;

private:
    std::string root_;
};

} // namespace zemtrel
