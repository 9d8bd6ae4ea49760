#pragma once

#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A straight line between two points, in twips from its container's corner.
class Line : public Control {
  public:
    Line(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::Line, placement) {}

    struct Ends {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
    };
    const Ends& ends() const { return ends_; }
    void setEnds(Ends ends) { ends_ = ends; }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int pixels) { borderWidth_ = pixels; }

    void saveDesign() override {
        Control::saveDesign();
        designEnds_ = ends_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        ends_ = designEnds_;
    }

  private:
    Ends ends_;
    Ends designEnds_;
    int borderWidth_ = 1;
};

}  // namespace quillory::ui
