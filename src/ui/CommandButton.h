#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct CommandButtonState {
    std::string caption;
};

class CommandButton : public StatefulControl<CommandButtonState> {
  public:
    CommandButton(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::CommandButton, placement) {}

    const std::string& caption() const { return state().caption; }
    void setCaption(std::string caption) {
        setProperty(&CommandButtonState::caption, std::move(caption));
    }

    std::function<void()> onClick;
    void userClick() override {
        setFocus();
        if (onClick) {
            onClick();
        }
    }

  protected:
    bool takesFocus() const override { return true; }
};

}  // namespace quillory::ui
