#pragma once

#include <string>

namespace zemtrel {

// "(" + code + ")" + the system's text for the code; the code alone when the
// system has no text for it.
std::string GetErrorText(int code);

} // namespace zemtrel
