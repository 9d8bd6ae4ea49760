#pragma once

#include <sched.h>

#include <chrono>

namespace quillory::ui {

// How long a thread that has just worked keeps looking for more before it sleeps. Work comes in
// bursts (a page's request, the click it carries, its answer, the page's next request), and on
// a virtual machine waking a thread whose processor has gone idle costs more than a click.
inline constexpr std::chrono::microseconds kLinger{400};

// Asks `found` until it says yes or the lingering time has passed; returns its last answer. It
// gives its processor up between asks: a thread it has just woken is often queued on that very
// processor, and would otherwise wait for the lingering to end before it could run.
template <typename Found>
bool lingerFor(Found&& found) {
    const auto until = std::chrono::steady_clock::now() + kLinger;
    while (!found()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        ::sched_yield();
    }
    return true;
}

}  // namespace quillory::ui
