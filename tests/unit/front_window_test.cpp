/*
 * Checks how the program decides whether its own window is in front. CollectWindowInfo keeps, in
 * front-to-back order, only windows that are titled, visible, not the desktop, and have nonzero
 * width and height. IsFirstWindowOurs then compares the first kept window's title and class with
 * the given name, case sensitively.
 */
#include "app/front_window.h"

#include <gtest/gtest.h>

namespace zemtrel {
namespace {

// By default this builds a visible, titled 200 by 100 window of a foreign class.
StackedWindow Window(std::string title, int width = 200, int height = 100, bool visible = true,
                     std::string className = "Other") {
    StackedWindow window;
    window.title = std::move(title);
    window.className = std::move(className);
    window.visible = visible;
    window.width = width;
    window.height = height;
    return window;
}

StackedWindow Ours() {
    return Window("Zemtrel", 266, 219, true, "Zemtrel");
}

StackedWindow Desktop() {
    // The desktop is dropped by its flag alone, even though it is titled, visible and non-empty.
    StackedWindow desktop = Window("Desktop", 1024, 768);
    desktop.isDesktop = true;
    return desktop;
}

TEST(FrontWindow, OnlyTitledVisibleNonEmptyWindowsCount) {
    const struct {
        const char* name;
        std::vector<StackedWindow> frontFirst;
        bool ours;
    } cases[] = {
        {"ours on top", {Ours(), Window("Editor")}, true},
        {"another window above", {Window("Editor"), Ours()}, false},
        {"untitled window above", {Window(""), Ours()}, true},
        {"hidden window above", {Window("Editor", 200, 100, false), Ours()}, true},
        {"zero-width window above", {Window("Tip", 0, 20), Ours()}, true},
        {"zero-height window above", {Window("Tip", 20, 0), Ours()}, true},
        {"desktop above", {Desktop(), Ours()}, true},
        {"ours hidden", {Window("Zemtrel", 266, 219, false, "Zemtrel"), Window("Editor")}, false},
        {"same title, other class", {Window("Zemtrel", 100, 100, true, "Other"), Ours()}, false},
        {"title differs in case", {Window("zemtrel", 266, 219, true, "Zemtrel")}, false},
        {"nothing at all", {}, false},
    };
    // Each list is front first, and the outcome depends on the first window left after filtering.
    // For example, a hidden editor above ours is dropped, which leaves ours first and gives true.
    for (const auto& c : cases) {
        EXPECT_EQ(IsFirstWindowOurs(CollectWindowInfo(c.frontFirst), "Zemtrel"), c.ours) << c.name;
    }
}

TEST(FrontWindow, CollectsInStackOrder) {
    // Of the four windows only the titled one and ours survive; the untitled window and the
    // desktop are dropped, and the order is kept.
    const auto collected = CollectWindowInfo({Window("A"), Window(""), Desktop(), Ours()});
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].TitleName, "A");
    EXPECT_EQ(collected[1].ClassName, "Zemtrel");
}

} // namespace
} // namespace zemtrel
