#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Drawing.h"
#include "ui/StatefulControl.h"

namespace quillory::ui {

struct PictureBoxState {
    int drawWidth = 1;  // pixels
};

// A picture box that keeps no image of what is drawn on it: dots last only until the next
// repaint (clear, hide and show, a change of tab). It also holds controls of its own.
class PictureBox : public StatefulControl<PictureBoxState> {
  public:
    using Dot = Drawing::Dot;
    // Button and shift state as the mouse events give them, and the place in twips.
    using MouseHandler =
        std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

    PictureBox(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::PictureBox, placement) {}

    int drawWidth() const { return state().drawWidth; }
    void setDrawWidth(int pixels) { setProperty(&PictureBoxState::drawWidth, pixels); }

    // Draws a dot at a point in the fore colour; lost at once on a box the user cannot see.
    void drawDot(float x, float y);
    void eraseDrawing();
    const Drawing& drawing() const { return drawing_; }
    std::vector<Dot> dots() const { return drawing_.dots(); }
    // Counts the erasures, so that a screen knows when to wipe its copy.
    int erasures() const { return erasures_; }

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    void userMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
        raise(onMouseDown, button, shift, x, y);
    }
    void userMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
        raise(onMouseMove, button, shift, x, y);
    }
    void userMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
        raise(onMouseUp, button, shift, x, y);
    }

    void loseDrawing() override { eraseDrawing(); }
    void restoreDesign() override {
        StatefulControl::restoreDesign();
        eraseDrawing();
    }

  private:
    static void raise(const MouseHandler& handler, std::int16_t button, std::int16_t shift, float x,
                      float y) {
        if (handler) {
            handler(button, shift, x, y);
        }
    }

    Drawing drawing_;
    int erasures_ = 0;
};

}  // namespace quillory::ui
