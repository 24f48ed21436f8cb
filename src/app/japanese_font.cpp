/*
 * Builds the window and status-bar fonts from ordered lists of font families, sized in pixels
 * rather than points.
 */
#include "app/japanese_font.h"

#include <QStringList>

namespace zemtrel {
namespace {

QFont FontOf(const QStringList& families, int pixelSize) {
    QFont font;
    // Qt takes the first installed family on the list.
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont WindowFont(int pixelSize) {
    return FontOf({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                   QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")},
                  pixelSize);
}

QFont StatusBarFont(int pixelSize) {
    return FontOf({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                   QStringLiteral("Noto Sans CJK JP")},
                  pixelSize);
}

} // namespace zemtrel
