#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "ui/Colour.h"
#include "ui/Twips.h"

namespace quillory::ui {

// The dots drawn on a picture box since its last repaint, held in no more room than the box's
// own area asks for however long the pen moves: a dot drawn on the pixel of an earlier one in the
// same pen takes its place, and a dot wholly outside the box, which nobody can see, is not kept.
// Each kept dot carries a serial number, so that a screen can ask only for those drawn since it
// last looked.
class Drawing {
  public:
    struct Dot {
        float x;  // twips from the box's corner
        float y;
        int width;  // pixels
        Colour colour;
    };

    // Draws on a box of this size in twips.
    void add(const Dot& dot, int boxWidth, int boxHeight);
    void clear();

    bool empty() const { return order_.empty(); }
    std::size_t size() const { return order_.size(); }
    // The dots, the earliest drawn first.
    std::vector<Dot> dots() const;
    // The serial number of the latest dot kept; 0 before any.
    std::uint64_t lastSerial() const { return serial_; }
    // The dots kept since `serial`, the earliest drawn first.
    std::vector<Dot> dotsSince(std::uint64_t serial) const;

  private:
    struct Kept {
        Dot dot;
        std::uint64_t serial;
    };
    using Place = std::tuple<int, int, int, Colour>;  // pixel column, row, and the pen

    std::list<Kept> order_;
    std::map<Place, std::list<Kept>::iterator> places_;
    std::uint64_t serial_ = 0;
};

}  // namespace quillory::ui
