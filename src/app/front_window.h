#pragma once

#include <string>
#include <vector>

namespace zemtrel {

// One top-level window as the desktop reports it.
struct TWindowInfo {
    std::string TitleName;
    std::string ClassName;
};

// What the window stack tells about one top-level window, front first.
struct StackedWindow {
    std::string title;
    std::string className;
    bool visible = false;   // shown, or minimised (a minimised window still counts)
    bool isDesktop = false; // the desktop itself, or a panel of the desktop shell
    int width = 0;          // the normal size for a minimised window
    int height = 0;
};

// The windows that count, front first: titled, visible, non-empty, not the desktop.
std::vector<TWindowInfo> CollectWindowInfo(const std::vector<StackedWindow>& frontFirst);

// True when the first window that counts is the main window ("Zemtrel" of our class).
bool IsFirstWindowOurs(const std::vector<TWindowInfo>& windows, const std::string& className);

} // namespace zemtrel
