#include "ui/Label.h"

#include <cmath>

namespace quillory::ui {

namespace {

constexpr double twipsPerPoint = 20.0;
constexpr int twipsPerPixel = 15;
// Average character widths of a proportional sans-serif font, as a share of its size.
constexpr double averageWidth = 0.55;
constexpr double averageBoldWidth = 0.6;
constexpr double lineSpacing = 1.2;

int roundUpTo(double twips, int step) {
    return static_cast<int>(std::ceil(twips / step)) * step;
}

}  // namespace

TextExtent captionExtent(std::string_view caption, const Font& font) {
    const double em = font.size * twipsPerPoint;
    const double character = em * (font.bold ? averageBoldWidth : averageWidth);
    return {roundUpTo(character * static_cast<double>(caption.size()), 2 * twipsPerPixel),
            roundUpTo(em * lineSpacing, twipsPerPixel)};
}

void Label::setCaption(std::string caption) {
    state_.caption = std::move(caption);
    if (state_.autoSize) {
        fitCaption();
    }
}

void Label::setAutoSize(bool autoSize) {
    state_.autoSize = autoSize;
    if (autoSize) {
        fitCaption();
    }
}

void Label::fitCaption() {
    const TextExtent extent = captionExtent(state_.caption, font());
    int newLeft = left();
    if (state_.alignment == Alignment::Centre) {
        newLeft += (width() - extent.width) / 2;
    }
    move(newLeft, top(), extent.width, extent.height);
}

}  // namespace quillory::ui
