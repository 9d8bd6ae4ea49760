// What the program hands to the programs it starts: nothing but the address it gives them.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "FrontEndFixture.h"
#include "ProcessTable.h"
#include "RawConnection.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

std::set<int> openDescriptors() {
    std::set<int> open;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        open.insert(std::stoi(entry.path().filename().string()));
    }
    return open;
}

// The descriptors this test process was started with: its runner's, not the front end's.
const std::set<int> kInherited = openDescriptors();

std::string linkOf(int descriptor) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

int openSockets() {
    int count = 0;
    for (const int descriptor : openDescriptors()) {
        count += linkOf(descriptor).starts_with("socket:") ? 1 : 0;
    }
    return count;
}

bool within(std::chrono::seconds limit, const std::function<bool()>& holds) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// An environment variable set for one test and given back after it.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class Descriptors : public FrontEndTest {
  protected:
    // A peer's connection that the server has taken up and holds open meanwhile.
    void holdAConnection() {
        const int before = openSockets();
        held_.emplace(frontEnd.port());
        ASSERT_TRUE(held_->connected());
        ASSERT_TRUE(held_->send("GET / HTTP/1.1\r\n"));
        ASSERT_TRUE(within(std::chrono::seconds(5), [&] { return openSockets() >= before + 2; }));
    }

  private:
    std::optional<RawConnection> held_;
};

// The descriptors open now, but those this process inherited, that a program started now would
// inherit, with what each names.
std::map<int, std::string> inheritable() {
    std::map<int, std::string> found;
    for (const int descriptor : openDescriptors()) {
        const int flags = ::fcntl(descriptor, F_GETFD);
        if (!kInherited.contains(descriptor) && flags >= 0 && (flags & FD_CLOEXEC) == 0) {
            found.emplace(descriptor, linkOf(descriptor));
        }
    }
    return found;
}

TEST_F(Descriptors, EveryDescriptorTheFrontEndHoldsIsClosedOnExec) {
    holdAConnection();
    // Only what stays open counts: the sanitizers' runtime opens a pipe for a moment, on whatever
    // thread, to probe memory.
    const auto first = inheritable();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const auto& [descriptor, names] : inheritable()) {
        if (first.contains(descriptor) && first.at(descriptor) == names) {
            ADD_FAILURE() << descriptor << " -> " << names << " is not closed on exec";
        }
    }
}

// The limits of open files this test process was started with, before a front end raised them.
// Its soft limit is lowered first where it equals the hard one, which the front end raises it to:
// a browser given the raised limit would otherwise look given the starting one.
std::pair<std::string, std::string> startingLimits() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur == limit.rlim_max && limit.rlim_max != RLIM_INFINITY) {
        --limit.rlim_cur;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const auto text = [](rlim_t value) {
        return value == RLIM_INFINITY ? std::string("unlimited") : std::to_string(value);
    };
    return {text(limit.rlim_cur), text(limit.rlim_max)};
}
const auto kStartingLimits = startingLimits();

bool isEmptyFolder(const fs::path& folder) {
    return fs::is_directory(folder) && fs::is_empty(folder);
}

// In a session with a display the browser is opened through xdg-open; this one notes what it was
// given: its arguments and environment, its limits of open files, and what it has open (with the
// listing's own folder, as "3 -> /proc/<pid>/fd"), then ends.
TEST_F(Descriptors, TheBrowserItOpensGetsTheLaunchAddressAndNothingOfTheProgramAndIsReaped) {
    const TempFolder bin;
    const fs::path opener = bin.path() / "xdg-open";
    writeFile(opener,
              "#!/bin/sh\n"
              "here=${0%/*}\n"
              "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments\"\n"
              "env > \"$here/environment\"\n"
              "{ ulimit -Sn; ulimit -Hn; } > \"$here/limits\"\n"
              "echo $$ > \"$here/pid\"\n"
              "exec ls -l /proc/self/fd > \"$here/open\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const TempFolder runtime;
    const TempFolder temporary;
    fs::permissions(runtime.path(), fs::perms::owner_all);
    const ScopedVariable path("PATH", bin.path().string() + ":" + std::getenv("PATH"));
    const ScopedVariable display("DISPLAY", ":99");
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    const ScopedVariable temporaryFolder("TMPDIR", temporary.path().string());
    holdAConnection();
    const int childrenBefore = children();

    std::ostringstream said;
    frontEnd.announce(said);
    const auto ended = [&] {
        const std::string pid = readFile(bin.path() / "pid");
        const auto status = pid.empty() ? ProcessStatus{} : statusOf(pid.substr(0, pid.find('\n')));
        return !pid.empty() && (!status || status->state == 'Z');
    };
    ASSERT_TRUE(within(std::chrono::seconds(10), ended)) << "the opener never ran";
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return children() == childrenBefore; }))
        << "the opener is left unreaped";

    const std::string arguments = readFile(bin.path() / "arguments");
    EXPECT_EQ(arguments, "1\n" + frontEnd.launchAddress() + "\n");
    EXPECT_EQ(arguments.find(frontEnd.key()), std::string::npos) << "the key is on a command line";
    const std::string environment = readFile(bin.path() / "environment");
    EXPECT_NE(environment.find("DISPLAY=:99\n"), std::string::npos) << environment;
    EXPECT_EQ(environment.find(frontEnd.key()), std::string::npos)
        << "the key is in its environment";
    EXPECT_EQ(readFile(bin.path() / "limits"),
              kStartingLimits.first + "\n" + kStartingLimits.second + "\n");

    std::istringstream listing(readFile(bin.path() / "open"));
    std::map<int, std::string> open;
    for (std::string line; std::getline(listing, line);) {
        const std::size_t arrow = line.find(" -> ");
        if (arrow != std::string::npos) {
            open[std::stoi(line.substr(line.rfind(' ', arrow - 1) + 1))] = line.substr(arrow + 4);
        }
    }
    ASSERT_EQ(open.size(), 4U) << readFile(bin.path() / "open");
    EXPECT_EQ(open[0], "/dev/null");
    EXPECT_EQ(open[1], (bin.path() / "open").string());
    EXPECT_EQ(open[2], "/dev/null");
    EXPECT_TRUE(open[3].starts_with("/proc/") && open[3].ends_with("/fd")) << open[3];

    EXPECT_TRUE(isEmptyFolder(runtime.path())) << "a file is written to open the browser";
    EXPECT_TRUE(isEmptyFolder(temporary.path())) << "a file is written to open the browser";
}

}  // namespace
}  // namespace quillory::testing
