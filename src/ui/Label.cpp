#include "ui/Label.h"

#include <cmath>

#include "ui/Twips.h"

namespace quillory::ui {

namespace {

constexpr double kTwipsPerPoint = 20.0;
// Average character widths of a proportional sans-serif font, as a share of its size.
constexpr double kAverageWidth = 0.55;
constexpr double kAverageBoldWidth = 0.6;
constexpr double kLineSpacing = 1.2;

int roundUpTo(double twips, int step) {
    return static_cast<int>(std::ceil(twips / step)) * step;
}

}  // namespace

TextExtent captionExtent(std::string_view caption, const Font& font) {
    const double em = font.size * kTwipsPerPoint;
    const double character = em * (font.bold ? kAverageBoldWidth : kAverageWidth);
    return {roundUpTo(character * static_cast<double>(caption.size()), 2 * kTwipsPerPixel),
            roundUpTo(em * kLineSpacing, kTwipsPerPixel)};
}

void Label::setCaption(std::string caption) {
    setProperty(&LabelState::caption, std::move(caption));
    if (state().autoSize) {
        fitCaption();
    }
}

void Label::setAutoSize(bool autoSize) {
    setProperty(&LabelState::autoSize, autoSize);
    if (autoSize) {
        fitCaption();
    }
}

void Label::fitCaption() {
    const TextExtent extent = captionExtent(state().caption, font());
    int newLeft = left();
    if (state().alignment == Alignment::Centre) {
        newLeft += (width() - extent.width) / 2;
    }
    move(newLeft, top(), extent.width, extent.height);
}

}  // namespace quillory::ui
