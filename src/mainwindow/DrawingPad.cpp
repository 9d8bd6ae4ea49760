#include "mainwindow/DrawingPad.h"

namespace quillory {

namespace {

constexpr std::int16_t kPenDown = -1;
constexpr std::int16_t kPenUp = 0;

}  // namespace

DrawingPad::DrawingPad(Form1& form, Module1& module) : form_(form), module_(module) {
    form.Command7.onClick = [this] { Command7_Click(); };
    form.Label26.onClick = [this] { Label26_Click(); };
    form.Label27.onClick = [this] { Label27_Click(); };
    form.Picture5.onMouseDown = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Picture5_MouseDown(button, shift, x, y);
    };
    form.Picture5.onMouseMove = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Picture5_MouseMove(button, shift, x, y);
    };
    form.Picture5.onMouseUp = [this](std::int16_t button, std::int16_t shift, float x, float y) {
        Picture5_MouseUp(button, shift, x, y);
    };
}

void DrawingPad::Command7_Click() {
    // The card moves left to make room for the pad.
    form_.Frame11.move(2295, 750, 1485, 1620);
    form_.Label13.move(2500, 570, 615, 195);
    form_.Label14.move(3220, 570, 495, 195);
    form_.Picture5.setVisible(true);
    form_.Label28.setVisible(true);
}

void DrawingPad::Label27_Click() {
    form_.Picture5.setVisible(false);
    form_.Label28.setVisible(false);
    form_.Frame11.move(3420, 750, 1485, 1620);
    form_.Label13.move(3660, 570, 615, 195);
    form_.Label14.move(4380, 570, 495, 195);
}

void DrawingPad::Label26_Click() {
    // The pad keeps no image of what was drawn, so a repaint leaves it blank.
    form_.Picture5.eraseDrawing();
}

void DrawingPad::Picture5_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                                    float /*y*/) {
    module_.PenDown = kPenDown;
}

void DrawingPad::Picture5_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x,
                                    float y) {
    if (module_.PenDown == kPenDown) {
        form_.Picture5.drawDot(x, y);
    }
}

void DrawingPad::Picture5_MouseUp(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                                  float /*y*/) {
    module_.PenDown = kPenUp;
}

}  // namespace quillory
