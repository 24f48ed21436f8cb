#pragma once

#include <cstdint>

namespace zemtrel {

// 24-bit colour 0x00BBGGRR: red in the low byte, as the settings file stores it.
using Color = std::uint32_t;

constexpr std::uint8_t RedOf(Color color) {
    return color & 0xFF;
}
constexpr std::uint8_t GreenOf(Color color) {
    return (color >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Color color) {
    return (color >> 16) & 0xFF;
}
constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red | (green << 8) | (static_cast<Color>(blue) << 16);
}

} // namespace zemtrel
