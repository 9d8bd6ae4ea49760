#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Control.h"

namespace quillory::ui {

class Application;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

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
    void setCaption(std::string caption) { state_.caption = std::move(caption); }
    // The screen place of the window and the size of its client area, in twips.
    int left() const { return state_.left; }
    int top() const { return state_.top; }
    int width() const { return state_.width; }
    int height() const { return state_.height; }
    void move(int left, int top, int width, int height);
    BorderStyle borderStyle() const { return state_.border; }
    void setBorderStyle(BorderStyle border) { state_.border = border; }
    bool hasCloseBox() const { return state_.border != BorderStyle::None && state_.closeBox; }
    void setCloseBox(bool closeBox) { state_.closeBox = closeBox; }
    bool centred() const { return state_.centred; }
    void setCentred(bool centred) { state_.centred = centred; }
    Colour backColour() const { return state_.backColour; }
    void setBackColour(Colour colour) { state_.backColour = colour; }
    // A picture under the controls: a file of the "html" folder, by its name there.
    const std::string& picture() const { return state_.picture; }
    void setPicture(std::string picture) { state_.picture = std::move(picture); }
    // The window's icon: a file of the "html" folder, by its name there; empty for none.
    const std::string& icon() const { return state_.icon; }
    void setIcon(std::string icon) { state_.icon = std::move(icon); }

    bool loaded() const { return loaded_; }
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
        bool centred = false;
        Colour backColour = buttonFace;
        std::string picture;
        std::string icon;
    };

    void restoreDesign();

    Application& app_;
    std::string name_;
    State state_;
    State design_;
    bool loaded_ = false;
    bool visible_ = false;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;

    friend class Control;
    friend class Application;
};

}  // namespace quillory::ui
