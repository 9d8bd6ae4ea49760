#pragma once

namespace quillory::ui {

// Windows are laid out in twips; the screen draws fifteen of them to a pixel, as the page's own
// script does.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace quillory::ui
