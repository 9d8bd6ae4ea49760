#pragma once

#include <string>
#include <utility>

#include "ui/Colour.h"
#include "ui/Form.h"

// What the program's windows share in their design.
namespace quillory {

// The light grey of the designs' backgrounds: the hiragana pad and its frames, the lists, and
// the titles on the panel windows.
inline constexpr ui::Colour kLightGrey = ui::rgb(224, 224, 224);

// A control with a caption, at its place in twips from the corner of its container.
template <typename Captioned>
void place(Captioned& control, std::string caption, int left, int top, int width, int height) {
    control.setCaption(std::move(caption));
    control.move(left, top, width, height);
}

// The results, compounds and grade table windows: a borderless panel floating over the lower
// half of the main window.
inline void designPanelWindow(ui::Form& window) {
    window.setBorderStyle(ui::BorderStyle::None);
    window.move(1815, 3465, 8715, 4275);
    window.setPicture("img/panel.svg");
}

}  // namespace quillory
