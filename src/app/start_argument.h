#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zemtrel {

struct StartArgument {
    std::int64_t delayMilliseconds = 0;
    std::string message; // shown in a plain message box when not empty (UTF-8, CR LF line ends)
};

// Evaluates the command-line parameters after the program path: nothing, or one "/dn".
StartArgument ParseStartArgument(const std::vector<std::string>& parameters);

} // namespace zemtrel
