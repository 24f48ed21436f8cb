#pragma once

#include "graph/graph_painting.h"
#include "power/batt_log.h"

#include <QFont>
#include <QImage>

namespace zemtrel {

// The window's label font: its font at 8 points.
QFont ReportLabelFont(const QFont& windowFont);

// The graph as the main window shows it: the plot at (inputs.plotLeft, 0), the percent
// labels left of it and the time labels in a strip under it, drawn like the window's
// labels. The picture is plotLeft + plotWidth wide and tall enough for whole time
// labels. inputs.textWidth is replaced by the font's measure.
QImage RenderGraph(const BattLogArray& log, GraphInputs inputs, const QFont& labelFont);

// Height of the picture under the plot: the labels start 2 pixels below it.
int ReportLabelStripHeight();

} // namespace zemtrel
