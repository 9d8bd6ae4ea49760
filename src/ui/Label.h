#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct LabelState {
    std::string caption;
    Alignment alignment = Alignment::Left;
    bool transparent = false;
    bool autoSize = false;
};

class Label : public StatefulControl<LabelState> {
  public:
    Label(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::Label, placement) {}

    const std::string& caption() const { return state().caption; }
    void setCaption(std::string caption);
    Alignment alignment() const { return state().alignment; }
    void setAlignment(Alignment alignment) { setProperty(&LabelState::alignment, alignment); }
    // A transparent label shows what lies under it instead of its back colour.
    bool transparent() const { return state().transparent; }
    void setTransparent(bool transparent) { setProperty(&LabelState::transparent, transparent); }
    // A label that sizes itself to its caption: one line high and as wide as its text, measured
    // with the font it has when the caption is set. A centred label keeps its centre where it is;
    // any other keeps its left edge.
    bool autoSize() const { return state().autoSize; }
    void setAutoSize(bool autoSize);

    std::function<void()> onClick;
    void userClick() override {
        if (onClick) {
            onClick();
        }
    }

  private:
    void fitCaption();
};

// The room a caption takes in a font, in twips. The window layer knows no screen, so this is a
// steady estimate from the font's size (an average character width and a line height), whole
// pixels, and the width an even number of them so that a centred label moves by whole twips. A
// front end draws the text at its true width.
struct TextExtent {
    int width = 0;
    int height = 0;
};
TextExtent captionExtent(std::string_view caption, const Font& font);

}  // namespace quillory::ui
