#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct CheckBoxState {
    std::string caption;
    int value = 0;
};

// A check box: value 0 (clear) or 1 (ticked). A change of value, by the user or from code,
// raises Click.
class CheckBox : public StatefulControl<CheckBoxState> {
  public:
    CheckBox(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::CheckBox, placement) {}

    const std::string& caption() const { return state().caption; }
    void setCaption(std::string caption) {
        setProperty(&CheckBoxState::caption, std::move(caption));
    }
    int value() const { return state().value; }
    void setValue(int value) {
        if (!setProperty(&CheckBoxState::value, value)) {
            return;
        }
        if (onClick) {
            onClick();
        }
    }

    std::function<void()> onClick;
    void userClick() override {
        setFocus();
        setValue(state().value == 0 ? 1 : 0);
    }

  protected:
    bool takesFocus() const override { return true; }
};

}  // namespace quillory::ui
