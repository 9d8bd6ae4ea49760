#pragma once

#include <functional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct TextBoxState {
    std::string text;
    Alignment alignment = Alignment::Left;
    int maxLength = 0;
};

// A one-line text box. A change of its text, typed or from code, raises Change.
class TextBox : public StatefulControl<TextBoxState> {
  public:
    TextBox(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::TextBox, placement) {}

    const std::string& text() const { return state_.text; }
    void setText(std::string text) {
        if (text == state_.text) {
            return;
        }
        state_.text = std::move(text);
        if (onChange) {
            onChange();
        }
    }
    Alignment alignment() const { return state_.alignment; }
    void setAlignment(Alignment alignment) { state_.alignment = alignment; }
    // The most characters the user may type; 0 for no limit.
    int maxLength() const { return state_.maxLength; }
    void setMaxLength(int maxLength) { state_.maxLength = maxLength; }

    std::function<void()> onChange;
    void userType(std::string text) {
        setFocus();
        if (state_.maxLength > 0 && text.size() > static_cast<std::size_t>(state_.maxLength)) {
            text.resize(static_cast<std::size_t>(state_.maxLength));
        }
        setText(std::move(text));
    }

  protected:
    bool takesFocus() const override { return true; }
};

}  // namespace quillory::ui
