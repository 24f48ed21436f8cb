/*
 * Converts the program's Picture images into Qt images and multi-size icons. It enlarges them by
 * whole factors with nearest-pixel scaling so edges stay sharp.
 */
#include "app/tray_icons_qt.h"

#include "resources/main_icon.h"

#include <QPixmap>

#include <utility>

namespace zemtrel {

QImage ToImage(const Picture& picture) {
    // This QImage only borrows the picture's pixels; copy() gives it its own buffer, so the result
    // outlives the picture.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                  picture.height(), QImage::Format_ARGB32)
        .copy();
}

QIcon ToCrispIcon(const Picture& picture) {
    const QImage image = ToImage(picture);
    QIcon icon;
    for (int factor = 1; factor <= 4; ++factor) {
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

QIcon ProgramIcon() {
    const QImage small = ToImage(DrawMainIcon(16));
    const QImage large = ToImage(DrawMainIcon(32));
    QIcon icon;
    // Size 16 at x1 and x3 gives 16 and 48; size 32 at x1, x2 and x4 gives 32, 64 and 128.
    for (const auto& [image, factor] :
         {std::pair{small, 1}, {small, 3}, {large, 1}, {large, 2}, {large, 4}}) {
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

} // namespace zemtrel
