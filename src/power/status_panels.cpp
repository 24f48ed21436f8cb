/*
 * Maps the six status-bar panel codes to texts: StatusPanelCount stops at the first 0 code, and
 * StatusPanelText picks the matching status text, adding a percent sign or the cause of an
 * Unknown.
 */
#include "power/status_panels.h"

namespace zemtrel {

int StatusPanelCount(const PanelCodes& codes) {
    int count = 0;
    while (count < static_cast<int>(codes.size()) && codes[count] != 0) {
        ++count;
    }
    return count;
}

std::optional<std::string> StatusPanelText(int code, const std::array<std::string, 6>& texts,
                                           UnknownFactorOptions options) {
    if (code < 0 || code > 6) {
        return std::nullopt;
    }
    if (code == 0) {
        return "表示なし";
    }
    const std::string& text = texts[code - 1];
    const bool withFactor =
        (code == 5 && options.ShowUnknownFactor1) || (code == 6 && options.ShowUnknownFactor2);
    // Code 4 gets a percent sign only when its text is known, so "87" becomes "87%".
    if (code == 4 && text != "Unknown") {
        return text + "%";
    }
    if (withFactor && text == "Unknown") {
        // texts[2] is status text 3 and texts[1] is status text 2; the cause shows status text 3
        // only when it reads No system battery, and status text 2 otherwise.
        const std::string& flag = texts[2];
        return "Unknown(" + (flag == "No system battery" ? flag : texts[1]) + ")";
    }
    return text;
}

} // namespace zemtrel
