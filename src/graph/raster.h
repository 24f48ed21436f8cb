#pragma once

#include "common/color.h"

#include <cstdint>
#include <vector>

namespace zemtrel {

// A W x H picture of 0x00BBGGRR colours, row by row from the top. Every drawing call clips
// to the picture, so callers may pass rows or columns outside it.
class Raster {
public:
    static constexpr Color kWhite = 0x00FFFFFF;

    Raster() = default;
    // Negative sizes count as 0: such a picture has no pixels and paints nothing.
    Raster(int width, int height, Color fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color>& pixels() const { return pixels_; }
    // The colour at (x, y), which must lie inside the picture.
    Color Pixel(int x, int y) const;

    void SetPixel(int x, int y, Color color);
    // A pen line in column x from row yStart towards row yEnd, the end row itself not drawn.
    void VerticalLine(int x, int yStart, int yEnd, Color color);
    // A pen line in row y from column xStart towards column xEnd, the end column not drawn.
    void HorizontalLine(int y, int xStart, int xEnd, Color color);
    // Column x over the full height in colorOfColumn[x]; the same pixels as one vertical
    // line per column from row 0 to row H, laid down row by row.
    void FillColumns(const std::vector<Color>& colorOfColumn);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// The pixels as 0xFFRRGGBB words, the layout of 32-bit RGB images in the GUI toolkit.
std::vector<std::uint32_t> ToXrgb32(const Raster& raster);

} // namespace zemtrel
