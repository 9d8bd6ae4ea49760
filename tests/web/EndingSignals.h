#pragma once

#include <array>
#include <csignal>
#include <cstddef>

namespace quillory::testing {

// Ctrl-C, kill's SIGTERM and a closed terminal's SIGHUP.
inline constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// The ending signals as an interactive shell hands them to a program it starts: at their default
// actions and unblocked on this thread, whatever this test binary was started with (nohup and a
// script's background job leave some ignored, a parent may leave them blocked), so that a test of
// how the program takes them tests that and not how it was run. As they were once it is gone.
class EndingSignalsByDefault {
  public:
    EndingSignalsByDefault() {
        sigset_t ending;
        sigemptyset(&ending);
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            sigaddset(&ending, kEndingSignals[i]);
            ::sigaction(kEndingSignals[i], &byDefault, &previousActions_[i]);
        }
        ::pthread_sigmask(SIG_UNBLOCK, &ending, &previousMask_);
    }
    ~EndingSignalsByDefault() {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            ::sigaction(kEndingSignals[i], &previousActions_[i], nullptr);
        }
        ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
    EndingSignalsByDefault(const EndingSignalsByDefault&) = delete;
    EndingSignalsByDefault& operator=(const EndingSignalsByDefault&) = delete;

  private:
    std::array<struct sigaction, kEndingSignals.size()> previousActions_{};
    sigset_t previousMask_{};
};

}  // namespace quillory::testing
