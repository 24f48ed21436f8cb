/*
 * Text width from an optional measurer, never below 0.
 */
#include "graph/axis_label.h"

#include <algorithm>

namespace zemtrel {

int MeasureText(const TextWidthMeasure& measure, const std::string& text) {
    return measure ? std::max(measure(text), 0) : 0;
}

} // namespace zemtrel
