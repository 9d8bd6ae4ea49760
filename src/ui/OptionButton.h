#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct OptionButtonState {
    std::string caption;
    bool value = false;
};

// An option button. The option buttons of one container form a group in which at most one is
// selected. Selecting one, from code or by taking the focus, raises its Click when it was not
// selected before; a click by the user raises Click even when it already was.
class OptionButton : public StatefulControl<OptionButtonState> {
  public:
    OptionButton(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::OptionButton, placement) {}

    const std::string& caption() const { return state().caption; }
    void setCaption(std::string caption) {
        setProperty(&OptionButtonState::caption, std::move(caption));
    }
    bool value() const { return state().value; }
    void setValue(bool value);

    std::function<void()> onClick;
    void userClick() override;

  protected:
    bool takesFocus() const override { return true; }
    void gotFocus() override { setValue(true); }

  private:
    // Selects this button and clears the others of its group; returns whether it was new.
    bool select();
    void raiseClick() {
        if (onClick) {
            onClick();
        }
    }
};

}  // namespace quillory::ui
