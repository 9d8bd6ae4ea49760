#pragma once

#include <array>
#include <string>

#include "ui/StatefulControl.h"

namespace quillory::ui {

inline constexpr int kTabCount = 4;

struct TabControlState {
    std::array<std::string, kTabCount> captions;
    int current = 0;
};

// A tab control of four tabs; the controls placed on a tab are seen only while it is in front.
class TabControl : public StatefulControl<TabControlState> {
  public:
    TabControl(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::TabControl, placement) {}

    const std::string& tabCaption(int tab) const {
        return state().captions.at(static_cast<std::size_t>(tab));
    }
    void setTabCaption(int tab, std::string caption) {
        if (tabCaption(tab) != caption) {
            changeState().captions.at(static_cast<std::size_t>(tab)) = std::move(caption);
        }
    }
    int currentTab() const { return state().current; }
    // Brings a tab to the front; tabs outside the control are refused.
    bool setCurrentTab(int tab);
    void userSelectTab(int tab) { setCurrentTab(tab); }
    bool showsPage(int page) const override { return page == state().current; }
};

}  // namespace quillory::ui
