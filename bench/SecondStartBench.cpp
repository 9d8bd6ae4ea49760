// A second start: `quillory --no-browser` exec'd while a first Quillory runs on the same folder,
// timed from the exec to its exit, which must be 0 with the running program's launch address
// printed: the hand-over done. The program is a copy of the built one in a temporary folder of
// the benchmark's own (TMPDIR chooses the disk), with the shipped pages beside it in "html", so
// that it keeps its folder there and meets no other Quillory.
//
// Its floor, timed by turns with it in the same run: an exec of the same program that ends at
// once (`quillory --version`: the same loading of the same binary, none of the start), and a bare
// connect to a Unix socket with a one-line question and a one-line answer, as the hand-over's
// exchange would cost with nothing to do on either side. An exec of a trivial program
// (/bin/true) would leave the loading of Quillory's own binary in what the hand-over is judged
// by. Counters: "median_us", "floor_us" (the two floors' medians together, each reported alone
// as well), and "goal_us", the floor and 0.5 ms: what choosing the folder, finding it held and
// the running program's answer may add.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RoundTrips.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace quillory;
using Clock = std::chrono::steady_clock;

// How long any one exec, or the first program's start, may take before the case gives up.
constexpr std::chrono::seconds kPatience{60};
// What choosing the folder, finding it held and the running program's answer may add to the
// floor.
constexpr double kAllowanceMicros = 500;

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A program run to its end: its exit status and what it printed, or why it could not be had.
struct Ran {
    int status = -1;
    std::string printed;
    std::optional<std::string> failure;
};

// Runs `arguments` with its standard output read whole, and waits for its end, for at most
// kPatience.
Ran run(const std::vector<std::string>& arguments) {
    Ran ran;
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ran.failure = systemError("no pipe could be made");
        return ran;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        errno = spawned;
        ran.failure = systemError(arguments[0] + " could not be started");
        return ran;
    }
    const auto deadline = Clock::now() + kPatience;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{output[0], POLLIN, 0};
        const int ready =
            ::poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            ::kill(pid, SIGKILL);
            ran.failure =
                arguments[0] + " had not ended after " + std::to_string(kPatience.count()) + " s";
            break;
        }
        const ssize_t got = ::read(output[0], buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        ran.printed.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    while (::waitpid(pid, &ran.status, 0) < 0 && errno == EINTR) {
    }
    return ran;
}

