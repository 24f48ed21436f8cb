// The command-line argument parser: any bytes, split at NUL into parameters.
#include "app/start_argument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The input is split at each NUL byte into n + 1 parameters, some possibly empty; empty input
// gives one empty parameter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parameters(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            parameters.emplace_back();
        } else {
            parameters.back() += static_cast<char>(data[i]);
        }
    }
    const zemtrel::StartArgument result = zemtrel::ParseStartArgument(parameters);
    // The delay may never be negative, and a delay and a message never come together.
    if (result.delayMilliseconds < 0 || (result.delayMilliseconds > 0 && !result.message.empty())) {
        __builtin_trap();
    }
    return 0;
}
