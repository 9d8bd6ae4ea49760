#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A check box: value 0 (clear) or 1 (ticked). A change of value, by the user or from code,
// raises Click.
class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::CheckBox, placement) {}

    const std::string& caption() const { return state_.caption; }
    void setCaption(std::string caption) { state_.caption = std::move(caption); }
    int value() const { return state_.value; }
    void setValue(int value) {
        if (value == state_.value) {
            return;
        }
        state_.value = value;
        if (onClick) {
            onClick();
        }
    }

    std::function<void()> onClick;
    void userClick() override {
        setFocus();
        setValue(state_.value == 0 ? 1 : 0);
    }

    void saveDesign() override {
        Control::saveDesign();
        design_ = state_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        state_ = design_;
    }

  protected:
    bool takesFocus() const override { return true; }

  private:
    struct State {
        std::string caption;
        int value = 0;
    };
    State state_;
    State design_;
};

}  // namespace quillory::ui
