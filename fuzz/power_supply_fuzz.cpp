// The power_supply reader: any bytes become the attribute files of two supplies.
#include "power/power_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kAttributes[] = {
    "type",      "status",      "present",          "scope",      "online",
    "capacity",  "energy_now",  "energy_full",      "charge_now", "charge_full",
    "power_now", "current_now", "time_to_empty_now"};

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemtrel-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(Root());
    // Fields separated by NUL fill the attributes of BAT0 and then AC, in order; an
    // empty field leaves the file out.
    std::size_t at = 0;
    for (const char* supply : {"BAT0", "AC"}) {
        std::filesystem::create_directories(Root() / supply);
        for (const char* attribute : kAttributes) {
            std::string value;
            while (at < size && data[at] != 0) {
                value += static_cast<char>(data[at++]);
            }
            ++at;
            if (!value.empty()) {
                std::ofstream(Root() / supply / attribute, std::ios::binary) << value;
            }
        }
    }
    zemtrel::PowerSupplyPowerSource source(Root().string());
    const zemtrel::PowerQuery query = source.GetSystemPowerStatus();
    const auto& status = query.status;
    if (query.ok && ((status.BatteryLifePercent > 100 && status.BatteryLifePercent != 255) ||
                     status.ACLineStatus > 1)) {
        __builtin_trap();
    }
    return 0;
}
