/*
 * Takes one power reading as the window does and formats it. TakeStatusSample builds a fresh
 * PowerSampler for each call and queries the source at the given time with milliseconds cleared.
 * It sets the date and copies out the six texts only when the query succeeds.
 */
#include "report/status_report.h"

#include "power/battery_log_line.h"
#include "power/power_sampler.h"
#include "power/status_texts.h"

namespace zemtrel {
namespace {

// The window's default; one sample gives the same average whatever the length.
constexpr int kMovingAverageLength = 180;

} // namespace

StatusSample TakeStatusSample(PowerSource& source, SystemTime now) {
    now.wMilliseconds = 0;
    StatusSample sample;
    PowerSampler sampler(kMovingAverageLength);
    const FileTime current = SystemTimeToFileTime(now).value_or(0);
    sample.query = sampler.GetSystemPS(source, current);
    if (!sample.query.ok) {
        return sample;
    }
    sampler.SetDateTimeText(DateTimeText(now));
    sample.texts = sampler.StatusTexts();
    return sample;
}

std::string StatusTextLines(const std::array<std::string, 6>& texts) {
    std::string lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lines += kStatusTextNames[i];
        lines += ": ";
        lines += texts[i];
        lines += '\n';
    }
    return lines;
}

std::string StatusCsvLine(SystemTime now, const std::array<std::string, 6>& texts) {
    now.wMilliseconds = 0;
    // Texts 1 to 4 are ac, flag, percent and remaining; the date comes from now and the end text
    // is left out.
    return MakeBattLogLine(now, texts[1], texts[2], texts[3], texts[4]) + "\r\n";
}

} // namespace zemtrel
