/*
 * Tracks, for each picture box, the page whose pressed button it is following. Each mouse event
 * becomes calls on the box, with a release inserted first wherever a hold ends without one.
 */
#include "web/screen/PenHolds.h"

namespace quillory::web {

using Type = UserEvent::Type;

void PenHolds::release(ui::PictureBox& box, const Hold& hold, const UserEvent& at) {
    box.userMouseUp(hold.button, at.shift, at.x, at.y);
}

bool PenHolds::apply(ui::PictureBox& box, const UserEvent& event) {
    const auto held = holds_.find(&box);
    const bool byAnother = held != holds_.end() && held->second.page != event.page;
    switch (event.type) {
        case Type::MouseDown:
            if (byAnother) {
                // The holder's stroke is closed with the holder's own button, at the position and
                // shift state of the new press.
                release(box, held->second, event);
            }
            holds_[&box] = {event.page, event.button};
            box.userMouseDown(event.button, event.shift, event.x, event.y);
            return true;
        case Type::MouseMove:
            if (byAnother) {
                return false;
            }
            if (held != holds_.end() && event.button == 0) {
                // The hold is copied before the erase, because erasing invalidates the iterator;
                // the box then sees a release before this move.
                const Hold lost = held->second;
                holds_.erase(held);
                release(box, lost, event);
            }
            box.userMouseMove(event.button, event.shift, event.x, event.y);
            return true;
        case Type::MouseUp:
            if (byAnother) {
                return false;
            }
            if (held != holds_.end()) {
                holds_.erase(held);
            }
            box.userMouseUp(event.button, event.shift, event.x, event.y);
            return true;
        default:
            return false;
    }
}

}  // namespace quillory::web
