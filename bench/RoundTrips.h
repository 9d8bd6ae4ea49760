#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillory::bench {

// The times of a case's round trips, for its median and 99th percentile: a few slow ones are
// what a person notices, and the mean hides them.
class RoundTrips {
  public:
    void add(double micros) { micros_.push_back(micros); }

    double median() const { return at(50); }
    double p99() const { return at(99); }

    // The counters "<prefix>median_us" and "<prefix>p99_us".
    void report(benchmark::State& state, const std::string& prefix = "") const {
        state.counters[prefix + "median_us"] = median();
        state.counters[prefix + "p99_us"] = p99();
    }

  private:
    double at(std::size_t percent) const {
        if (micros_.empty()) {
            return 0;
        }
        std::vector<double> sorted = micros_;
        const auto nth =
            sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() * percent / 100);
        std::nth_element(sorted.begin(), nth, sorted.end());
        return *nth;
    }

    std::vector<double> micros_;
};

}  // namespace quillory::bench
