/*
 * Keeps, from a front-first window list, only the titled, visible, non-empty, non-desktop windows,
 * and checks whether the first of them is titled "Zemtrel" with the given class.
 */
#include "app/front_window.h"

namespace zemtrel {

std::vector<TWindowInfo> CollectWindowInfo(const std::vector<StackedWindow>& frontFirst) {
    std::vector<TWindowInfo> collected;
    for (const StackedWindow& window : frontFirst) {
        if (window.title.empty() || !window.visible || window.width == 0 || window.height == 0 ||
            window.isDesktop) {
            continue;
        }
        collected.push_back({window.title, window.className});
    }
    return collected;
}

bool IsFirstWindowOurs(const std::vector<TWindowInfo>& windows, const std::string& className) {
    // An empty list, with nothing in front at all, yields false.
    return !windows.empty() && windows.front().TitleName == "Zemtrel" &&
           windows.front().ClassName == className;
}

} // namespace zemtrel
