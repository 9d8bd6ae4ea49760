#pragma once

#include <functional>
#include <thread>

namespace quillory::web {

// Turns the signals that ask a program to end, Ctrl-C (SIGINT), SIGTERM (kill, service managers,
// container stops) and SIGHUP (the terminal closed), into work on a thread of its own, away from
// the signal handler, which may do nothing but wake it. The first such signal runs
// `onInterrupt`, which starts the shut-down. While it runs, further signals are absorbed, as
// service managers send several at once, save the user's repeated Ctrl-C, which ends the process
// at once as Ctrl-C ends any program. Once finished() has been called, any of them ends the
// process at once with the exit code given there, for as long as the process lives. Hang-ups and
// Ctrl-C stay ignored in a process started ignoring them (nohup, a script's background job);
// SIGTERM is always heard, even by a process started with the signals blocked: the signals it
// watches are unblocked on the thread that starts it. One watch at a time per process.
class InterruptWatch {
  public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // The shut-down is done and the process only waits to end with `exitCode`.
    void finished(int exitCode);

  private:
    void watch();

    std::function<void()> onInterrupt_;
    int wakeRead_ = -1;
    std::thread watcher_;
};

}  // namespace quillory::web
