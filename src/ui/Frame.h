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

    const std::string& caption() const { return state().caption; }
    void setCaption(std::string caption) { setProperty(&FrameState::caption, std::move(caption)); }
    bool bordered() const { return state().bordered; }
    void setBordered(bool bordered) { setProperty(&FrameState::bordered, bordered); }
};

}  // namespace quillory::ui
