#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zemtrel {

// One item of the time dialog's drop-down lists: its caption (UTF-8) and its minutes.
struct TimeDialogChoice {
    std::string_view caption;
    std::int32_t minutes;
};

// Minutes per pixel column: "1分" ... "1時間".
std::span<const TimeDialogChoice> MinutePerPixelChoices();
// Retention of the graph log: "1週間" ... "30日".
std::span<const TimeDialogChoice> RetentionChoices();

// What an empty list stands for.
inline constexpr std::int32_t kMinutePerPixelWithoutChoice = 1;
inline constexpr std::int32_t kRetentionWithoutChoice = 525600; // 365 days

// The item to select for a value, -1 for none. The minutes list is left empty for the
// coarse scales older versions offered (two hours up to thirty days) and shows "1分" for
// any other value it does not hold.
int MinutePerPixelItemFor(std::int32_t minutePerPixel);
// The retention list is left empty for any value it does not hold.
int RetentionItemFor(std::int32_t deleteTimer);

// The value of an item; -1 (or any index outside the list) gives the value without choice.
std::int32_t MinutePerPixelOfItem(int index);
std::int32_t RetentionOfItem(int index);

} // namespace zemtrel
