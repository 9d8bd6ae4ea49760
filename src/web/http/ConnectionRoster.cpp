/*
 * Counts the connections held and lists, oldest first, those not yet past the key check; a Place
 * joins both on construction, and keyShown and leave each undo their part only once.
 */
#include "web/http/ConnectionRoster.h"

#include "web/http/HttpConnection.h"

namespace quillory::web {

bool ConnectionRoster::makeRoom() {
    // Each close calls leave on that connection's Place, which lowers held_ and drops it from the
    // list, so the loop always moves on.
    while (held_ >= capacity_ && !waitingForKey_.empty()) {
        // Closing it takes it off the roster.
        waitingForKey_.front()->close();
    }
    return held_ < capacity_;
}

ConnectionRoster::Place::Place(ConnectionRoster& roster, HttpConnection& connection)
    : roster_(roster),
      waiting_(roster.waitingForKey_.insert(roster.waitingForKey_.end(), &connection)) {
    ++roster_.held_;
}

void ConnectionRoster::Place::keyShown() {
    if (waiting_) {
        roster_.waitingForKey_.erase(*waiting_);
        waiting_.reset();
    }
}

void ConnectionRoster::Place::leave() {
    keyShown();
    if (held_) {
        held_ = false;
        --roster_.held_;
    }
}

}  // namespace quillory::web
