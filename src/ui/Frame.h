#pragma once

#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct FrameState {
    std::string caption;
    bool bordered = true;
};

// A container with a caption and, unless borderless, a border.
class Frame : public StatefulControl<FrameState> {
  public:
    Frame(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Frame, placement) {}

    const std::string& caption() const { return state_.caption; }
    void setCaption(std::string caption) { state_.caption = std::move(caption); }
    bool bordered() const { return state_.bordered; }
    void setBordered(bool bordered) { state_.bordered = bordered; }
};

}  // namespace quillory::ui
