// The drawing pad beside the kanji card: a white square the user writes on with the mouse.
#include "mainwindow/Form1.h"
#include "startup/Module1.h"

namespace quillory {

namespace {

constexpr std::int16_t kPenDown = -1;
constexpr std::int16_t kPenUp = 0;

}  // namespace

void Form1::Command7_Click() {
    // The card moves left to make room for the pad.
    Frame11.move(2295, 750, 1485, 1620);
    Label13.move(2500, 570, 615, 195);
    Label14.move(3220, 570, 495, 195);
    Picture5.setVisible(true);
    Label28.setVisible(true);
}

void Form1::Label27_Click() {
    Picture5.setVisible(false);
    Label28.setVisible(false);
    Frame11.move(3420, 750, 1485, 1620);
    Label13.move(3660, 570, 615, 195);
    Label14.move(4380, 570, 495, 195);
}

void Form1::Label26_Click() {
    // The pad keeps no image of what was drawn, so a repaint leaves it blank.
    Picture5.eraseDrawing();
}

void Form1::Picture5_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                               float /*y*/) {
    module_.PenDown = kPenDown;
}

void Form1::Picture5_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
    if (module_.PenDown == kPenDown) {
        Picture5.drawDot(x, y);
    }
}

void Form1::Picture5_MouseUp(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                             float /*y*/) {
    module_.PenDown = kPenUp;
}

}  // namespace quillory
