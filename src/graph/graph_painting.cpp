/*
 * Renders the graph picture. DrawAll turns the log into per-column data and fills each column's
 * background by its power state. It then draws the time and percent grid over that while
 * collecting where the axis labels go, and draws the battery curve last so it lies on top. The
 * number of percent intervals follows the 1-2-5 series and the plot height.
 */
#include "graph/graph_painting.h"

#include "graph/percent_labels.h"
#include "graph/time_scale.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace zemtrel {
namespace {

// Both ends are always major. Otherwise a major line falls every 50 % for 10 divisions, every 20 %
// for 20 and every 10 % for 50; any other count has only the two ends.
bool IsMajorPercentLine(std::int32_t k, std::int32_t divisions) {
    if (k == 0 || k == divisions) {
        return true;
    }
    return (divisions == 10 && k % 5 == 0) || (divisions == 20 && k % 4 == 0) ||
           (divisions == 50 && k % 5 == 0);
}

void DrawPercentGrid(Raster& image, std::int32_t divisions, const GraphColors& colors) {
    const std::int64_t lastRow = static_cast<std::int64_t>(image.height()) - 1;
    for (std::int32_t k = 0; k <= divisions; ++k) {
        const auto y = static_cast<int>(k * lastRow / divisions);
        image.HorizontalLine(y, 0, image.width(),
                             IsMajorPercentLine(k, divisions) ? colors.colorScale2
                                                              : colors.colorScale1);
    }
}

// A pen line with both end rows drawn.
void ColumnSpan(Raster& image, int x, int fromRow, int toRow, Color color) {
    // VerticalLine leaves out the end row and draws nothing when both rows are equal, so this call
    // makes the single pixel still appear.
    image.VerticalLine(x, fromRow, toRow, color);
    image.SetPixel(x, toRow, color);
}

} // namespace

std::int32_t Conv125Step(std::int32_t Param) {
    if (Param < 0) {
        return 1;
    }
    static constexpr std::int64_t kMantissa[] = {1, 2, 5};
    // Param 7 takes mantissa 2 and is multiplied by 10 7 / 3 = 2 times, giving 200. The 64-bit
    // value is checked after each multiply, so it saturates before it can overflow.
    std::int64_t value = kMantissa[Param % 3];
    for (std::int32_t i = 0; i < Param / 3; ++i) {
        value *= 10;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int32_t>::max();
        }
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t PercentDivisionCount(int height) {
    // Takes the step just below the first one that reaches a tenth of the height. Height 200 gives
    // limit 20; step 4 gives 20, so the step is 3 and there are 10 divisions. Height 50 gives 2
    // divisions, and below 10 pixels the step is -1, which gives 1. If no step up to 19 reaches
    // the limit, the step stays 0 and gives 1.
    const int limit = height / 10;
    std::int32_t step = 0;
    for (std::int32_t p = 0; p <= 19; ++p) {
        if (Conv125Step(p) >= limit) {
            step = p - 1;
            break;
        }
    }
    return Conv125Step(step);
}

int PercentToRow(std::int32_t percent, int height) {
    // Height 201: 50 % gives row 100 and 150 % gives row -100; the result is only clamped to the
    // int range.
    const std::int64_t row =
        (100 - static_cast<std::int64_t>(percent)) * (static_cast<std::int64_t>(height) - 1) / 100;
    return static_cast<int>(std::clamp<std::int64_t>(row, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void DrawBackColor(Raster& image, const std::vector<TGraphData>& GraphDataArray,
                   const GraphColors& colors) {
    std::vector<Color> colorOfColumn(GraphDataArray.size());
    std::transform(GraphDataArray.begin(), GraphDataArray.end(), colorOfColumn.begin(),
                   [&colors](const TGraphData& column) {
                       if (column.ac && column.battery) {
                           return colors.colorBGmix;
                       }
                       if (column.ac) {
                           return colors.colorBGac;
                       }
                       return column.battery ? colors.colorBGbatt : colors.colorBGoff;
                   });
    image.FillColumns(colorOfColumn);
}

AxisLabels DrawScale(Raster& image, const GraphInputs& inputs) {
    AxisLabels labels;
    labels.xLabels =
        CreateXLabel(image, inputs.window, {inputs.colors.colorScale1, inputs.colors.colorScale2},
                     inputs.plotLeft, inputs.plotHeight, inputs.plotWidth, inputs.textWidth);
    const std::int32_t divisions = PercentDivisionCount(inputs.plotHeight);
    labels.yLabels = CreateYLabel(GetYLabelType(divisions), inputs.plotHeight, inputs.plotLeft,
                                  inputs.textWidth);
    DrawPercentGrid(image, divisions, inputs.colors);
    return labels;
}

void DrawBatteryGraph(Raster& image, const std::vector<TGraphData>& GraphDataArray,
                      Color colorGraph) {
    const int height = image.height();
    for (std::size_t x = 0; x < GraphDataArray.size(); ++x) {
        const TGraphData& column = GraphDataArray[x];
        if (!column.valid) {
            continue;
        }
        const int pixelX = static_cast<int>(x);
        const int yLow = PercentToRow(column.lowValue, height);
        const int yHi = PercentToRow(column.hiValue, height);
        // Rows grow downwards. yHi greater than previousLow means this column lies wholly below
        // the previous one, and yLow less than previousHi means it lies wholly above; overlapping
        // ranges need no join. E.g. height 101, previous column 40 % (row 60), this one 30 % (row
        // 70): rows 60 to 70 are drawn in this column.
        if (x > 0 && GraphDataArray[x - 1].valid) {
            // Join to the previous column inside this one, so every column keeps its own
            // range and a step shows as a vertical run.
            const int previousLow = PercentToRow(GraphDataArray[x - 1].lowValue, height);
            const int previousHi = PercentToRow(GraphDataArray[x - 1].hiValue, height);
            if (yHi > previousLow) {
                ColumnSpan(image, pixelX, previousLow, yHi, colorGraph);
            } else if (yLow < previousHi) {
                ColumnSpan(image, pixelX, previousHi, yLow, colorGraph);
            }
        }
        ColumnSpan(image, pixelX, yLow, yHi, colorGraph);
    }
}

GraphPicture DrawAll(const BattLogArray& log, const GraphInputs& inputs) {
    GraphPicture picture;
    picture.image = Raster(inputs.plotWidth, inputs.plotHeight);
    picture.GraphDataArray = BattLogToGraphData(log, inputs.window, inputs.plotWidth);
    DrawBackColor(picture.image, picture.GraphDataArray, inputs.colors);
    picture.labels = DrawScale(picture.image, inputs);
    DrawBatteryGraph(picture.image, picture.GraphDataArray, inputs.colors.colorGraph);
    return picture;
}

} // namespace zemtrel
