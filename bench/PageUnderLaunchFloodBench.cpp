// The person's own page GETs, on the keep-alive connection their browser holds, while another
// account GETs the used launch address without pause from 0, 1 and 2 processes (uid 65534), each
// GET on a connection of its own, and kConnectionsBeside other loopback connections are held on
// the machine: every such GET has the server's thread ask the kernel who sent it. Counters: the
// median and 99th percentile of the page's round trips; with a flood, the quiet median measured
// just before it (the floor, "floor_us"), the goal for the median ("goal_us", three times the
// floor and 0.5 ms) and the flood's GETs per second. A flood needs root; without it the case is
// skipped.
//
// The page's GETs come at moments of chance, as a person's clicks do, each after a pause of
// random length (PersonsPace), not the instant the last answer is in. A GET sent at that instant
// starts just after the flood's GET that held up the last one, in the short gap before the
// flood's next: only about one in four then waits behind one, and the median shows nothing
// however slow each of the flood's GETs is. A GET at a moment of chance waits about as often as
// the server's thread is busy with the flood, so the median shows the slowdown, and it still
// passes over the few slow round trips that any busy machine adds, which the mean would not. The
// quiet GETs are paced alike, so that the goal compares like with like.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "BrowserConnection.h"
#include "LaunchingFrontEnd.h"
#include "LoopbackCrowd.h"
#include "OtherAccount.h"
#include "OtherAccountFlood.h"
#include "PlainGet.h"
#include "RoundTrips.h"

namespace {

using namespace quillory;
using Clock = std::chrono::steady_clock;

constexpr int kQuietGets = 2000;

// The pauses before the page's GETs: exponentially distributed, so that when the next GET comes
// owes nothing to what came before, and half a millisecond on average: longer than the gap between
// two of the flood's GETs, so that a GET may land anywhere in the flood's round, and shorter than
// a flood's GET that holds the server's thread for milliseconds, so that the next GET meets it.
class PersonsPace {
  public:
    void pause() {
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(pause_(random_)));
    }

  private:
    static constexpr double kMeanPauseMicros = 500;
    std::mt19937 random_{std::random_device{}()};
    std::exponential_distribution<double> pause_{1 / kMeanPauseMicros};
};

double pageGetMicros(bench::BrowserConnection& browser, PersonsPace& pace) {
    pace.pause();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(browser.get(""));
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Waits until the flood has had answers, so that the timing starts inside it.
bool flooding(const bench::OtherAccountFlood& flood) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (flood.answered() < 10) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PageGetUnderLaunchFlood(benchmark::State& state) {
    const int flooders = static_cast<int>(state.range(0));
    if (const auto why = bench::whyNoOtherAccount(); why && flooders > 0) {
        state.SkipWithError(why->c_str());
        return;
    }
    if (!bench::holdLoopbackCrowd(state, bench::kConnectionsBeside)) {
        return;
    }
    const bench::LaunchingFrontEnd frontEnd;
    const int port = frontEnd.port();
    const std::string launch = bench::closingGet(port, frontEnd.launchPath());
    const bench::GetOutcome own = bench::timedGet(bench::loopbackAt(port), launch);
    if (own.status != 303) {
        state.SkipWithError("the browser's own GET of the launch address did not lead on");
        return;
    }
    bench::BrowserConnection browser(static_cast<unsigned short>(port), frontEnd.keyFolder());
    PersonsPace pace;

    std::optional<double> quietMedian;
    std::optional<bench::OtherAccountFlood> flood;
    if (flooders > 0) {
        bench::RoundTrips quiet;
        for (int i = 0; i < kQuietGets; ++i) {
            quiet.add(pageGetMicros(browser, pace));
        }
        quietMedian = quiet.median();
        flood.emplace(flooders, port, launch, 403);
        if (!flooding(*flood)) {
            state.SkipWithError("the other account's GETs had no answer");
            return;
        }
    }
    const std::uint64_t floodBefore = flood ? flood->answered() : 0;
    const auto start = Clock::now();
    bench::RoundTrips trips;
    for (auto _ : state) {
        const double spent = pageGetMicros(browser, pace);
        state.SetIterationTime(spent / 1.0e6);
        trips.add(spent);
    }
    trips.report(state);
    if (flood) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (flood->unexpected() != 0) {
            state.SkipWithError("some of the other account's GETs were not refused");
            return;
        }
        state.counters["floor_us"] = *quietMedian;
        state.counters["goal_us"] = 3 * *quietMedian + 500;
        state.counters["flood_gets_per_s"] =
            static_cast<double>(flood->answered() - floodBefore) / seconds;
    }
    state.counters["tcp_sockets"] = bench::tcpSocketsInUse();
}

BENCHMARK(PageGetUnderLaunchFlood)
    ->ArgName("flooders")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->UseManualTime();

}  // namespace
