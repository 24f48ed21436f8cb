#pragma once

#include "graph/axis_label.h"

#include <cstdint>
#include <vector>

namespace zemtrel {

// Width of the margin left of the plot that holds the percent labels.
inline constexpr int kPercentMargin = 18;

// Label type 1 to 4 for the percent division count of the grid.
std::int32_t GetYLabelType(std::int32_t divisionCount);

// The percent labels of label type T1 for a plot Height pixels high whose left edge is at
// plotLeft: right-justified, each ending at the plot's left edge.
std::vector<AxisLabel> CreateYLabel(std::int32_t T1, std::int32_t Height, int plotLeft,
                                    const TextWidthMeasure& measure);

} // namespace zemtrel
