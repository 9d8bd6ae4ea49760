#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "EndingSignals.h"
#include "web/edge/InterruptWatch.h"

namespace quillory::testing {
namespace {

// How a process that met a run of ending signals ended: with an exit code or killed by a signal.
struct Ending {
    int exitCode = -1;
    int killedBy = 0;
    bool operator==(const Ending&) const = default;
    friend void PrintTo(const Ending& ending, std::ostream* out) {
        *out << (ending.killedBy != 0 ? "killed by " + std::to_string(ending.killedBy)
                                      : "exit code " + std::to_string(ending.exitCode));
    }
};

constexpr int kFinishedCode = 7;

// In a process of its own, as the handlers are the process's, started with `ignored` ignored and
// `blocked` blocked, as a parent may leave them, and the other ending signals as a shell leaves
// them, whatever this test was started with: watches, raises `signals` one after the other, and
// exits with the number of shut-downs the watch started.
Ending endingAfter(const std::vector<int>& signals, bool finishedFirst,
                   const std::vector<int>& ignored, const std::vector<int>& blocked) {
    const pid_t child = ::fork();
    if (child == 0) {
        const EndingSignalsByDefault asAShellLeavesThem;
        for (const int signal : ignored) {
            std::signal(signal, SIG_IGN);
        }
        sigset_t mask;
        sigemptyset(&mask);
        for (const int signal : blocked) {
            sigaddset(&mask, signal);
        }
        ::pthread_sigmask(SIG_BLOCK, &mask, nullptr);
        std::atomic<int> shutDowns{0};
        {
            web::InterruptWatch watch([&] { ++shutDowns; });
            if (finishedFirst) {
                watch.finished(kFinishedCode);
            }
            for (const int signal : signals) {
                std::raise(signal);
            }
            // The watcher hears on a thread of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::_exit(shutDowns);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? Ending{.killedBy = WTERMSIG(status)}
                               : Ending{.exitCode = WEXITSTATUS(status)};
}

TEST(InterruptWatch, TheFirstSignalStartsOneShutDownThatOnlyARepeatedCtrlCCutsShort) {
    struct Case {
        const char* what;
        std::vector<int> signals;
        bool finishedFirst = false;
        std::vector<int> ignored;
        Ending ending;
        std::vector<int> blocked = {};
    };
    const std::vector<int> allBlocked(kEndingSignals.begin(), kEndingSignals.end());
    const Ending noShutDown{.exitCode = 0};
    const Ending oneShutDown{.exitCode = 1};
    const Ending byCtrlC{.killedBy = SIGINT};
    const Ending finished{.exitCode = kFinishedCode};
    const std::vector<Case> cases = {
        {"Ctrl-C", {SIGINT}, false, {}, oneShutDown},
        {"a service manager's stop", {SIGTERM, SIGHUP}, false, {}, oneShutDown},
        {"a hang-up first", {SIGHUP, SIGTERM}, false, {}, oneShutDown},
        {"kill twice", {SIGTERM, SIGTERM}, false, {}, oneShutDown},
        {"Ctrl-C, then the terminal closed", {SIGINT, SIGHUP, SIGTERM}, false, {}, oneShutDown},
        {"a single Ctrl-C after kill", {SIGTERM, SIGINT}, false, {}, oneShutDown},
        {"Ctrl-C twice", {SIGINT, SIGINT}, false, {}, byCtrlC},
        {"Ctrl-C twice after kill", {SIGTERM, SIGINT, SIGINT}, false, {}, byCtrlC},
        {"kill once finished", {SIGTERM}, true, {}, finished},
        {"Ctrl-C once finished", {SIGINT}, true, {}, finished},
        {"a hang-up under nohup", {SIGHUP}, false, {SIGHUP}, noShutDown},
        {"Ctrl-C twice to a background job", {SIGINT, SIGINT}, false, {SIGINT}, noShutDown},
        {"kill after Ctrl-C to a background job", {SIGINT, SIGTERM}, false, {SIGINT}, oneShutDown},
        {"kill to a program started ignoring it", {SIGTERM}, false, {SIGTERM}, oneShutDown},
        {"kill, all blocked at start", {SIGTERM}, false, {}, oneShutDown, allBlocked},
        {"Ctrl-C twice, all blocked at start", {SIGINT, SIGINT}, false, {}, byCtrlC, allBlocked},
        {"kill once finished, all blocked at start", {SIGTERM}, true, {}, finished, allBlocked},
        {"a hang-up under nohup, all blocked", {SIGHUP}, false, {SIGHUP}, noShutDown, allBlocked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(endingAfter(c.signals, c.finishedFirst, c.ignored, c.blocked), c.ending)
            << c.what;
    }
}

}  // namespace
}  // namespace quillory::testing
