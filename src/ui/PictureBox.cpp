#include "ui/PictureBox.h"

namespace quillory::ui {

void PictureBox::drawDot(float x, float y) {
    if (!effectivelyVisible()) {
        return;
    }
    drawing_.add({x, y, state().drawWidth, foreColour().value_or(rgb(0, 0, 0))}, width(), height());
    markChanged();
}

void PictureBox::eraseDrawing() {
    if (drawing_.empty()) {
        return;
    }
    drawing_.clear();
    ++erasures_;
    markChanged();
}

}  // namespace quillory::ui
