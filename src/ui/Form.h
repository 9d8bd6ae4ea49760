#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/Control.h"

namespace quillory::ui {

class Application;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };
enum class WindowState { Normal, Minimized, Maximized };

// A window. Subclasses hold their controls as members, set their design state in their
// constructor, and override the event procedures they have. A form exists once for the whole run;
// loading and unloading it start and end its life on screen.
class Form {
  public:
    Form(Application& app, std::string name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Application& app() const { return app_; }

    const std::string& caption() const { return state_.caption; }
    void setCaption(std::string caption) { setProperty(&State::caption, std::move(caption)); }
    // The screen place of the window and the size of its client area, in twips.
    int left() const { return state_.left; }
    int top() const { return state_.top; }
    int width() const { return state_.width; }
    int height() const { return state_.height; }
    void move(int left, int top, int width, int height);
    BorderStyle borderStyle() const { return state_.border; }
    void setBorderStyle(BorderStyle border) { setProperty(&State::border, border); }
    bool hasCloseBox() const { return state_.border != BorderStyle::None && state_.closeBox; }
    void setCloseBox(bool closeBox) { setProperty(&State::closeBox, closeBox); }
    // The title bar's minimise and maximise boxes; a window without a border has neither.
    bool hasMinimizeBox() const { return state_.border != BorderStyle::None && state_.minButton; }
    void setMinButton(bool minButton) { setProperty(&State::minButton, minButton); }
    bool hasMaximizeBox() const { return state_.border != BorderStyle::None && state_.maxButton; }
    void setMaxButton(bool maxButton) { setProperty(&State::maxButton, maxButton); }
    WindowState windowState() const { return state_.windowState; }

    // What the user does to the window's frame; each returns whether the window allows it.
    // Resizing drags a sizable window's edge to a new client size in twips; maximising fills the
    // screen's space of the given client size; restoring returns a minimised window to the state
    // it had and a maximised one to the size it had. Nothing moves or resizes the controls.
    // Moving drags the window by its title bar to a new place in twips, where it stays, no longer
    // centred, until the program moves it or loads it anew; a maximised or borderless window does
    // not move.
    bool userMove(int left, int top);
    bool userResize(int width, int height);
    bool userMinimize();
    bool userMaximize(int width, int height);
    bool userRestore();

    bool centred() const { return state_.centred; }
    void setCentred(bool centred) { setProperty(&State::centred, centred); }
    Colour backColour() const { return state_.backColour; }
    void setBackColour(Colour colour) { setProperty(&State::backColour, colour); }
    // A picture under the controls: a file of the "html" folder, by its name there.
    const std::string& picture() const { return state_.picture; }
    void setPicture(std::string picture) { setProperty(&State::picture, std::move(picture)); }
    // The window's icon: a file of the "html" folder, by its name there; empty for none.
    const std::string& icon() const { return state_.icon; }
    void setIcon(std::string icon) { setProperty(&State::icon, std::move(icon)); }

    bool loaded() const { return loaded_; }
    // How many times the window has been loaded: a screen tells by it a window loaded anew, which
    // starts again where the program places it, from one hidden and shown again.
    int loads() const { return loads_; }
    bool visible() const { return loaded_ && visible_; }

    // Runs the form's load procedure to its end; loading a loaded form does nothing.
    void load();
    // Loads the form if needed, makes it visible and asks for its activation, which the message
    // loop delivers after the running procedure has returned.
    void show();
    void hide();
    // Makes the visible form the active window, raised to the top; its activation is delivered
    // after the running procedure has returned.
    void activate();
    // Runs the unload procedure (which may cancel), then takes the form off screen and returns
    // every control to its design state. Unloading an unloaded form does nothing.
    void unload();
    // The close box: the same as unloading.
    void userClose() { unload(); }
    // Redraws the window at once; drawings on its picture boxes are erased.
    void repaint();

    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(std::string_view name) const;
    Control* focused() const { return focused_; }

    // Erases the drawings of picture boxes the user can no longer see; the window system redraws
    // them blank when they come back.
    void eraseHiddenDrawings();

    // When anything a screen shows of the window last changed, on the application's change
    // clock: its own properties, any control, or what every control shows at once (the window
    // shown or hidden, a container's visibility, a tab brought to the front).
    std::uint64_t revision() const { return revision_; }
    std::uint64_t windowRevision() const { return windowRevision_; }
    std::uint64_t everyControlRevision() const { return everyControlRevision_; }
    // When each control last changed anything a screen shows of it, in the order of controls():
    // a screen finds what changed here without touching the controls that did not.
    const std::vector<std::uint64_t>& controlRevisions() const { return controlRevisions_; }
    void markEveryControlChanged();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    // The form's design is complete: remember it so that an unload can return to it. Called by
    // the application once the form is built.
    void saveDesign();

  private:
    struct State {
        std::string caption;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        BorderStyle border = BorderStyle::Sizable;
        bool closeBox = true;
        bool minButton = false;
        bool maxButton = false;
        WindowState windowState = WindowState::Normal;
        WindowState stateBeforeMinimize = WindowState::Normal;
        int normalWidth = 0;  // the size a maximised window returns to
        int normalHeight = 0;
        bool centred = false;
        Colour backColour = kButtonFace;
        std::string picture;
        std::string icon;
    };

    void restoreDesign();
    // The window's own properties for a change, which marks the window changed.
    State& changeWindow();
    template <typename Value>
    using Property = Value State::*;
    // A value the property already holds changes nothing and marks nothing.
    template <typename Value>
    void setProperty(Property<Value> property, std::type_identity_t<Value> value) {
        if (state_.*property != value) {
            changeWindow().*property = std::move(value);
        }
    }

    Application& app_;
    std::string name_;
    State state_;
    State design_;
    bool loaded_ = false;
    int loads_ = 0;
    bool visible_ = false;
    std::vector<Control*> controls_;
    std::vector<std::uint64_t> controlRevisions_;  // by Control::index_, as long as controls_
    Control* focused_ = nullptr;
    std::uint64_t revision_ = 0;
    std::uint64_t windowRevision_ = 0;
    std::uint64_t everyControlRevision_ = 0;

    friend class Control;
    friend class Application;
};

}  // namespace quillory::ui
