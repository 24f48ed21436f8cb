#pragma once

#include "resources/picture.h"

namespace zemtrel {

// The program's icon, MAINICON: a silver panel with a grey frame, a falling charge line
// across its upper part and an upright battery with green, yellow and red bars at the
// lower left. size is 32 or 16; any other size gives an empty picture of that size.
Picture DrawMainIcon(int size);

} // namespace zemtrel
