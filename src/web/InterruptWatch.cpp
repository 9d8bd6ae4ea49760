#include "web/InterruptWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace quillory::web {

namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// The write end of the pipe the handler wakes the watcher through, and the actions it gives the
// signals back to: the only state a signal handler touches.
volatile std::sig_atomic_t wakeWrite = -1;
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

constexpr char kInterruptByte = 'i';
constexpr char kStopByte = 's';

void restorePreviousActions() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
}

void onSignal(int) {
    const int savedErrno = errno;
    const char byte = kInterruptByte;
    [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
    restorePreviousActions();  // sigaction is safe in a handler
    errno = savedErrno;
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt)
    : onInterrupt_(std::move(onInterrupt)) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("Quillory could not watch for Ctrl-C.");
    }
    wakeRead_ = ends[0];
    wakeWrite = ends[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigfillset(&action.sa_mask);  // one handler at a time, whichever signal comes
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        // Started with hang-ups ignored (nohup), it outlives its terminal as asked.
        if (kEndingSignals[i] != SIGHUP || previousActions[i].sa_handler != SIG_IGN) {
            ::sigaction(kEndingSignals[i], &action, nullptr);
        }
    }
    watcher_ = std::thread([this] { watch(); });
}

InterruptWatch::~InterruptWatch() {
    restorePreviousActions();
    const char byte = kStopByte;
    [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
    watcher_.join();
    ::close(wakeWrite);
    wakeWrite = -1;
    ::close(wakeRead_);
}

void InterruptWatch::watch() {
    while (true) {
        char byte = 0;
        const auto got = ::read(wakeRead_, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || byte == kStopByte) {
            return;
        }
        onInterrupt_();
    }
}

}  // namespace quillory::web
