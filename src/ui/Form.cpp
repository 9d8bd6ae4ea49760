#include "ui/Form.h"

#include "ui/Application.h"

namespace quillory::ui {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::State& Form::changeWindow() {
    windowRevision_ = app_.tick();
    revision_ = windowRevision_;
    return state_;
}

void Form::markEveryControlChanged() {
    everyControlRevision_ = app_.tick();
    revision_ = everyControlRevision_;
}

void Form::move(int left, int top, int width, int height) {
    if (left == state_.left && top == state_.top && width == state_.width &&
        height == state_.height) {
        return;
    }
    State& state = changeWindow();
    state.left = left;
    state.top = top;
    state.width = width;
    state.height = height;
}

bool Form::userMove(int left, int top) {
    // A window without a border has no title bar to drag it by; a maximised one fills the screen.
    if (state_.border == BorderStyle::None || state_.windowState == WindowState::Maximized) {
        return false;
    }
    if (left != state_.left || top != state_.top || state_.centred) {
        State& state = changeWindow();
        state.left = left;
        state.top = top;
        state.centred = false;
    }
    return true;
}

bool Form::userResize(int width, int height) {
    if (state_.border != BorderStyle::Sizable || state_.windowState != WindowState::Normal ||
        width <= 0 || height <= 0) {
        return false;
    }
    State& state = changeWindow();
    state.width = width;
    state.height = height;
    return true;
}

bool Form::userMinimize() {
    if (!hasMinimizeBox() || state_.windowState == WindowState::Minimized) {
        return false;
    }
    changeWindow();
    state_.stateBeforeMinimize = state_.windowState;
    state_.windowState = WindowState::Minimized;
    return true;
}

bool Form::userMaximize(int width, int height) {
    if (!hasMaximizeBox() || width <= 0 || height <= 0) {
        return false;
    }
    changeWindow();
    // A minimised window remembers what it was before: its normal size is still to be kept.
    const WindowState shownState = state_.windowState == WindowState::Minimized
                                       ? state_.stateBeforeMinimize
                                       : state_.windowState;
    if (shownState == WindowState::Normal) {
        state_.normalWidth = state_.width;
        state_.normalHeight = state_.height;
    }
    state_.windowState = WindowState::Maximized;
    state_.width = width;
    state_.height = height;
    return true;
}

bool Form::userRestore() {
    if (state_.windowState != WindowState::Normal) {
        changeWindow();
    }
    switch (state_.windowState) {
        case WindowState::Normal:
            return false;
        case WindowState::Minimized:
            state_.windowState = state_.stateBeforeMinimize;
            return true;
        case WindowState::Maximized:
            state_.windowState = WindowState::Normal;
            state_.width = state_.normalWidth;
            state_.height = state_.normalHeight;
            return true;
    }
    return false;
}

void Form::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    ++loads_;
    changeWindow();
    markEveryControlChanged();
    app_.started_ = true;
    Form_Load();
}

void Form::show() {
    load();
    visible_ = true;
    markEveryControlChanged();
    app_.requestActivation(*this);
}

void Form::activate() {
    if (visible()) {
        app_.requestActivation(*this);
    }
}

void Form::hide() {
    if (!visible_) {
        return;
    }
    visible_ = false;
    markEveryControlChanged();
    eraseHiddenDrawings();
    app_.formLeftScreen(*this);
}

void Form::unload() {
    if (!loaded_) {
        return;
    }
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        return;
    }
    loaded_ = false;
    visible_ = false;
    focused_ = nullptr;
    app_.formLeftScreen(*this);
    restoreDesign();
}

void Form::repaint() {
    for (Control* control : controls_) {
        control->loseDrawing();
    }
}

Control* Form::findControl(std::string_view name) const {
    for (Control* control : controls_) {
        if (control->name() == name) {
            return control;
        }
    }
    return nullptr;
}

void Form::eraseHiddenDrawings() {
    for (Control* control : controls_) {
        if (!control->effectivelyVisible()) {
            control->loseDrawing();
        }
    }
}

void Form::saveDesign() {
    design_ = state_;
    for (Control* control : controls_) {
        control->saveDesign();
    }
}

void Form::restoreDesign() {
    changeWindow() = design_;
    markEveryControlChanged();
    for (Control* control : controls_) {
        control->restoreDesign();
    }
    repaint();
}

}  // namespace quillory::ui
