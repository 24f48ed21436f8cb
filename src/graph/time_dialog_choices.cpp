/*
 * Holds the time dialog's two drop-down lists and maps setting values to list items and back.
 * Lookups are exact: IndexOf scans for equal minutes and gives -1 when nothing matches. ValueAt
 * turns any index outside the list, including -1, into the caller's fallback value.
 * MinutePerPixelItemFor adds a third case for scales the list no longer offers.
 */
#include "graph/time_dialog_choices.h"

#include <algorithm>
#include <array>

namespace zemtrel {
namespace {

constexpr TimeDialogChoice kMinutePerPixel[] = {
    {"1分", 1}, {"2分", 2}, {"5分", 5}, {"10分", 10}, {"20分", 20}, {"30分", 30}, {"1時間", 60},
};

// One, two and three weeks and thirty days, in minutes: 7 * 1440 = 10080, and so on.
constexpr TimeDialogChoice kRetention[] = {
    {"1週間", 10080},
    {"2週間", 20160},
    {"3週間", 30240},
    {"30日", 43200},
};

// Scales the list no longer offers; a file that still holds one shows an empty list
// rather than pretending to one minute.
constexpr std::array<std::int32_t, 9> kFormerScales = {120,  300,   600,   1440, 2880,
                                                       7200, 10080, 20160, 43200};

int IndexOf(std::span<const TimeDialogChoice> choices, std::int32_t minutes) {
    const auto found = std::find_if(choices.begin(), choices.end(), [minutes](const auto& choice) {
        return choice.minutes == minutes;
    });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

std::int32_t ValueAt(std::span<const TimeDialogChoice> choices, int index,
                     std::int32_t withoutChoice) {
    if (index < 0 || index >= static_cast<int>(choices.size())) {
        return withoutChoice;
    }
    return choices[static_cast<std::size_t>(index)].minutes;
}

} // namespace

std::span<const TimeDialogChoice> MinutePerPixelChoices() {
    return kMinutePerPixel;
}

std::span<const TimeDialogChoice> RetentionChoices() {
    return kRetention;
}

int MinutePerPixelItemFor(std::int32_t minutePerPixel) {
    if (const int index = IndexOf(kMinutePerPixel, minutePerPixel); index >= 0) {
        return index;
    }
    // A value that is neither listed nor former, such as 3, selects item 0 ("1分"); a former value
    // such as 1440 leaves the list empty (-1).
    const bool former = std::find(kFormerScales.begin(), kFormerScales.end(), minutePerPixel) !=
                        kFormerScales.end();
    return former ? -1 : 0;
}

// No fallback item here: any unlisted retention, kRetentionWithoutChoice's 525600 among them,
// gives -1.
int RetentionItemFor(std::int32_t deleteTimer) {
    return IndexOf(kRetention, deleteTimer);
}

std::int32_t MinutePerPixelOfItem(int index) {
    return ValueAt(kMinutePerPixel, index, kMinutePerPixelWithoutChoice);
}

std::int32_t RetentionOfItem(int index) {
    return ValueAt(kRetention, index, kRetentionWithoutChoice);
}

} // namespace zemtrel
