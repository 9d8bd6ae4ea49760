#include "ui/PictureBox.h"

namespace quillory::ui {

void PictureBox::drawDot(float x, float y) {
    if (!effectivelyVisible()) {
        return;
    }
    drawing_.add({x, y, state_.drawWidth, foreColour().value_or(rgb(0, 0, 0))}, width(), height());
}

void PictureBox::eraseDrawing() {
    if (drawing_.empty()) {
        return;
    }
    drawing_.clear();
    ++erasures_;
}

}  // namespace quillory::ui
