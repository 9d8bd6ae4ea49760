#include "ui/ComboBox.h"

namespace quillory::ui {

bool ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) {
        return false;
    }
    state_.index = index;
    if (onClick) {
        onClick();
    }
    return true;
}

std::string ComboBox::text() const {
    return state_.index < 0 ? std::string{} : state_.items[static_cast<std::size_t>(state_.index)];
}

}  // namespace quillory::ui
