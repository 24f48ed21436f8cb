#pragma once

#include "resources/picture.h"

#include <QIcon>
#include <QImage>

namespace zemtrel {

QImage ToImage(const Picture& picture);
// The picture at 1x to 4x, each by whole-pixel duplication: crisp at any scale factor.
QIcon ToCrispIcon(const Picture& picture);
// The program icon at 16, 32, 48, 64 and 128 pixels, the sizes the icon theme gets.
QIcon ProgramIcon();

} // namespace zemtrel
