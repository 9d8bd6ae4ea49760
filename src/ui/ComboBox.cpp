#include "ui/ComboBox.h"

namespace quillory::ui {

bool ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) {
        return false;
    }
    // The same index again changes nothing, yet is an assignment: it raises Click all the same.
    setProperty(&ComboBoxState::index, index);
    if (onClick) {
        onClick();
    }
    return true;
}

std::string ComboBox::text() const {
    return state().index < 0 ? std::string{}
                             : state().items[static_cast<std::size_t>(state().index)];
}

}  // namespace quillory::ui
