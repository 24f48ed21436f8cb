#pragma once

namespace zemtrel {

// Where the plot image sits in the main window's client area.
struct PlotRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PlotRect&) const = default;
};

struct ClientSize {
    int width = 0;
    int height = 0;

    bool operator==(const ClientSize&) const = default;
};

// Height of the strip under the plot that holds the time labels.
inline constexpr int kTimeLabelStrip = 11;
// The window never gets smaller than this in either direction.
inline constexpr int kMinimumClientSide = 32;

// Percent labels shown: the plot starts right of their margin.
PlotRect ShowYAxis(PlotRect plot, int clientWidth);
// Percent labels hidden: the plot takes the whole width.
PlotRect HideYAxis(PlotRect plot, int clientWidth);
// The plot's height under the switches; never below 0.
int CalcImage1Height(int clientHeight, bool showXAxis, bool statusBarVisible, int statusBarHeight);
// The size a resize ends with: at least 32 x 32.
ClientSize FormResizeSize(ClientSize requested);

// The whole plot rectangle from the client size and the switches.
PlotRect PlotLayout(ClientSize client, bool showYAxis, bool showXAxis, bool statusBarVisible,
                    int statusBarHeight);

} // namespace zemtrel
