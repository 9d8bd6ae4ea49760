#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A picture: a file of the "html" folder, by its name there, stretched to the control.
class Image : public Control {
  public:
    Image(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::Image, placement) {}

    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) { picture_ = std::move(picture); }

    std::function<void()> onClick;
    void userClick() override {
        if (onClick) {
            onClick();
        }
    }

    void saveDesign() override {
        Control::saveDesign();
        designPicture_ = picture_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        picture_ = designPicture_;
    }

  private:
    std::string picture_;
    std::string designPicture_;
};

}  // namespace quillory::ui
