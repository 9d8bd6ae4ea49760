#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct LabelState {
    std::string caption;
    Alignment alignment = Alignment::Left;
    bool transparent = false;
};

class Label : public StatefulControl<LabelState> {
  public:
    Label(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Label, placement) {}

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
};

}  // namespace quillory::ui
