#pragma once

#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct LineEnds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const LineEnds&) const = default;
};

struct LineState {
    LineEnds ends;
    int borderWidth = 1;  // pixels
};

// A straight line between two points, in twips from its container's corner.
class Line : public StatefulControl<LineState> {
  public:
    Line(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Line, placement) {}

    using Ends = LineEnds;
    const Ends& ends() const { return state().ends; }
    void setEnds(Ends ends) { setProperty(&LineState::ends, ends); }
    int borderWidth() const { return state().borderWidth; }  // pixels
    void setBorderWidth(int pixels) { setProperty(&LineState::borderWidth, pixels); }
};

}  // namespace quillory::ui
