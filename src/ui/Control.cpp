#include "ui/Control.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace quillory::ui {

Control::Control(Form& form, std::string name, ControlKind kind, Placement placement)
    : form_(form),
      name_(std::move(name)),
      kind_(kind),
      placement_(placement),
      index_(form.controls_.size()) {
    form_.controls_.push_back(this);
    form_.controlRevisions_.push_back(0);
    if (placement_.container != nullptr) {
        placement_.container->holdsControls_ = true;
    }
    // A control may join its window after a screen has shown it.
    markCommonChanged();
}

void Control::markChanged() {
    form_.revision_ = form_.app().tick();
    form_.controlRevisions_[index_] = form_.revision_;
}

void Control::markCommonChanged(bool reachesInside) {
    if (reachesInside && holdsControls_) {
        form_.markEveryControlChanged();
    } else {
        markChanged();
    }
    commonRevision_ = form_.revision_;
}

void Control::restoreDesign() {
    if (base_ != baseDesign_) {
        base_ = baseDesign_;
        markCommonChanged();
    }
}

void Control::move(int left, int top, int width, int height) {
    if (left == base_.left && top == base_.top && width == base_.width && height == base_.height) {
        return;
    }
    base_.left = left;
    base_.top = top;
    base_.width = width;
    base_.height = height;
    markCommonChanged();
}

void Control::move(int left, int top) {
    move(left, top, base_.width, base_.height);
}

void Control::setVisible(bool visible) {
    if (visible == base_.visible) {
        return;
    }
    base_.visible = visible;
    markCommonChanged(true);
    // A window off screen holds no drawings (nothing draws on it, and leaving the screen erased
    // them), so only a visible one has any to lose; its design sets many controls hidden.
    if (form_.visible()) {
        form_.eraseHiddenDrawings();
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled == base_.enabled) {
        return;
    }
    base_.enabled = enabled;
    markCommonChanged(true);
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
    if (form_.focused_ != nullptr) {
        form_.focused_->markChanged();
    }
    form_.focused_ = this;
    markChanged();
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