// A copy of the built program in a temporary folder, with the shipped pages beside it, so that
// the folder it keeps is that one, and a first Quillory running there.
class RunningQuillory {
  public:
    RunningQuillory() {
        std::string pattern = (fs::temp_directory_path() / "quillory-second-start-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error(systemError("no temporary folder could be made"));
        }
        folder_ = pattern;
        const fs::path built = QUILLORY_EXECUTABLE;
        fs::copy_file(built, executable());
        fs::copy(built.parent_path() / "html", folder_ / "html", fs::copy_options::recursive);
        start();
    }
    ~RunningQuillory() {
        if (first_ > 0) {
            stop();
        }
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    RunningQuillory(const RunningQuillory&) = delete;
    RunningQuillory& operator=(const RunningQuillory&) = delete;

    fs::path executable() const { return folder_ / "quillory"; }
    const fs::path& folder() const { return folder_; }

  private:
    // Starts the first program, its output in a file (no pipe it could fill), and returns once
    // it has printed its address.
    void start() {
        const fs::path printed = folder_ / "first.out";
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string program = executable().string();
        char noBrowser[] = "--no-browser";
        char* argv[] = {const_cast<char*>(program.c_str()), noBrowser, nullptr};
        const int spawned = ::posix_spawn(&first_, argv[0], &actions, nullptr, argv, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            first_ = 0;
            errno = spawned;
            throw std::runtime_error(systemError("the first Quillory could not be started"));
        }
        const auto deadline = Clock::now() + kPatience;
        for (;;) {
            std::ifstream in(printed);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            if (text.find("http://") != std::string::npos) {
                return;
            }
            int status = 0;
            if (::waitpid(first_, &status, WNOHANG) == first_) {
                first_ = 0;
                throw std::runtime_error("the first Quillory ended before it printed its address");
            }
            if (Clock::now() > deadline) {
                throw std::runtime_error("the first Quillory had not printed its address after " +
                                         std::to_string(kPatience.count()) + " s");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Ends the first program as Ctrl-C would, or kills it where it does not end.
    void stop() {
        ::kill(first_, SIGINT);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (::waitpid(first_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(first_, SIGKILL);
                ::waitpid(first_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        first_ = 0;
    }

    fs::path folder_;
    pid_t first_ = 0;
};

// A Unix socket that answers each connection's line with a line of its own, on a thread of its
// own, as a running program answers a second start with nothing to do.
class LineAnswerer {
  public:
    explicit LineAnswerer(const fs::path& path) : path_(path) {
        listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(path_);
        if (listening_ < 0 ||
            ::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listening_, 16) != 0) {
            throw std::runtime_error(systemError("the floor's Unix socket could not listen"));
        }
        thread_ = std::thread([this] { answer(); });
    }
    ~LineAnswerer() {
        stopping_ = true;
        exchange();  // wakes the thread's accept
        thread_.join();
        ::close(listening_);
        ::unlink(path_.c_str());
    }
    LineAnswerer(const LineAnswerer&) = delete;
    LineAnswerer& operator=(const LineAnswerer&) = delete;

    // One connection, one line each way; false where the exchange failed.
    bool exchange() const {
        const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(path_);
        const bool done = connection >= 0 &&
                          ::connect(connection, reinterpret_cast<const sockaddr*>(&address),
                                    sizeof(address)) == 0 &&
                          sendLine(connection, "open\n") && readLine(connection);
        if (connection >= 0) {
            ::close(connection);
        }
        return done;
    }

  private:
    static sockaddr_un addressOf(const fs::path& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        return address;
    }
    static bool sendLine(int connection, const std::string& line) {
        return ::send(connection, line.data(), line.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(line.size());
    }
    static bool readLine(int connection) {
        char byte = 0;
        while (::recv(connection, &byte, 1, 0) == 1) {
            if (byte == '\n') {
                return true;
            }
        }
        return false;
    }

    void answer() {
        while (!stopping_) {
            const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                continue;
            }
            if (readLine(connection)) {
                sendLine(connection, "http://127.0.0.1:1/launch/0123456789abcdef\n");
            }
            ::close(connection);
        }
    }

    fs::path path_;
    int listening_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

void SecondStart(benchmark::State& state) {
    std::optional<RunningQuillory> quillory;
    try {
        quillory.emplace();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const LineAnswerer answerer(quillory->folder() / "floor.socket");
    const std::string program = quillory->executable().string();
    bench::RoundTrips starts;
    bench::RoundTrips execs;
    bench::RoundTrips exchanges;
    for (auto _ : state) {
        auto start = Clock::now();
        const Ran second = run({program, "--no-browser"});
        const double micros = microsSince(start);
        if (second.failure || !WIFEXITED(second.status) || WEXITSTATUS(second.status) != 0 ||
            second.printed.find("http://127.0.0.1:") == std::string::npos) {
            state.SkipWithError(
                ("the second start did not hand over: " +
                 second.failure.value_or("it ended with status " + std::to_string(second.status) +
                                         " and printed \"" + second.printed + "\""))
                    .c_str());
            break;
        }
        state.SetIterationTime(micros / 1.0e6);
        starts.add(micros);

        start = Clock::now();
        const Ran version = run({program, "--version"});
        execs.add(microsSince(start));
        start = Clock::now();
        const bool exchanged = answerer.exchange();
        exchanges.add(microsSince(start));
        if (version.failure || version.status != 0 || !exchanged) {
            state.SkipWithError(
                ("the floor could not be timed: " +
                 version.failure.value_or(exchanged ? "--version failed" : "the exchange failed"))
                    .c_str());
            break;
        }
    }
    starts.report(state);
    const double floor = execs.median() + exchanges.median();
    state.counters["exec_floor_us"] = execs.median();
    state.counters["exchange_floor_us"] = exchanges.median();
    state.counters["floor_us"] = floor;
    state.counters["goal_us"] = floor + kAllowanceMicros;
}

BENCHMARK(SecondStart)->Unit(benchmark::kMicrosecond)->Iterations(500)->UseManualTime();

}  // namespace
