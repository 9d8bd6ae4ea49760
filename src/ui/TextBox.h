#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct TextBoxState {
    std::string text;
    Alignment alignment = Alignment::Left;
};

// A one-line text box. A change of its text, typed or from code, raises Change.
class TextBox : public StatefulControl<TextBoxState> {
  public:
    TextBox(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::TextBox, placement) {}

    const std::string& text() const { return state().text; }
    void setText(std::string text) {
        if (!setProperty(&TextBoxState::text, std::move(text))) {
            return;
        }
        if (onChange) {
            onChange();
        }
    }
    Alignment alignment() const { return state().alignment; }
    void setAlignment(Alignment alignment) { setProperty(&TextBoxState::alignment, alignment); }

    std::function<void()> onChange;
    void userType(std::string text) {
        setFocus();
        setText(std::move(text));
    }

  protected:
    bool takesFocus() const override { return true; }
};

}  // namespace quillory::ui
