#include "ui/OptionButton.h"

#include "ui/Form.h"

namespace quillory::ui {

bool OptionButton::select() {
    if (state().value) {
        return false;
    }
    for (Control* other : form().controls()) {
        if (other != this && other->kind() == ControlKind::OptionButton &&
            other->container() == container() && other->tab() == tab()) {
            static_cast<OptionButton*>(other)->setProperty(&OptionButtonState::value, false);
        }
    }
    changeState().value = true;
    return true;
}

void OptionButton::setValue(bool value) {
    if (!value) {
        setProperty(&OptionButtonState::value, false);
        return;
    }
    if (select()) {
        raiseClick();
    }
}

void OptionButton::userClick() {
    // Taking the focus selects the button and raises its Click when it was not selected; the
    // user's click raises Click in every other case.
    const bool wasSelected = state().value;
    if (!hasFocus() && setFocus() && !wasSelected) {
        return;
    }
    select();
    raiseClick();
}

}  // namespace quillory::ui
