#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ui/PictureBox.h"
#include "web/screen/UserEvents.h"

namespace quillory::web {

// Which browser page holds the pen on each picture box: the one that pressed a button there and
// has not let go. A page can go away with its button down and never send the release, and other
// pages show the same box, so the front end keeps the hold itself:
//  - a move with no button held, from the page that holds the pen, lets the pen go first (a
//    release at that point), as the window system would have seen the button come up;
//  - another page's moves and releases neither continue nor end a stroke in progress: they are
//    refused;
//  - another page's press takes the pen over: the holder's stroke is released first.
// Lives on the user-interface thread.
class PenHolds {
  public:
    // Carries out a mouse event on `box`, with any release it calls for first; false when the
    // event is refused.
    bool apply(ui::PictureBox& box, const UserEvent& event);

  private:
    struct Hold {
        std::string page;
        std::int16_t button = 0;
    };
    static void release(ui::PictureBox& box, const Hold& hold, const UserEvent& at);

    std::map<const ui::PictureBox*, Hold> holds_;
};

}  // namespace quillory::web
