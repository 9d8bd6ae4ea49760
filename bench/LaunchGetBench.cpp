// GETs of the launch address through the real server, each on a connection of its own, with
// kConnectionsBeside other loopback connections held on the machine: a wrong code, which is
// refused at once, and another account's GETs of the good code before the browser has used it
// and of the used code after, each of which has the kernel asked who sent it. Another account's
// GETs should cost at most the counter "goal_us": twice a wrong code's median (the floor,
// "floor_us", timed by the same process between them) and 0.3 ms. They need root, to start a
// process of uid 65534; without it they are skipped.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "LaunchingFrontEnd.h"
#include "LoopbackCrowd.h"
#include "OtherAccount.h"
#include "PlainGet.h"
#include "RoundTrips.h"

namespace {

using namespace quillory;
using bench::GetOutcome;

constexpr int kRefused = 403;
constexpr int kOnToTheScreen = 303;

double micros(const GetOutcome& outcome) {
    return static_cast<double>(outcome.nanos) / 1.0e3;
}

// Why `outcome` is not the answer `expected`, or empty where it is.
std::string unexpected(const GetOutcome& outcome, int expected, const std::string& what) {
    if (outcome.error != 0) {
        return what + " failed: " + std::strerror(outcome.error);
    }
    if (outcome.status != expected) {
        return what + " was answered " + std::to_string(outcome.status) + ", not " +
               std::to_string(expected);
    }
    return {};
}

void WrongLaunchCode(benchmark::State& state) {
    if (!bench::holdLoopbackCrowd(state, bench::kConnectionsBeside)) {
        return;
    }
    const bench::LaunchingFrontEnd frontEnd;
    const auto server = bench::loopbackAt(frontEnd.port());
    const std::string request = bench::closingGet(frontEnd.port(), frontEnd.wrongLaunchPath());
    bench::RoundTrips trips;
    std::string fault;
    for (auto _ : state) {
        const GetOutcome outcome = bench::timedGet(server, request);
        state.SetIterationTime(micros(outcome) / 1.0e6);
        trips.add(micros(outcome));
        if (fault.empty()) {
            fault = unexpected(outcome, kRefused, "a GET of a wrong code");
        }
    }
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    trips.report(state);
    state.counters["tcp_sockets"] = bench::tcpSocketsInUse();
}

// Times another account's GET of the launch address, the code used first by the browser's own
// GET where `used`, each beside a GET of a wrong code by the same process.
void timeOtherAccount(benchmark::State& state, bool used) {
    if (const auto why = bench::whyNoOtherAccount()) {
        state.SkipWithError(why->c_str());
        return;
    }
    if (!bench::holdLoopbackCrowd(state, bench::kConnectionsBeside)) {
        return;
    }
    const bench::LaunchingFrontEnd frontEnd;
    const int port = frontEnd.port();
    const std::string launch = bench::closingGet(port, frontEnd.launchPath());
    const std::string wrong = bench::closingGet(port, frontEnd.wrongLaunchPath());
    if (used) {
        const GetOutcome own = bench::timedGet(bench::loopbackAt(port), launch);
        if (const auto fault = unexpected(own, kOnToTheScreen, "the browser's own GET");
            !fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
    }
    bench::OtherAccountClient other;
    bench::RoundTrips trips;
    bench::RoundTrips wrongTrips;
    std::string fault;
    for (auto _ : state) {
        const GetOutcome outcome = other.get(port, launch);
        state.SetIterationTime(micros(outcome) / 1.0e6);
        trips.add(micros(outcome));
        const GetOutcome beside = other.get(port, wrong);
        wrongTrips.add(micros(beside));
        if (fault.empty()) {
            fault = unexpected(outcome, kRefused, "another account's GET");
        }
        if (fault.empty()) {
            fault = unexpected(beside, kRefused, "a GET of a wrong code");
        }
    }
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    trips.report(state);
    state.counters["floor_us"] = wrongTrips.median();
    state.counters["goal_us"] = 2 * wrongTrips.median() + 300;
    state.counters["tcp_sockets"] = bench::tcpSocketsInUse();
}

void OtherAccountGoodCode(benchmark::State& state) {
    timeOtherAccount(state, false);
}

void OtherAccountUsedCode(benchmark::State& state) {
    timeOtherAccount(state, true);
}

BENCHMARK(WrongLaunchCode)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();
BENCHMARK(OtherAccountGoodCode)->Unit(benchmark::kMicrosecond)->Iterations(1000)->UseManualTime();
BENCHMARK(OtherAccountUsedCode)->Unit(benchmark::kMicrosecond)->Iterations(1000)->UseManualTime();

}  // namespace
