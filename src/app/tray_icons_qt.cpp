#include "app/tray_icons_qt.h"

#include <QPixmap>

namespace zemtrel {

QImage ToImage(const Picture& picture) {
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

} // namespace zemtrel
