#pragma once

#include <functional>
#include <string>

namespace zemtrel {

// Width in pixels of a label text in the window's font at 8 points.
using TextWidthMeasure = std::function<int(const std::string& utf8)>;

// Where the window puts one axis label, in client coordinates, after the label has sized
// itself to its text (width is the measured text width).
struct AxisLabel {
    std::string text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool rightAligned = false;

    bool operator==(const AxisLabel&) const = default;
};

inline constexpr int kAxisLabelHeight = 11;

// The measure, or 0 when there is none; a negative width counts as 0.
int MeasureText(const TextWidthMeasure& measure, const std::string& text);

} // namespace zemtrel
