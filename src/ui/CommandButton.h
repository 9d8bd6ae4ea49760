#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

class CommandButton : public Control {
  public:
    CommandButton(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::CommandButton, placement) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    std::function<void()> onClick;
    void userClick() override {
        setFocus();
        if (onClick) {
            onClick();
        }
    }

    void saveDesign() override {
        Control::saveDesign();
        designCaption_ = caption_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        caption_ = designCaption_;
    }

  protected:
    bool takesFocus() const override { return true; }

  private:
    std::string caption_;
    std::string designCaption_;
};

}  // namespace quillory::ui
