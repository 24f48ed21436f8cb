#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zemtrel {

// 0xAARRGGBB, the byte order of 32-bit ARGB images; alpha 0 is transparent.
using Argb = std::uint32_t;

inline constexpr Argb kTransparent = 0x00000000;
inline constexpr Argb kBlack = 0xFF000000;
inline constexpr Argb kRed = 0xFFFF0000;
inline constexpr Argb kYellow = 0xFFFFFF00;
inline constexpr Argb kGreen = 0xFF00FF00;
inline constexpr Argb kSilver = 0xFFC0C0C0;
inline constexpr Argb kGrey = 0xFF808080;
inline constexpr Argb kNavy = 0xFF000080;

// A small picture, row by row from the top left; x is the column, y the row.
// Starts transparent. Pixels outside the picture read as transparent and are never
// written, so drawing code cannot run off the edge.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Argb>& pixels() const { return pixels_; }

    Argb At(int x, int y) const;
    void Set(int x, int y, Argb colour);
    // Both ends included.
    void FillRow(int y, int fromX, int toX, Argb colour);
    void FillColumn(int x, int fromY, int toY, Argb colour);
    int Count(Argb colour) const;

    bool operator==(const Picture&) const = default;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> pixels_;
};

// Pixel art as text rows from (left, top): 'R' is drawn in the colour, anything else is
// left alone.
void DrawRows(Picture& picture, int left, int top, std::initializer_list<std::string_view> rows,
              Argb colour);

} // namespace zemtrel
