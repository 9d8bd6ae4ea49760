#pragma once

#include <array>
#include <string>

#include "ui/Control.h"

namespace quillory::ui {

// A tab control of four tabs; the controls placed on a tab are seen only while it is in front.
class TabControl : public Control {
  public:
    static constexpr int tabCount = 4;

    TabControl(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::TabControl, placement) {}

    const std::string& tabCaption(int tab) const {
        return state_.captions.at(static_cast<std::size_t>(tab));
    }
    void setTabCaption(int tab, std::string caption) {
        state_.captions.at(static_cast<std::size_t>(tab)) = std::move(caption);
    }
    int currentTab() const { return state_.current; }
    // Brings a tab to the front; tabs outside the control are refused.
    bool setCurrentTab(int tab);
    void userSelectTab(int tab) { setCurrentTab(tab); }

    void saveDesign() override {
        Control::saveDesign();
        design_ = state_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        state_ = design_;
    }

  private:
    struct State {
        std::array<std::string, tabCount> captions;
        int current = 0;
    };
    State state_;
    State design_;
};

}  // namespace quillory::ui
