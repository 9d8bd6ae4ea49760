#pragma once

#include <cstddef>
#include <list>
#include <optional>

namespace quillory::web {

class HttpConnection;

// The connections a server holds, and among them, oldest first, those that have not yet shown
// the key. At its capacity room is made by closing the one that has waited longest without the
// key, so peers that never show it cannot crowd out the user's page. Used on the io thread only.
class ConnectionRoster {
  public:
    explicit ConnectionRoster(std::size_t capacity = 0) : capacity_(capacity) {}
    void setCapacity(std::size_t capacity) { capacity_ = capacity; }
    std::size_t capacity() const { return capacity_; }
    std::size_t held() const { return held_; }

    // Whether one more connection may be held, once room has been made for it.
    bool makeRoom();

    // A connection's place on the roster, from its acceptance until it closes.
    class Place {
      public:
        Place(ConnectionRoster& roster, HttpConnection& connection);
        ~Place() { leave(); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        // From now on the connection is never closed to make room.
        void keyShown();
        // Its descriptor is gone: it no longer counts.
        void leave();

      private:
        ConnectionRoster& roster_;
        bool held_ = true;
        std::optional<std::list<HttpConnection*>::iterator> waiting_;
    };

  private:
    std::size_t capacity_;
    std::size_t held_ = 0;
    std::list<HttpConnection*> waitingForKey_;
};

}  // namespace quillory::web
