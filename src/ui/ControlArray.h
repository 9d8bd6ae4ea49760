#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "ui/Control.h"

namespace quillory::ui {

// A control array: a set of controls of one kind, named as one member of their form, with one
// Click procedure for all of them that receives the index of the member clicked. Members are
// numbered from 0 in the order they are added and keep their own control names; they never move, so
// a member's address holds for the life of its form.
template <typename Member>
class ControlArray {
  public:
    using ClickHandler = std::function<void(std::size_t index)>;

    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Places a new member on the form; its index is the number of members before it.
    Member& add(Form& form, std::string controlName, Placement placement = {}) {
        Member& member = members_.emplace_back(form, std::move(controlName), placement);
        member.onClick = [this, index = members_.size() - 1] {
            if (onClick) {
                onClick(index);
            }
        };
        return member;
    }

    std::size_t size() const { return members_.size(); }
    Member& operator[](std::size_t index) { return members_.at(index); }
    const Member& operator[](std::size_t index) const { return members_.at(index); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    ClickHandler onClick;

  private:
    std::deque<Member> members_;
};

}  // namespace quillory::ui
