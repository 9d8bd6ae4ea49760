#pragma once

namespace quillory::ui {

// Windows are laid out in twips; the screen draws fifteen of them to a pixel, and the page learns
// the figure from the program.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace quillory::ui
