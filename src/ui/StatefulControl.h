#pragma once

#include <type_traits>

#include "ui/Control.h"

namespace quillory::ui {

// A control kind whose own properties live in one State: the design state is a copy of it, taken
// once the form is built and put back when the form is unloaded.
template <typename State>
class StatefulControl : public Control {
  public:
    using Control::Control;

    void saveDesign() override {
        Control::saveDesign();
        design_ = state_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        state_ = design_;
    }

  protected:
    const State& state() const { return state_; }
    // The state for a change, which marks the control changed.
    State& changeState() {
        markChanged();
        return state_;
    }
    template <typename Value>
    using Property = Value State::*;
    // Sets one property of the state; a value it already holds changes nothing and marks
    // nothing. Returns whether it changed.
    template <typename Value>
    bool setProperty(Property<Value> property, std::type_identity_t<Value> value) {
        if (state_.*property == value) {
            return false;
        }
        changeState().*property = std::move(value);
        return true;
    }

  private:
    State state_;
    State design_;
};

}  // namespace quillory::ui
