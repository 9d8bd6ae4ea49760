#include "web/edge/BrowserOpener.h"

#include <fcntl.h>
#include <paths.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "web/http/DescriptorLimit.h"

extern char** environ;

namespace quillory::web {

namespace {

constexpr std::string_view kOpener = "xdg-open";

// The opener's path, looked up along PATH as execvp does, but before the fork: from there to the
// exec the child may call nothing that allocates.
std::optional<std::string> findOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : _PATH_DEFPATH;
    while (true) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        std::string candidate = std::string(folder.empty() ? "." : folder) + "/";
        candidate += name;
        struct stat status = {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        folders.remove_prefix(end + 1);
    }
}

// In the forked child, which holds a copy of one thread of a process with several: only
// async-signal-safe calls until the exec. posix_spawn would do all this but cannot set a limit,
// and lowering the limit on the child after it has started races with the browser it starts.
[[noreturn]] void becomeOpener(const char* program, char* const arguments[], const rlimit& limits) {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        ::sigaction(signal, &byDefault, nullptr);  // fails harmlessly for those no one may set
    }
    ::setsid();
    ::close_range(3, ~0U, 0);
    const int nothing = ::open("/dev/null", O_RDWR);
    for (int standard = 0; standard < 3; ++standard) {
        ::dup2(nothing, standard);
    }
    if (nothing > 2) {
        ::close(nothing);
    }
    ::setrlimit(RLIMIT_NOFILE, &limits);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(program, arguments, environ);
    ::_exit(127);
}

}  // namespace

bool openInBrowser(const std::string& address) {
    const std::optional<std::string> opener = findOnPath(kOpener);
    if (!opener) {
        return false;
    }
    std::string name(kOpener);
    std::string argument = address;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    const rlimit limits = descriptorLimitAtStart();
    // No signal handler of this program may run in the child before its signals are reset.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t child = ::fork();
    if (child == 0) {
        becomeOpener(opener->c_str(), arguments, limits);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (child > 0) {
        // Reaped whenever it ends, so that no finished child lingers in the process table.
        std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    }
    return child > 0;
}

bool sessionHasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace quillory::web
