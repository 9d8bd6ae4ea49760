#pragma once

#include <chrono>

namespace quillory::ui {

// How long a thread that has just worked keeps looking for more before it sleeps. Work comes in
// bursts (a page's request, the click it carries, its answer, the page's next request), and on
// a virtual machine waking a thread whose processor has gone idle costs more than a click.
inline constexpr std::chrono::microseconds kLinger{400};

// Asks `found` until it says yes or the lingering time has passed; returns its last answer.
template <typename Found>
bool lingerFor(Found&& found) {
    const auto until = std::chrono::steady_clock::now() + kLinger;
    while (!found()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();  // lets the other hardware thread of the core run meanwhile
#endif
    }
    return true;
}

}  // namespace quillory::ui
