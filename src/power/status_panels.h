#pragma once

#include <array>
#include <optional>
#include <string>

namespace zemtrel {

// Content codes of the status-bar panels: 0 nothing, 1..6 the status text of that number.
using PanelCodes = std::array<int, 6>;

// Panels are built up to the first code 0.
int StatusPanelCount(const PanelCodes& codes);

struct UnknownFactorOptions {
    bool ShowUnknownFactor1 = false; // remaining time
    bool ShowUnknownFactor2 = false; // end time
};

// The text a panel with this code shows (texts[0] is status text 1); nullopt for a
// code outside 0..6, whose panel keeps the text it had.
std::optional<std::string> StatusPanelText(int code, const std::array<std::string, 6>& texts,
                                           UnknownFactorOptions options);

} // namespace zemtrel
