#pragma once

#include <cstdint>

#include "mainwindow/Form1.h"
#include "startup/Module1.h"

namespace quillory {

// The drawing pad beside the kanji card: a white square the user writes on with the mouse,
// opened by "Kanji Draw" and closed by its "Hide" label.
class DrawingPad {
  public:
    DrawingPad(Form1& form, Module1& module);
    DrawingPad(const DrawingPad&) = delete;
    DrawingPad& operator=(const DrawingPad&) = delete;

    void Command7_Click();  // Kanji Draw
    void Label26_Click();   // Clear
    void Label27_Click();   // Hide
    void Picture5_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void Picture5_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void Picture5_MouseUp(std::int16_t button, std::int16_t shift, float x, float y);

  private:
    Form1& form_;
    Module1& module_;
};

}  // namespace quillory
