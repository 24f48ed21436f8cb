#pragma once

#include "resources/picture.h"

#include <QIcon>
#include <QImage>

namespace zemtrel {

QImage ToImage(const Picture& picture);
// The picture at 1x to 4x, each by whole-pixel duplication: crisp at any scale factor.
QIcon ToCrispIcon(const Picture& picture);

} // namespace zemtrel
