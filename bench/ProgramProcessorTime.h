#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

namespace quillory::bench {

// The processor time the program spends per click: the whole process's, less the thread that
// clicks (the client, its gaps and its floors). Counted from the end of the first click to the
// end of the last, so each click is charged with what the threads did after the click before
// it, lingering included, whatever the gap.
class ProgramProcessorTime {
  public:
    void clickEnded() {
        const double program = seconds(CLOCK_PROCESS_CPUTIME_ID) - seconds(CLOCK_THREAD_CPUTIME_ID);
        if (clicks_++ == 0) {
            first_ = program;
        }
        last_ = program;
    }

    // The counter "cpu_us": the program's processor time per click in microseconds.
    void report(benchmark::State& state) const {
        if (clicks_ > 1) {
            state.counters["cpu_us"] = (last_ - first_) * 1.0e6 / static_cast<double>(clicks_ - 1);
        }
    }

  private:
    static double seconds(clockid_t clock) {
        timespec now{};
        ::clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1.0e9;
    }

    long long clicks_ = 0;
    double first_ = 0;
    double last_ = 0;
};

}  // namespace quillory::bench
