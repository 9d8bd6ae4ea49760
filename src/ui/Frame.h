#pragma once

#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A container with a caption and, unless borderless, a border.
class Frame : public Control {
  public:
    Frame(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::Frame, placement) {}

    const std::string& caption() const { return state_.caption; }
    void setCaption(std::string caption) { state_.caption = std::move(caption); }
    bool bordered() const { return state_.bordered; }
    void setBordered(bool bordered) { state_.bordered = bordered; }

    void saveDesign() override {
        Control::saveDesign();
        design_ = state_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        state_ = design_;
    }

  private:
    struct State {
        std::string caption;
        bool bordered = true;
    };
    State state_;
    State design_;
};

}  // namespace quillory::ui
