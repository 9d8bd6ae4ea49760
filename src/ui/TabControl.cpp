#include "ui/TabControl.h"

#include "ui/Form.h"

namespace quillory::ui {

bool TabControl::setCurrentTab(int tab) {
    if (tab < 0 || tab >= kTabCount) {
        return false;
    }
    if (!setProperty(&TabControlState::current, tab)) {
        return true;
    }
    form().markEveryControlChanged();
    form().eraseHiddenDrawings();
    return true;
}

}  // namespace quillory::ui
