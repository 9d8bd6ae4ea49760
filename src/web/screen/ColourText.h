#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "ui/Control.h"

namespace quillory::web {

// A colour as the page writes it: "#RRGGBB".
inline std::string colourText(ui::Colour colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X", colour & 0xFFFFFFU);
    return text.data();
}

inline std::optional<std::string> optionalColour(std::optional<ui::Colour> colour) {
    return colour ? std::optional(colourText(*colour)) : std::nullopt;
}

}  // namespace quillory::web
