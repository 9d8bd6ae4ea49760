#pragma once

#include <sched.h>

#include <array>
#include <chrono>

namespace quillory::ui {

// How long a thread that has just worked keeps looking for more before it sleeps. Work comes in
// bursts (a page's request, the click it carries, its answer, the page's next request), and on
// a virtual machine waking a thread whose processor has gone idle costs more than a click.
inline constexpr std::chrono::microseconds kLinger{400};

// One thread's looking for more work before it sleeps, earned by the thread's own traffic: a
// look that finds nothing costs the processor the whole lingering time. Each idle spell ends
// soon or late, and the thread lingers only where that paid the last time: after a spell that
// ended as the last one did, when the spell that followed it ended soon. A spell counts as soon
// up to twice the lingering time: one that did not linger is lengthened by the very wake that
// lingering spares, and would otherwise teach the thread never to linger there again. Back-to-back
// traffic keeps every thread lingering. Clicks a pause apart teach the user-interface thread to
// sleep at once, and the io thread, whose spells alternate between waiting for the click's answer
// (soon) and waiting for the next click (late), to linger for the answer and sleep after it.
// Timed by `Clock`: the steady clock (Linger below), or a clock a test moves by hand.
template <typename Clock>
class BasicLinger {
  public:
    // Asks `found` once and, when nothing is there and lingering paid after a spell like the last
    // one, again until it says yes or the lingering time has passed; returns its last answer.
    // When it says no, the caller sleeps until work comes; either way the caller calls workCame()
    // once it has work again.
    template <typename Found>
    bool lookFor(Found&& found) {
        idle_ = false;  // a spell whose end went untold teaches nothing
        if (found()) {
            return true;
        }
        idle_ = true;
        idleSince_ = Clock::now();
        if (!endedSoonAfter_[lastEndedSoon_]) {
            return false;
        }
        // The processor is given up between asks: a thread just woken is often queued on this
        // very processor, and would otherwise wait for the lingering to end before it could run.
        while (!found()) {
            if (Clock::now() >= idleSince_ + kLinger) {
                return false;
            }
            ::sched_yield();
        }
        return true;
    }

    // The thread has work again, found lingering or woken from its sleep: how soon it came.
    void workCame() {
        if (!idle_) {
            return;
        }
        idle_ = false;
        const bool soon = Clock::now() - idleSince_ <= 2 * kLinger;
        endedSoonAfter_[lastEndedSoon_] = soon;
        lastEndedSoon_ = soon;
    }

  private:
    bool idle_ = false;
    typename Clock::time_point idleSince_;
    bool lastEndedSoon_ = true;
    // Whether the spell after one that ended late [0] or soon [1] ended soon, the last time.
    std::array<bool, 2> endedSoonAfter_{true, true};
};

using Linger = BasicLinger<std::chrono::steady_clock>;

}  // namespace quillory::ui
