#include "web/edge/InterruptWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace quillory::web {

namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// The only state a signal handler touches. Handlers may run on several threads at once, so each
// decision is one lock-free atomic exchange.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
constexpr int kNotFinished = -1;
std::atomic<int> wakeWrite{-1};  // the pipe the handler wakes the watcher through
std::atomic<bool> shutDownAsked{false};
std::atomic<bool> interruptedBefore{false};  // a Ctrl-C has come
std::atomic<int> finishedWith{kNotFinished};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

constexpr char kInterruptByte = 'i';
constexpr char kStopByte = 's';

void restorePreviousActions() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
}

// Only async-signal-safe calls: write, _exit, sigaction and raise.
void onSignal(int signal) {
    const int savedErrno = errno;
    if (const int exitCode = finishedWith.load(); exitCode != kNotFinished) {
        ::_exit(exitCode);
    }
    if (signal == SIGINT && interruptedBefore.exchange(true)) {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        ::sigaction(SIGINT, &byDefault, nullptr);
        ::raise(SIGINT);  // taken once this handler returns and the signal is unblocked
    } else if (!shutDownAsked.exchange(true)) {
        const char byte = kInterruptByte;
        [[maybe_unused]] const auto written = ::write(wakeWrite.load(), &byte, 1);
    }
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
    shutDownAsked = false;
    interruptedBefore = false;
    finishedWith = kNotFinished;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigfillset(&action.sa_mask);  // one handler at a time on a thread, whichever signal comes
    action.sa_flags = SA_RESTART;
    sigset_t watched;
    sigemptyset(&watched);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        // Started with hang-ups ignored (nohup), it outlives its terminal as asked; started with
        // Ctrl-C ignored (a script's background job), the terminal's Ctrl-C is not for it.
        // SIGTERM is the way to end it, always heard.
        if (kEndingSignals[i] == SIGTERM || previousActions[i].sa_handler != SIG_IGN) {
            ::sigaction(kEndingSignals[i], &action, nullptr);
            sigaddset(&watched, kEndingSignals[i]);
        }
    }
    // A parent may have left them blocked, and a blocked signal waits unheard for as long as the
    // process lives. Unblocked on this thread, they are heard here and on the watcher's thread,
    // which inherits this mask; threads started earlier may keep theirs, as a signal sent to the
    // process goes to any thread that does not block it.
    ::pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
    watcher_ = std::thread([this] { watch(); });
}

InterruptWatch::~InterruptWatch() {
    // A finished program keeps its handler to the end, which touches nothing but the exit code.
    if (finishedWith == kNotFinished) {
        restorePreviousActions();
    }
    const char byte = kStopByte;
    [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
    watcher_.join();
    ::close(wakeWrite.exchange(-1));
    ::close(wakeRead_);
}

void InterruptWatch::finished(int exitCode) {
    finishedWith = exitCode;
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
