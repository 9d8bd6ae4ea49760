#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ui/Linger.h"

namespace quillory::testing {
namespace {

using std::chrono::microseconds;

// A clock that moves only when the test moves it.
struct HandClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<HandClock>;
    static constexpr bool is_steady = true;
    static time_point now() { return current; }
    static inline time_point current{};
};

constexpr microseconds kAsk{50};  // what each ask after the first costs while lingering
constexpr microseconds kPause{1'000'000};

// One idle spell whose work comes `after` it began: asked for, waited for and told. Whether the
// thread lingered for it, that is asked more than once.
bool lingeredFor(ui::BasicLinger<HandClock>& linger, microseconds after) {
    const auto began = HandClock::now();
    int asks = 0;
    const bool found = linger.lookFor([&] {
        if (++asks > 1) {
            HandClock::current += kAsk;
        }
        return HandClock::now() >= began + after;
    });
    if (!found) {
        HandClock::current = std::max(HandClock::now(), began + after);  // slept until it came
    }
    linger.workCame();
    return asks > 1;
}

// Each case is a run of idle spells, each given by how long its work took to come, and whether
// the thread lingered in each.
TEST(Linger, LingersOnlyWhereLingeringPaidAfterASpellLikeTheLast) {
    struct Case {
        const char* what;
        std::vector<microseconds> spells;
        std::vector<bool> lingered;
    };
    const microseconds soon{100};
    const std::vector<Case> cases = {
        {"back-to-back work", {soon, soon, soon, soon}, {true, true, true, true}},
        {"clicks a pause apart", {kPause, kPause, kPause, kPause}, {true, true, false, false}},
        {"an answer, then the next click",
         {soon, kPause, soon, kPause, soon, kPause},
         {true, true, true, false, true, false}},
        {"traffic again after a pause",
         {kPause, kPause, soon, soon, soon, soon},
         {true, true, false, false, true, true}},
        // Lengthened by the wake lingering would have spared: it still counts as soon.
        {"work just after the lingering time",
         {kPause, kPause, microseconds{600}, kPause, soon},
         {true, true, false, false, true}},
        {"work well after the lingering time",
         {kPause, kPause, microseconds{900}, kPause, soon},
         {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        ui::BasicLinger<HandClock> linger;
        std::vector<bool> lingered;
        for (const microseconds after : c.spells) {
            lingered.push_back(lingeredFor(linger, after));
        }
        EXPECT_EQ(lingered, c.lingered) << c.what;
    }
}

}  // namespace
}  // namespace quillory::testing
