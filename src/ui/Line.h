#pragma once

#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct LineEnds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A straight line between two points, in twips from its container's corner.
class Line : public StatefulControl<LineEnds> {
  public:
    Line(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Line, placement) {}

    using Ends = LineEnds;
    const Ends& ends() const { return state_; }
    void setEnds(Ends ends) { state_ = ends; }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int pixels) { borderWidth_ = pixels; }

  private:
    int borderWidth_ = 1;
};

}  // namespace quillory::ui
