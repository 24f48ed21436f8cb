/*
 * Reads the kernel power_supply directory into one SystemPowerStatus. GetSystemPowerStatus walks
 * the root's entries, gathering present batteries' attributes into Battery records and counting
 * other supplies that have an online attribute; Aggregate then derives the line status, percent,
 * flags and remaining time from those records. Every attribute is optional, and a missing or
 * unparsable one only drops that value from the sums it feeds.
 */
#include "power/power_source.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace zemtrel {
namespace {

// Attribute files are tiny; read one without going through iostreams.
std::optional<std::string> ReadAttribute(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // Only the first 256 bytes are read, in one call; trailing newlines and spaces are stripped,
    // so a file holding "Battery" and a newline compares equal to "Battery".
    char buffer[256];
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (length < 0) {
        return std::nullopt;
    }
    std::string text(buffer, static_cast<std::size_t>(length));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::optional<std::int64_t> ReadNumber(const std::string& path) {
    const auto text = ReadAttribute(path);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a decimal integer: "12abc" or an empty file gives nullopt, not a
    // partial value.
    if (error != std::errc{} || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

struct Battery {
    std::string status;
    // Optionals keep a missing attribute apart from a reported zero.
    std::optional<std::int64_t> energyNow, energyFull, chargeNow, chargeFull, capacity;
    std::optional<std::int64_t> powerNow, currentNow, timeToEmpty;
};

struct Supplies {
    std::vector<Battery> batteries;
    int externalCount = 0;
    int externalOnline = 0;
};

Battery ReadBattery(const std::string& dir) {
    Battery battery;
    battery.status = ReadAttribute(dir + "/status").value_or("");
    battery.energyNow = ReadNumber(dir + "/energy_now");
    battery.energyFull = ReadNumber(dir + "/energy_full");
    battery.chargeNow = ReadNumber(dir + "/charge_now");
    battery.chargeFull = ReadNumber(dir + "/charge_full");
    battery.capacity = ReadNumber(dir + "/capacity");
    battery.powerNow = ReadNumber(dir + "/power_now");
    battery.currentNow = ReadNumber(dir + "/current_now");
    battery.timeToEmpty = ReadNumber(dir + "/time_to_empty_now");
    return battery;
}

// Sum of now/full (or now/rate) over every battery that has both numbers.
struct Pair {
    std::int64_t now = 0, total = 0;
    bool any = false;
};

template <typename NowField, typename TotalField>
Pair SumPair(const std::vector<Battery>& batteries, NowField now, TotalField total) {
    Pair pair;
    for (const Battery& battery : batteries) {
        const auto& a = battery.*now;
        const auto& b = battery.*total;
        // A battery counts only with both values present and non-negative, so a sum never mixes
        // one battery's now with another's total.
        if (a && b && *a >= 0 && *b >= 0) {
            pair.now += *a;
            pair.total += *b;
            pair.any = true;
        }
    }
    return pair;
}

std::uint8_t Percent(const std::vector<Battery>& batteries) {
    // Energy figures are tried before charge figures, and the first sum with a positive total
    // wins; now 30000 over full 40000 gives 75, and a ratio above 1 is capped at 100.
    for (const Pair pair : {SumPair(batteries, &Battery::energyNow, &Battery::energyFull),
                            SumPair(batteries, &Battery::chargeNow, &Battery::chargeFull)}) {
        if (pair.any && pair.total > 0) {
            const double percent =
                std::round(100.0 * static_cast<double>(pair.now) / static_cast<double>(pair.total));
            return static_cast<std::uint8_t>(std::min(percent, 100.0));
        }
    }
    // Fallback: the mean of the capacity percentages, each capped at 100, rounded half up; 50 and
    // 51 give (101 + 1) / 2 = 51. No usable figure at all gives 255.
    std::int64_t sum = 0;
    int count = 0;
    for (const Battery& battery : batteries) {
        if (battery.capacity && *battery.capacity >= 0) {
            sum += std::min<std::int64_t>(*battery.capacity, 100);
            ++count;
        }
    }
    return count > 0 ? static_cast<std::uint8_t>((sum + count / 2) / count) : 255;
}

std::uint32_t LifeTime(const std::vector<Battery>& batteries) {
    std::int64_t timeToEmpty = 0;
    bool anyTime = false;
    for (const Battery& battery : batteries) {
        if (battery.timeToEmpty && *battery.timeToEmpty > 0) {
            timeToEmpty += *battery.timeToEmpty;
            anyTime = true;
        }
    }
    if (anyTime) {
        return static_cast<std::uint32_t>(std::min<std::int64_t>(timeToEmpty, 0xFFFFFFFE));
    }
    for (const Pair pair : {SumPair(batteries, &Battery::energyNow, &Battery::powerNow),
                            SumPair(batteries, &Battery::chargeNow, &Battery::currentNow)}) {
        if (pair.any && pair.total > 0) {
            // Multiplying before dividing keeps fractions of an hour: energy 30000000 over power
            // 10000000 gives 3600 * 3 = 10800 seconds.
            const std::int64_t seconds = 3600 * pair.now / pair.total;
            return static_cast<std::uint32_t>(std::min<std::int64_t>(seconds, 0xFFFFFFFE));
        }
    }
    return kUnknownLifeTime;
}

SystemPowerStatus Aggregate(const Supplies& supplies) {
    SystemPowerStatus status;
    const auto& batteries = supplies.batteries;
    bool discharging = false, charging = false;
    for (const Battery& battery : batteries) {
        discharging = discharging || battery.status == "Discharging";
        charging = charging || battery.status == "Charging";
    }
    // Supplies with an online attribute decide the line status; with none, it is online unless
    // some battery reports Discharging.
    if (supplies.externalCount > 0) {
        status.ACLineStatus = supplies.externalOnline > 0 ? 1 : 0;
    } else {
        status.ACLineStatus = discharging ? 0 : 1;
    }
    if (batteries.empty()) {
        status.BatteryFlag = 128;
        status.BatteryLifePercent = 255;
        status.BatteryLifeTime = kUnknownLifeTime;
        return status;
    }
    status.BatteryLifePercent = Percent(batteries);
    const int percent = status.BatteryLifePercent;
    if (percent == 255) {
        status.BatteryFlag = 255;
    } else {
        // Percent 80 gives 1, 40 gives 0, 20 gives 2 and 3 gives 4; charging adds 8, so 80 while
        // charging gives 9.
        status.BatteryFlag = percent > 66 ? 1 : percent < 5 ? 4 : percent < 33 ? 2 : 0;
        if (charging) {
            status.BatteryFlag |= 8;
        }
    }
    // A remaining time is worked out only while the line status is 0.
    status.BatteryLifeTime = status.ACLineStatus == 0 ? LifeTime(batteries) : kUnknownLifeTime;
    return status;
}

} // namespace

PowerSupplyPowerSource::PowerSupplyPowerSource(std::string root) : root_(std::move(root)) {}

PowerQuery PowerSupplyPowerSource::GetSystemPowerStatus() {
    PowerQuery query;
    DIR* dir = ::opendir(root_.c_str());
    // A missing or unreadable root fails the query with errno, and ok stays false.
    if (!dir) {
        query.error = errno;
        return query;
    }
    Supplies supplies;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string path = root_ + "/" + name;
        // Entries whose scope reads Device are skipped before their type is read.
        if (ReadAttribute(path + "/scope").value_or("") == "Device") {
            continue;
        }
        const std::string type = ReadAttribute(path + "/type").value_or("");
        if (type == "Battery") {
            // A battery without a present attribute is taken as present; only "0" leaves it out.
            if (ReadAttribute(path + "/present").value_or("1") != "0") {
                supplies.batteries.push_back(ReadBattery(path));
            }
        } else if (const auto online = ReadAttribute(path + "/online")) {
            ++supplies.externalCount;
            if (*online != "0") {
                ++supplies.externalOnline;
            }
        }
    }
    ::closedir(dir);
    query.ok = true;
    query.status = Aggregate(supplies);
    return query;
}

} // namespace zemtrel
