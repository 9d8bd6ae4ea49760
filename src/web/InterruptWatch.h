#pragma once

#include <functional>
#include <thread>

namespace quillory::web {

// Turns the signals that ask a program to end, Ctrl-C (SIGINT), SIGTERM (kill, service managers,
// container stops) and SIGHUP (the terminal closed), into work on a thread of its own, away from
// the signal handler, which may do nothing but wake it. The first such signal runs
// `onInterrupt`; the handler then steps aside for all of them, so a second one ends the process
// as usual. Hang-ups stay ignored in a process started ignoring them (nohup). One watch at a
// time per process.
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
