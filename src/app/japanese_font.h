#pragma once

#include <QFont>

namespace zemtrel {

// "ＭＳ Ｐゴシック" where it exists, else its metric-compatible stand-ins.
QFont WindowFont(int pixelSize = 12);
// "MS UI Gothic" for the status bar, with the same stand-ins.
QFont StatusBarFont(int pixelSize = 12);

} // namespace zemtrel
