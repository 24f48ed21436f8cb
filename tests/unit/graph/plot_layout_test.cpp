/*
 * Checks the plot rectangle computed from the client size and the axis and status bar switches,
 * the helpers that move it when the percent axis is toggled, and the minimum window size enforced
 * on resize. PrintTo lets gtest show a PlotRect as {left, top, width x height} when a comparison
 * fails.
 */
#include "graph/plot_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zemtrel {

void PrintTo(const PlotRect& plot, std::ostream* out) {
    *out << "{" << plot.left << ", " << plot.top << ", " << plot.width << " x " << plot.height
         << "}";
}

namespace {

TEST(PlotLayout, AxisSwitchesAndStatusBar) {
    struct Case {
        ClientSize client;
        bool showYAxis, showXAxis, statusBarVisible;
        int statusBarHeight;
        PlotRect expected;
    } const cases[] = {
        {{200, 150}, true, true, true, 19, {18, 0, 182, 120}},
        {{200, 150}, false, true, true, 19, {0, 0, 200, 120}},  // percent labels hidden: +18 wide
        {{200, 150}, true, false, true, 19, {18, 0, 182, 131}}, // time labels hidden: +11 high
        {{200, 150}, true, true, false, 19, {18, 0, 182, 139}},
        {{200, 150}, false, false, false, 19, {0, 0, 200, 150}},
        {{32, 32}, true, true, true, 22, {18, 0, 14, 0}}, // never below 0
        {{10, 10}, true, true, false, 0, {18, 0, 0, 0}},
    };
    // The rows show that the percent axis takes 18 columns, the time axis 11 rows and a visible
    // status bar its given height: 150 - 11 - 19 = 120.
    for (const Case& c : cases) {
        EXPECT_EQ(
            PlotLayout(c.client, c.showYAxis, c.showXAxis, c.statusBarVisible, c.statusBarHeight),
            c.expected)
            << c.client.width << " x " << c.client.height << " y " << c.showYAxis << " x "
            << c.showXAxis << " status " << c.statusBarVisible;
    }
}

TEST(PlotLayout, YAxisSwitchKeepsTheHeight) {
    // Toggling shifts only the left edge by 18 and gives or takes that much width, while top and
    // height pass through unchanged.
    EXPECT_EQ(ShowYAxis({0, 0, 300, 77}, 300), (PlotRect{18, 0, 282, 77}));
    EXPECT_EQ(HideYAxis({18, 0, 282, 77}, 300), (PlotRect{0, 0, 300, 77}));
    EXPECT_EQ(CalcImage1Height(150, true, true, 19), 120);
}

TEST(PlotLayout, ResizeKeepsAtLeast32By32) {
    const std::pair<ClientSize, ClientSize> cases[] = {
        {{10, 10}, {32, 32}}, {{31, 200}, {32, 200}}, {{200, 31}, {200, 32}},
        {{32, 32}, {32, 32}}, {{0, -5}, {32, 32}},    {{500, 400}, {500, 400}},
    };
    for (const auto& [requested, result] : cases) {
        // Each dimension is raised to at least 32 on its own, and larger requests pass through.
        EXPECT_EQ(FormResizeSize(requested), result)
            << requested.width << " x " << requested.height;
    }
}

} // namespace
} // namespace zemtrel
