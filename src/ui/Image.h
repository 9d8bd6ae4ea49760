#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

// A picture: a file of the "html" folder, by its name there, stretched to the control.
struct ImageState {
    std::string picture;
};

class Image : public StatefulControl<ImageState> {
  public:
    Image(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Image, placement) {}

    const std::string& picture() const { return state().picture; }
    void setPicture(std::string picture) { setProperty(&ImageState::picture, std::move(picture)); }

    std::function<void()> onClick;
    void userClick() override {
        if (onClick) {
            onClick();
        }
    }
};

}  // namespace quillory::ui
