#pragma once

#include <optional>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A drawn figure filling its place: its border in the fore colour, its inside in the fill colour
// or, without one, transparent.
class Shape : public Control {
  public:
    enum class Figure { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    Shape(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::Shape, placement) {}

    Figure figure() const { return figure_; }
    void setFigure(Figure figure) { figure_ = figure; }
    std::optional<Colour> fillColour() const { return fillColour_; }
    void setFillColour(Colour colour) { fillColour_ = colour; }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int pixels) { borderWidth_ = pixels; }

  private:
    Figure figure_ = Figure::Rectangle;
    std::optional<Colour> fillColour_;
    int borderWidth_ = 1;
};

}  // namespace quillory::ui
