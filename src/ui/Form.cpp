#include "ui/Form.h"

#include "ui/Application.h"

namespace quillory::ui {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

void Form::move(int left, int top, int width, int height) {
    state_.left = left;
    state_.top = top;
    state_.width = width;
    state_.height = height;
}

void Form::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    app_.started_ = true;
    Form_Load();
}

void Form::show() {
    load();
    visible_ = true;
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
    state_ = design_;
    for (Control* control : controls_) {
        control->restoreDesign();
    }
    repaint();
}

}  // namespace quillory::ui
