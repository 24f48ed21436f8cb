#pragma once

#include "common/color.h"
#include "graph/axis_label.h"
#include "graph/graph_data.h"
#include "graph/raster.h"
#include "graph/time_window.h"
#include "power/batt_log.h"

#include <cstdint>
#include <vector>

namespace zemtrel {

struct GraphColors {
    Color colorBGoff = 0x00FFFFFF;
    Color colorBGac = 0x00C8FFC8;
    Color colorBGbatt = 0x00C8C8FF;
    Color colorBGmix = 0x00C8FFFF;
    Color colorScale1 = 0x0000FF00;
    Color colorScale2 = 0x00008000;
    Color colorGraph = 0x00000000;
};

// Everything a redraw depends on besides the log.
struct GraphInputs {
    GraphTimeWindow window;
    GraphColors colors;
    int plotLeft = 0; // in the main window's client area; the labels are placed from it
    int plotWidth = 0;
    int plotHeight = 0;
    TextWidthMeasure textWidth; // the window font at 8 points
};

struct AxisLabels {
    std::vector<AxisLabel> xLabels; // time labels under the plot
    std::vector<AxisLabel> yLabels; // percent labels left of it
};

// One full redraw: the picture for the plot image and where its labels go.
struct GraphPicture {
    Raster image;
    AxisLabels labels;
    std::vector<TGraphData> GraphDataArray;
};

// The 1-2-5 series: 1, 2, 5, 10, 20, 50, 100, ... for step numbers 0, 1, 2, ...; 1 for
// negative steps, saturated where it no longer fits 32 bits.
std::int32_t Conv125Step(std::int32_t Param);

// The number of percent intervals of the grid for a plot `height` pixels high.
std::int32_t PercentDivisionCount(int height);

// Row of a percent value: 100 % is row 0, 0 % is row height - 1; above 100 % goes above
// the picture (and is clipped there).
int PercentToRow(std::int32_t percent, int height);

void DrawBackColor(Raster& image, const std::vector<TGraphData>& GraphDataArray,
                   const GraphColors& colors);
// Time lines and labels, then the percent labels and grid. Also used alone at start-up on
// a plot filled with colorBGoff, before the log has been read.
AxisLabels DrawScale(Raster& image, const GraphInputs& inputs);
void DrawBatteryGraph(Raster& image, const std::vector<TGraphData>& GraphDataArray,
                      Color colorGraph);

GraphPicture DrawAll(const BattLogArray& log, const GraphInputs& inputs);

} // namespace zemtrel
