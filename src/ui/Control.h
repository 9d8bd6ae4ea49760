#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "ui/Colour.h"

namespace quillory::ui {

class Control;
class Form;

enum class ControlKind {
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    TextBox,
    Frame,
    Image,
    Line,
    Shape,
    TabControl,
    WebBrowser,
    PictureBox,
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Centre };

// Where a control sits: directly on its form, inside a container control (frame, picture box),
// or on one tab of a tab control.
struct Placement {
    Control* container = nullptr;
    int tab = -1;
};

// What every control has: a place in twips, visibility, enabled state, font and colours. Each
// kind of control keeps its own state beside this, and every control remembers the state it was
// designed with, which it returns to when its form is unloaded.
class Control {
  public:
    Control(Form& form, std::string name, ControlKind kind, Placement placement);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Control* container() const { return placement_.container; }
    int tab() const { return placement_.tab; }

    int left() const { return base_.left; }
    int top() const { return base_.top; }
    int width() const { return base_.width; }
    int height() const { return base_.height; }
    void move(int left, int top, int width, int height);
    void move(int left, int top);

    bool visible() const { return base_.visible; }
    void setVisible(bool visible);
    bool enabled() const { return base_.enabled; }
    void setEnabled(bool enabled);
    // Visible or enabled as the user meets it: a control inside a hidden or disabled container,
    // on a tab that is not in front, or on a hidden form, is hidden or disabled as well.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    const Font& font() const { return base_.font; }
    void setFont(Font font) { setBase(&BaseState::font, std::move(font)); }
    std::optional<Colour> foreColour() const { return base_.foreColour; }
    void setForeColour(Colour colour) { setBase(&BaseState::foreColour, colour); }
    std::optional<Colour> backColour() const { return base_.backColour; }
    void setBackColour(Colour colour) { setBase(&BaseState::backColour, colour); }

    // When the properties above (place, visibility, enabled state, font, colours) last changed,
    // on the application's change clock. What the control shows of them also follows its
    // containers, its window and the focus, which move the control's mark but not this.
    std::uint64_t commonRevision() const { return commonRevision_; }

    // Moves the focus here when the control can take it; returns whether it did.
    bool setFocus();
    bool hasFocus() const;
    bool canTakeFocus() const {
        return takesFocus() && effectivelyVisible() && effectivelyEnabled();
    }

    // Redraws the control at once. The layer draws nothing itself: a front end shows the state as
    // it is whenever it draws, so in memory most kinds have nothing to do; a browser view reloads.
    virtual void refresh() {}

    // A click by the user. Callers check that the control is effectively visible and enabled.
    virtual void userClick() {}

    // The window system redraws the control from its properties alone, so whatever was drawn on
    // it without being kept is lost: on a repaint of its window, and when it leaves the user's
    // sight.
    virtual void loseDrawing() {}
    // Whether the controls placed on page `page` of this container are in front; a container
    // without pages shows all it holds.
    virtual bool showsPage(int page) const {
        (void)page;
        return true;
    }

    // The design state: remembered once the form is built, restored when the form is unloaded.
    virtual void saveDesign() { baseDesign_ = base_; }
    virtual void restoreDesign();

  protected:
    virtual bool takesFocus() const { return false; }
    virtual void gotFocus() {}
    // Every change of what the control shows passes through here, so that it is marked.
    void markChanged();

  private:
    struct BaseState {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool visible = true;
        bool enabled = true;
        Font font;
        std::optional<Colour> foreColour;
        std::optional<Colour> backColour;
        bool operator==(const BaseState&) const = default;
    };

    template <typename Value>
    using BaseProperty = Value BaseState::*;
    // A value the property already holds changes nothing and marks nothing.
    template <typename Value>
    void setBase(BaseProperty<Value> property, std::type_identity_t<Value> value) {
        if (base_.*property == value) {
            return;
        }
        base_.*property = std::move(value);
        markCommonChanged();
    }
    // A change of visibility or enabled state reaches the controls inside this one as well.
    void markCommonChanged(bool reachesInside = false);

    Form& form_;
    std::string name_;
    ControlKind kind_;
    Placement placement_;
    BaseState base_;
    BaseState baseDesign_;
    bool holdsControls_ = false;
    std::size_t index_;  // in the form's controls, where the form keeps its revision
    std::uint64_t commonRevision_ = 0;

    friend class Form;
};

}  // namespace quillory::ui
