#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/StatefulControl.h"

namespace quillory::ui {

struct ComboBoxState {
    std::vector<std::string> items;
    int index = -1;
};

// A drop-down list the user can only choose from. Setting the index, from code or by the user,
// raises Click inside the assignment; the list never raises its own Change.
class ComboBox : public StatefulControl<ComboBoxState> {
  public:
    ComboBox(Form& form, std::string name, Placement placement = {})
        : StatefulControl(form, std::move(name), ControlKind::ComboBox, placement) {}

    void addItem(std::string item) { changeState().items.push_back(std::move(item)); }
    void clear() { changeState() = ComboBoxState{}; }
    const std::vector<std::string>& items() const { return state().items; }
    int listCount() const { return static_cast<int>(state().items.size()); }
    // -1 when nothing is chosen.
    int listIndex() const { return state().index; }
    // Indexes outside the list are refused: the choice stays as it was.
    bool setListIndex(int index);
    // The chosen item's text, empty when nothing is chosen.
    std::string text() const;

    std::function<void()> onClick;
    void userChoose(int index) {
        setFocus();
        setListIndex(index);
    }

  protected:
    bool takesFocus() const override { return true; }
};

}  // namespace quillory::ui
