#include "ui/Control.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace quillory::ui {

Control::Control(Form& form, std::string name, ControlKind kind, Placement placement)
    : form_(form), name_(std::move(name)), kind_(kind), placement_(placement) {
    form_.controls_.push_back(this);
}

void Control::move(int left, int top, int width, int height) {
    base_.left = left;
    base_.top = top;
    base_.width = width;
    base_.height = height;
}

void Control::move(int left, int top) {
    move(left, top, base_.width, base_.height);
}

void Control::setVisible(bool visible) {
    base_.visible = visible;
    form_.eraseHiddenDrawings();
}

bool Control::effectivelyVisible() const {
    if (!base_.visible || !form_.visible()) {
        return false;
    }
    const Control* container = placement_.container;
    if (container == nullptr) {
        return true;
    }
    if (placement_.tab >= 0 && !container->showsPage(placement_.tab)) {
        return false;
    }
    return container->effectivelyVisible();
}

bool Control::effectivelyEnabled() const {
    if (!base_.enabled) {
        return false;
    }
    return placement_.container == nullptr || placement_.container->effectivelyEnabled();
}

bool Control::setFocus() {
    if (!canTakeFocus()) {
        return false;
    }
    form_.focused_ = this;
    // Focusing a control of another window brings that window to the front, as a click would.
    if (form_.app().activeForm() != &form_) {
        form_.activate();
    }
    gotFocus();
    return true;
}

bool Control::hasFocus() const {
    return form_.focused_ == this;
}

}  // namespace quillory::ui
