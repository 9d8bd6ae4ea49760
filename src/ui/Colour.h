#pragma once

#include <cstdint>

namespace quillory::ui {

using Colour = std::uint32_t;  // 0xRRGGBB
constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (Colour{red} << 16U) | (Colour{green} << 8U) | Colour{blue};
}

// The face of buttons and dialogs in the system's colour scheme.
constexpr Colour kButtonFace = rgb(0xC0, 0xC0, 0xC0);

}  // namespace quillory::ui
