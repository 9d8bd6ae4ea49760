#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

class Label : public Control {
  public:
    Label(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::Label, placement) {}

    const std::string& caption() const { return state_.caption; }
    void setCaption(std::string caption) { state_.caption = std::move(caption); }
    Alignment alignment() const { return state_.alignment; }
    void setAlignment(Alignment alignment) { state_.alignment = alignment; }
    // A transparent label shows what lies under it instead of its back colour.
    bool transparent() const { return state_.transparent; }
    void setTransparent(bool transparent) { state_.transparent = transparent; }

    std::function<void()> onClick;
    void userClick() override {
        if (onClick) {
            onClick();
        }
    }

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
        Alignment alignment = Alignment::Left;
        bool transparent = false;
    };
    State state_;
    State design_;
};

}  // namespace quillory::ui
