#include "graph/percent_labels.h"

#include <cstddef>
#include <string>
#include <utility>

namespace zemtrel {

std::int32_t GetYLabelType(std::int32_t divisionCount) {
    if (divisionCount < 10) {
        return 1;
    }
    if (divisionCount < 20) {
        return 2;
    }
    if (divisionCount < 50) {
        return 3;
    }
    return 4;
}

std::vector<AxisLabel> CreateYLabel(std::int32_t T1, std::int32_t Height, int plotLeft,
                                    const TextWidthMeasure& measure) {
    int intervals = 10;
    int step = 10;
    switch (T1) {
    case 1:
        intervals = 1;
        step = 100;
        break;
    case 2:
        intervals = 2;
        step = 50;
        break;
    case 3:
        intervals = 5;
        step = 20;
        break;
    default:
        break;
    }

    std::vector<AxisLabel> labels;
    labels.reserve(static_cast<std::size_t>(intervals) + 1);
    for (int k = 0; k <= intervals; ++k) {
        // Centred on its grid line, but kept from running off the top or the bottom.
        std::int64_t top = static_cast<std::int64_t>(k) * Height / intervals - kAxisLabelHeight / 2;
        if (top < 0) {
            top = 0;
        }
        if (top + kAxisLabelHeight > Height) {
            top = static_cast<std::int64_t>(Height) - kAxisLabelHeight + 2;
        }
        AxisLabel label;
        label.text = std::to_string(100 - step * k);
        label.width = MeasureText(measure, label.text);
        label.height = kAxisLabelHeight;
        label.top = static_cast<int>(top);
        // Laid out 18 wide ending at the plot, then sized to the text: the right edge stays.
        label.left = plotLeft - label.width;
        label.rightAligned = true;
        labels.push_back(std::move(label));
    }
    return labels;
}

} // namespace zemtrel
