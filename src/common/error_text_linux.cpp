#include "common/error_text.h"

#include <string.h>

namespace zemtrel {

std::string GetErrorText(int code) {
    std::string text = "(" + std::to_string(code) + ")";
    // strerrordesc_np gives the untranslated text and nullptr for unknown codes,
    // unlike strerror's "Unknown error N".
    if (const char* message = strerrordesc_np(code)) {
        text += message;
    }
    return text;
}

} // namespace zemtrel
