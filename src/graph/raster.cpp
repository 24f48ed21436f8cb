/*
 * Keeps a row-major buffer of width times height colors and draws clipped lines into it; ToXrgb32
 * turns it into 32-bit words with full alpha. Lines follow a pen that leaves out its end point,
 * and the drawing calls ignore whatever falls outside the buffer.
 */
#include "graph/raster.h"

#include <algorithm>
#include <cstddef>

namespace zemtrel {
namespace {

// The half-open pen range from start towards end (the end excluded), as [first, last]
// clipped to [0, size); false when nothing is left.
bool PenRange(int start, int end, int size, int& first, int& last) {
    if (start == end) {
        return false;
    }
    // 64-bit so that end +/- 1 cannot overflow.
    std::int64_t low = start < end ? start : static_cast<std::int64_t>(end) + 1;
    // Start 10 and end 5 give rows 6 to 10; start 2 and end 7 give rows 2 to 6.
    std::int64_t high = start < end ? static_cast<std::int64_t>(end) - 1 : start;
    low = std::max<std::int64_t>(low, 0);
    high = std::min<std::int64_t>(high, static_cast<std::int64_t>(size) - 1);
    if (low > high) {
        return false;
    }
    first = static_cast<int>(low);
    last = static_cast<int>(high);
    return true;
}

} // namespace

// Negative sizes become 0, which gives an empty buffer.
Raster::Raster(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Color Raster::Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Raster::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = color;
}

void Raster::VerticalLine(int x, int yStart, int yEnd, Color color) {
    int first = 0;
    int last = 0;
    // A column outside the image, or an empty pen range, draws nothing.
    if (x < 0 || x >= width_ || !PenRange(yStart, yEnd, height_, first, last)) {
        return;
    }
    for (int y = first; y <= last; ++y) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = color;
    }
}

void Raster::HorizontalLine(int y, int xStart, int xEnd, Color color) {
    int first = 0;
    int last = 0;
    if (y < 0 || y >= height_ || !PenRange(xStart, xEnd, width_, first, last)) {
        return;
    }
    // Each row starts width pixels after the previous one.
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + first, row + last + 1, color);
}

void Raster::FillColumns(const std::vector<Color>& colorOfColumn) {
    // Columns past the end of colorOfColumn keep their pixels, and colors beyond the width are
    // ignored.
    const std::size_t count = std::min(colorOfColumn.size(), static_cast<std::size_t>(width_));
    for (int y = 0; y < height_; ++y) {
        std::copy_n(colorOfColumn.begin(), count,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
}

std::vector<std::uint32_t> ToXrgb32(const Raster& raster) {
    std::vector<std::uint32_t> words(raster.pixels().size());
    // Red goes to bits 16 to 23, green to bits 8 to 15 and blue to bits 0 to 7; the top byte is
    // always 0xFF.
    std::transform(raster.pixels().begin(), raster.pixels().end(), words.begin(), [](Color color) {
        return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(color)) << 16) |
               (static_cast<std::uint32_t>(GreenOf(color)) << 8) | BlueOf(color);
    });
    return words;
}

} // namespace zemtrel
