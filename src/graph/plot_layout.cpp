/*
 * Computes where the plot image sits in the main window's client area. It works from the client
 * size and from whether the percent margin, the time label strip and the status bar are shown.
 */
#include "graph/plot_layout.h"

#include "graph/percent_labels.h"

#include <algorithm>
#include <limits>

namespace zemtrel {

PlotRect ShowYAxis(PlotRect plot, int clientWidth) {
    plot.left = kPercentMargin;
    // Client width 300 gives left 18 and width 282; a client narrower than 18 gives width 0.
    plot.width = std::max(clientWidth - kPercentMargin, 0);
    return plot;
}

PlotRect HideYAxis(PlotRect plot, int clientWidth) {
    plot.left = 0;
    plot.width = std::max(clientWidth, 0);
    return plot;
}

int CalcImage1Height(int clientHeight, bool showXAxis, bool statusBarVisible, int statusBarHeight) {
    // long long, so subtracting a large status bar height cannot overflow. E.g. height 200 with
    // the strip and a 20-pixel status bar gives 169.
    long long height = clientHeight;
    if (showXAxis) {
        height -= kTimeLabelStrip;
    }
    if (statusBarVisible) {
        height -= statusBarHeight;
    }
    return static_cast<int>(std::clamp<long long>(height, 0, std::numeric_limits<int>::max()));
}

ClientSize FormResizeSize(ClientSize requested) {
    return {std::max(requested.width, kMinimumClientSide),
            std::max(requested.height, kMinimumClientSide)};
}

PlotRect PlotLayout(ClientSize client, bool showYAxis, bool showXAxis, bool statusBarVisible,
                    int statusBarHeight) {
    PlotRect plot = showYAxis ? ShowYAxis({}, client.width) : HideYAxis({}, client.width);
    plot.top = 0;
    plot.height = CalcImage1Height(client.height, showXAxis, statusBarVisible, statusBarHeight);
    return plot;
}

} // namespace zemtrel
