#include "web/InterruptWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace quillory::web {

namespace {

// The write end of the pipe the handler wakes the watcher through; the only state a signal
// handler may touch.
volatile std::sig_atomic_t wakeWrite = -1;
struct sigaction previousAction {};

constexpr char kInterruptByte = 'i';
constexpr char kStopByte = 's';

void onSignal(int) {
    const int savedErrno = errno;
    const char byte = kInterruptByte;
    [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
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
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    ::sigaction(SIGINT, &action, &previousAction);
    watcher_ = std::thread([this] { watch(); });
}

InterruptWatch::~InterruptWatch() {
    ::sigaction(SIGINT, &previousAction, nullptr);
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
