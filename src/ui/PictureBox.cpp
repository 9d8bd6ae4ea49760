#include "ui/PictureBox.h"

namespace quillory::ui {

void PictureBox::drawDot(float x, float y) {
    if (!effectivelyVisible()) {
        return;
    }
    dots_.push_back({x, y, drawWidth_, foreColour().value_or(rgb(0, 0, 0))});
}

void PictureBox::eraseDrawing() {
    if (dots_.empty()) {
        return;
    }
    dots_.clear();
    ++erasures_;
}

}  // namespace quillory::ui
