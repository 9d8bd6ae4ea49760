#pragma once

#include <functional>
#include <thread>

namespace quillory::web {

// Turns Ctrl-C (SIGINT) into work on a thread of its own, away from the signal handler, which
// may do nothing but wake it. The first Ctrl-C runs `onInterrupt`; the handler then steps aside,
// so a second Ctrl-C ends the process as usual. One watch at a time per process.
class InterruptWatch {
  public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

  private:
    void watch();

    std::function<void()> onInterrupt_;
    int wakeRead_ = -1;
    std::thread watcher_;
};

}  // namespace quillory::web
