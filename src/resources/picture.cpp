/*
 * Keeps a picture as one vector in row order, pixel (x, y) at index y * width + x. Every write
 * goes through Set, which drops coordinates outside, so FillRow, FillColumn and DrawRows may be
 * given ranges that run past the edges. A negative size is clamped to 0, giving an empty picture.
 */
#include "resources/picture.h"

#include <algorithm>

namespace zemtrel {

Picture::Picture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kTransparent) {}

Argb Picture::At(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<std::size_t>(y * width_ + x)] : kTransparent;
}

void Picture::Set(int x, int y, Argb colour) {
    if (Inside(x, y)) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    }
}

void Picture::FillRow(int y, int fromX, int toX, Argb colour) {
    // With fromX above toX nothing is drawn.
    for (int x = fromX; x <= toX; ++x) {
        Set(x, y, colour);
    }
}

void Picture::FillColumn(int x, int fromY, int toY, Argb colour) {
    for (int y = fromY; y <= toY; ++y) {
        Set(x, y, colour);
    }
}

int Picture::Count(Argb colour) const {
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), colour));
}

void DrawRows(Picture& picture, int left, int top, std::initializer_list<std::string_view> rows,
              Argb colour) {
    int y = top;
    // The character index is the column offset, e.g. ".RR" at left 4 sets columns 5 and 6.
    for (std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == 'R') {
                picture.Set(left + static_cast<int>(x), y, colour);
            }
        }
        ++y;
    }
}

} // namespace zemtrel
