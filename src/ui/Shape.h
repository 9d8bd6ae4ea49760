#pragma once

#include <optional>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

enum class ShapeFigure { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

struct ShapeState {
    ShapeFigure figure = ShapeFigure::Rectangle;
    std::optional<Colour> fillColour;
    int borderWidth = 1;  // pixels
};

// A drawn figure filling its place: its border in the fore colour, its inside in the fill colour
// or, without one, transparent.
class Shape : public StatefulControl<ShapeState> {
  public:
    using Figure = ShapeFigure;

    Shape(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Shape, placement) {}

    Figure figure() const { return state().figure; }
    void setFigure(Figure figure) { setProperty(&ShapeState::figure, figure); }
    std::optional<Colour> fillColour() const { return state().fillColour; }
    void setFillColour(Colour colour) { setProperty(&ShapeState::fillColour, colour); }
    int borderWidth() const { return state().borderWidth; }  // pixels
    void setBorderWidth(int pixels) { setProperty(&ShapeState::borderWidth, pixels); }
};

}  // namespace quillory::ui
