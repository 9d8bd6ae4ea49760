// A second start hands over to the running program over a socket of the account's alone, from
// the moment that program holds its folder until it has let it go.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "platform/HandOver.h"
#include "platform/SecondStart.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::FolderLock;
using platform::HandedOver;
using platform::HandOverListener;
using platform::HandOverPlace;
using platform::HeldFolder;

constexpr std::string_view kAddress = "http://127.0.0.1:1/launch/fresh";
constexpr uid_t kOtherAccount = 65534;
// The longest any one wait of these tests may take before it fails.
constexpr auto kBound = 20s;

int openFolder(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A connection to the socket at `path` whose every wait is bounded, or -1.
int connectBounded(const fs::path& path) {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval bound{static_cast<time_t>(kBound.count()), 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(connection);
        return -1;
    }
    return connection;
}

// A program's folder with its "html", and what a running program and a second start of it do.
class HandOver : public ::testing::Test {
  protected:
    HandOver() { fs::create_directory(html); }
    ~HandOver() override {
        for (const int each : opened) {
            ::close(each);
        }
    }

    // The folder held as a running program holds it, through an opening of its own.
    FolderLock holdTheFolder() {
        auto lock = FolderLock::take(open(html));
        EXPECT_TRUE(lock) << "the folder could not be held";
        return std::move(*lock);
    }
    std::unique_ptr<HandOverListener> listen(std::string version = "") {
        return std::make_unique<HandOverListener>(
            places, version.empty() ? std::string(platform::programVersion()) : version);
    }
    void answer(HandOverListener& listener) {
        listener.answerWith([this](bool openBrowser) {
            ++asked;
            return HandedOver{openBrowser, std::string(kAddress)};
        });
    }
    // A second start's claim on the folder.
    std::variant<HeldFolder, platform::HandOverResult> claim(
        bool openBrowser = true, platform::SecondStartPatience patience = {}) {
        return platform::holdOrHandOver(open(html), places, openBrowser, patience);
    }
    // A second start's words and exit status, or that it took the folder.
    std::pair<std::string, int> secondStart(bool openBrowser = true,
                                            platform::SecondStartPatience patience = {}) {
        const auto claimed = claim(openBrowser, patience);
        if (std::holds_alternative<HeldFolder>(claimed)) {
            return {"took the folder", -1};
        }
        std::ostringstream out;
        std::ostringstream err;
        const int status = platform::tellHandOver(std::get<platform::HandOverResult>(claimed),
                                                  folder.path(), openBrowser, out, err);
        return {out.str() + err.str(), status};
    }
    std::string running() const {
        return "Quillory is already running with its pages in \"" + folder.path().string() + "\"";
    }
    int open(const fs::path& path) {
        opened.push_back(openFolder(path));
        return opened.back();
    }

    TempFolder folder;
    fs::path html = folder.path() / "html";
    HandOverPlace place{folder.path() / "hand-over", "socket", true};
    std::vector<HandOverPlace> places{place};
    std::atomic<int> asked = 0;
    std::vector<int> opened;
};

TEST_F(HandOver, ASecondStartHasTheBrowserOpenedOrGetsTheAddress) {
    const auto lock = holdTheFolder();
    const auto running = listen();
    answer(*running);
    EXPECT_EQ(secondStart(true),
              std::pair(this->running() + "; it has opened your web browser on its screen.\n", 0));
    EXPECT_EQ(secondStart(false),
              std::pair(this->running() +
                            ". Open this one-time address in your web browser to reach its "
                            "screen:\n" +
                            std::string(kAddress) + "\n",
                        0));
    EXPECT_EQ(asked, 2);
}

TEST_F(HandOver, AFreeFolderIsTakenAndListenedForAtOnce) {
    auto first = claim();
    ASSERT_TRUE(std::holds_alternative<HeldFolder>(first)) << "a free folder was not taken";
    auto& held = std::get<HeldFolder>(first);
    ASSERT_TRUE(held.secondStarts) << held.unreachable;
    EXPECT_TRUE(fs::exists(place.folder / place.name));
    answer(*held.secondStarts);
    EXPECT_EQ(secondStart().second, 0);
}

TEST_F(HandOver, TheSocketIsTheOwnersAloneAndAStaleOneIsReplaced) {
    fs::create_directory(place.folder, folder.path());
    fs::permissions(place.folder, fs::perms::owner_all);
    writeFile(place.folder / place.name, "left by a killed run");
    const auto lock = holdTheFolder();
    const auto running = listen();
    answer(*running);
    struct stat status = {};
    ASSERT_EQ(::stat(place.folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((place.folder / place.name).c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(secondStart().second, 0);
}

// A start finds the folder held: by a program that never listens, by one that went and left its
// socket's name behind, or by one that listens but never gets to answer.
TEST_F(HandOver, AProgramThatHoldsTheFolderAndAnswersNothingInTimeFailsTheStart) {
    const std::string told = running() +
                             " but did not answer within 1 second; close that one, or use it, "
                             "before starting another.\n";
    const platform::SecondStartPatience patience{1s, 1s};
    const auto lock = holdTheFolder();
    EXPECT_EQ(secondStart(true, patience), std::pair(told, 1));
    {
        const auto gone = listen();
        answer(*gone);
    }
    EXPECT_TRUE(fs::exists(place.folder / place.name)) << "the name stays for the next holder";
    EXPECT_EQ(secondStart(true, patience), std::pair(told, 1));
    const auto starting = listen();
    EXPECT_EQ(secondStart(true, patience), std::pair(told, 1));
}

TEST_F(HandOver, WhatIsNoRequestGetsNothingAndTheNextIsAnswered) {
    const auto lock = holdTheFolder();
    const auto running = listen();
    answer(*running);
    const std::string requests[] = {"garbage\n", "open", "open\nopen\n",
                                    std::string(4096, 'o') + "\n", ""};
    for (const std::string& request : requests) {
        const int connection = connectBounded(place.folder / place.name);
        ASSERT_GE(connection, 0) << "the running program does not listen";
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        if (!request.empty()) {
            ::shutdown(connection, SHUT_WR);
        }
        // A peer that sends nothing is let go in time, so that the second start after it is
        // answered.
        char answer[64];
        errno = 0;
        EXPECT_LE(::recv(connection, answer, sizeof(answer), 0), 0) << request.substr(0, 16);
        EXPECT_NE(errno, EAGAIN) << "the running program held a connection for " << kBound.count()
                                 << " s";
        ::close(connection);
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(secondStart().second, 0);
}

TEST_F(HandOver, ASecondStartWaitsForAPeerThatHoldsTheProgramUp) {
    const auto lock = holdTheFolder();
    const auto running = listen();
    answer(*running);
    const int slow = connectBounded(place.folder / place.name);
    EXPECT_EQ(secondStart().second, 0);
    ::close(slow);
}

TEST_F(HandOver, TheQueueHoldsASecondStartUntilTheProgramHasStarted) {
    const auto lock = holdTheFolder();
    const auto starting = listen();
    auto second = std::async(std::launch::async, [this] { return secondStart(); });
    EXPECT_EQ(second.wait_for(300ms), std::future_status::timeout)
        << "a second start did not wait for the program to start: " << second.get().first;
    answer(*starting);
    ASSERT_EQ(second.wait_for(kBound), std::future_status::ready)
        << "a second start was not answered once the program had started";
    EXPECT_EQ(second.get().second, 0);
    EXPECT_EQ(asked, 1);
}

TEST_F(HandOver, AStartThatFindsTheProgramEndingTakesTheFolderOnceItIsLetGo) {
    std::optional<FolderLock> lock = holdTheFolder();
    auto ending = listen();
    answer(*ending);
    ending->tellEnding();
    auto second = std::async(std::launch::async, [this] { return claim(); });
    EXPECT_EQ(second.wait_for(300ms), std::future_status::timeout)
        << "a second start did not wait for the folder";
    lock.reset();
    ending.reset();
    ASSERT_EQ(second.wait_for(kBound), std::future_status::ready)
        << "a second start did not take the folder that was let go";
    auto taken = second.get();
    ASSERT_TRUE(std::holds_alternative<HeldFolder>(taken)) << "it did not take the folder";
    auto& held = std::get<HeldFolder>(taken);
    ASSERT_TRUE(held.secondStarts) << held.unreachable;
    answer(*held.secondStarts);
    EXPECT_EQ(secondStart().second, 0) << "it is not listened for in its turn";
    EXPECT_EQ(asked, 1);
}

TEST_F(HandOver, AProgramThatEndsButHoldsTheFolderOnIsToldAfterTheWait) {
    const auto lock = holdTheFolder();
    const auto ending = listen();
    ending->tellEnding();
    EXPECT_EQ(
        secondStart(true, {10s, 1s}),
        std::pair("The Quillory that was running with its pages in \"" + folder.path().string() +
                      "\" is ending, but has held its folder for 1 second more; start "
                      "Quillory again once it has ended.\n",
                  1));
}

// A program that fails to start lets its folder go, then its listener: the second starts that
// waited for it start in its place, and say for themselves what is wrong.
TEST_F(HandOver, AStartThatWaitedForAProgramThatFailedToStartTakesTheFolder) {
    auto failing = claim();
    ASSERT_TRUE(std::holds_alternative<HeldFolder>(failing));
    auto second = std::async(std::launch::async, [this] { return claim(); });
    EXPECT_EQ(second.wait_for(300ms), std::future_status::timeout);
    failing = platform::HandOverResult{};
    ASSERT_EQ(second.wait_for(kBound), std::future_status::ready)
        << "a second start was left waiting by a program that failed to start";
    EXPECT_TRUE(std::holds_alternative<HeldFolder>(second.get()));
}

// A program that answers one line of its own choosing, once, at the place.
class FakeRunningOne {
  public:
    FakeRunningOne(const HandOverPlace& place, std::string said) {
        fs::create_directory(place.folder);
        fs::permissions(place.folder, fs::perms::owner_all);
        listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        (place.folder / place.name).string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(listening_, 4), 0);
        answering_ = std::thread([this, said = std::move(said)] {
            pollfd ready{listening_, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(kBound.count() * 1000)) != 1) {
                return;
            }
            const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            const timeval bound{static_cast<time_t>(kBound.count()), 0};
            ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
            // The request is read first, as the running program reads it.
            std::string request;
            char byte = 0;
            while (!request.ends_with('\n') && ::recv(connection, &byte, 1, 0) == 1) {
                request += byte;
            }
            // An endless answer is sent until the second start stops reading it.
            for (std::size_t line = 0; line == 0 || (said.empty() && sent_ < (16u << 20)); ++line) {
                const std::string bytes = said.empty() ? std::string(65536, 'x') : said;
                const ssize_t size = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (size <= 0) {
                    break;
                }
                sent_ += static_cast<std::size_t>(size);
            }
            ::close(connection);
        });
    }
    ~FakeRunningOne() {
        ::shutdown(listening_, SHUT_RDWR);
        answering_.join();
        ::close(listening_);
    }
    std::size_t sent() {
        answering_.join();
        answering_ = std::thread([] {});
        return sent_;
    }

  private:
    int listening_ = -1;
    std::size_t sent_ = 0;
    std::thread answering_;
};

TEST_F(HandOver, ARunningProgramOfAnotherVersionIsToBeClosedToUseThisOne) {
    const std::string ours(platform::programVersion());
    const std::string closeIt =
        " than this one (" + ours + "): close it and start Quillory again to use " + ours + ".\n";
    const std::string openedIt = running() + "; it has opened your web browser on its screen.\n";
    struct Case {
        std::string answer;
        std::string told;
        int status;
    };
    const Case cases[] = {
        {"quillory " + ours + " opened\n", openedIt, 0},
        {"opened\n",
         "The Quillory that is running is an older version of Quillory" + closeIt + openedIt, 0},
        {"quillory 0.0.1 opened\n",
         "The Quillory that is running is an older version of Quillory (0.0.1)" + closeIt +
             openedIt,
         0},
        {"quillory 999.0 opened\n",
         "The Quillory that is running is another version of Quillory (999.0)" + closeIt + openedIt,
         0},
        {"address http://127.0.0.1:1/launch/old\n",
         "The Quillory that is running is an older version of Quillory" + closeIt + running() +
             ". Open this one-time address in your web browser to reach its screen:\n"
             "http://127.0.0.1:1/launch/old\n",
         0},
        {"quillory 1.0 shut\n",
         running() + " but answers what this Quillory (" + ours +
             ") cannot read, perhaps as it is another version; close that one, or use it, before "
             "starting another.\n",
         1},
    };
    const auto lock = holdTheFolder();
    for (const Case& each : cases) {
        const FakeRunningOne fake(place, each.answer);
        EXPECT_EQ(secondStart(false), std::pair(each.told, each.status)) << each.answer;
        fs::remove(place.folder / place.name);
    }
}

TEST_F(HandOver, ASecondStartReadsNoMoreThanALineOfTheAnswer) {
    const auto lock = holdTheFolder();
    FakeRunningOne endless(place, "");
    const auto [told, status] = secondStart();
    EXPECT_EQ(status, 1) << told;
    // What the kernel holds between the two ends, and no more, was sent.
    EXPECT_LT(endless.sent(), 1u << 20) << "a second start read on past a line";
}

// The account's own places, and whoever answers there, are checked.
TEST_F(HandOver, ASecondStartHandsOverToNoOtherAccount) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can answer as another account";
    }
    fs::create_directory(place.folder);
    fs::permissions(place.folder, fs::perms::owner_all);
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        (place.folder / place.name).string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        // Bound in the account's folder, listening as the other account.
        if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::setresgid(kOtherAccount, kOtherAccount, kOtherAccount) != 0 ||
            ::setresuid(kOtherAccount, kOtherAccount, kOtherAccount) != 0 ||
            ::listen(listening, 4) != 0) {
            ::_exit(1);
        }
        [[maybe_unused]] const auto told = ::write(ready[1], "x", 1);
        alarm(static_cast<unsigned>(kBound.count()));
        const int connection = ::accept(listening, nullptr, nullptr);
        const std::string answer = "quillory " + std::string(platform::programVersion()) +
                                   " address http://127.0.0.1:1/launch/other\n";
        [[maybe_unused]] const auto sent = ::write(connection, answer.data(), answer.size());
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other account could not listen";
    ::close(ready[0]);
    const auto lock = holdTheFolder();
    EXPECT_EQ(secondStart(false),
              std::pair("Quillory's pages in \"" + folder.path().string() +
                            "\" are held, but another account, the account \"nobody\", answers "
                            "where this account's Quillory should; Quillory will not hand over to "
                            "it. Close what that account runs there, or ask the machine's "
                            "administrator.\n",
                        1));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

// A folder another account owns or may enter is no place to listen or to look.
TEST_F(HandOver, OnlyAFolderOfTheAccountsAloneIsListenedInOrLookedIn) {
    struct Case {
        const char* what;
        fs::perms mode;
        uid_t owner;
    };
    std::vector<Case> cases = {
        {"others may enter it", fs::perms::owner_all | fs::perms::others_exec, ::geteuid()},
        {"its group may read it", fs::perms::owner_all | fs::perms::group_read, ::geteuid()}};
    if (::geteuid() == 0) {
        cases.push_back({"another account owns it", fs::perms::owner_all, kOtherAccount});
    } else {
        std::cout << "Whose the folder is is checked only where the tests run as root.\n";
    }
    const auto lock = holdTheFolder();
    for (const Case& each : cases) {
        fs::remove_all(place.folder);
        fs::create_directory(place.folder);
        fs::permissions(place.folder, each.mode);
        ASSERT_EQ(::chown(place.folder.c_str(), each.owner, static_cast<gid_t>(-1)), 0);
        EXPECT_THROW(listen(), std::runtime_error) << each.what;

        // A folder that was the account's alone when the program listened, and is no longer.
        fs::permissions(place.folder, fs::perms::owner_all);
        ASSERT_EQ(::chown(place.folder.c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
        const auto running = listen();
        answer(*running);
        fs::permissions(place.folder, each.mode);
        ASSERT_EQ(::chown(place.folder.c_str(), each.owner, static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(secondStart(true, {1s, 1s}).second, 1) << each.what;
    }
    EXPECT_EQ(asked, 0);
}

// The listener's thread is stopped as though a descriptor could not be had: it answers once one
// can, and does not spin meanwhile. Run in a child, whose descriptors may all be taken.
TEST_F(HandOver, AListenerShortOfDescriptorsRestsAndAnswersLater) {
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const auto lock = holdTheFolder();
    const pid_t running = ::fork();
    if (running == 0) {
        ::alarm(static_cast<unsigned>(kBound.count()));
        const auto listener = listen();
        answer(*listener);
        // Every descriptor taken but the spare one, which is given back after a while.
        rlimit limit{256, 256};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        int spare = -1;
        while (true) {
            const int taken = ::dup(ready[1]);
            if (taken < 0) {
                break;
            }
            spare = taken;
        }
        [[maybe_unused]] const auto told = ::write(ready[1], "x", 1);
        std::this_thread::sleep_for(2s);
        ::close(spare);
        std::this_thread::sleep_for(kBound);
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the running program did not get going";
    ::close(ready[0]);
    EXPECT_EQ(secondStart().second, 0) << "the listener did not answer once it could";
    ::kill(running, SIGKILL);
    int status = 0;
    rusage used = {};
    ASSERT_EQ(::wait4(running, &status, 0, &used), running);
    const auto busy = std::chrono::seconds(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                      std::chrono::microseconds(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
    EXPECT_LT(busy, 500ms) << "the listener spun for want of a descriptor";
}

// Where the session's runtime folder lies: an absolute path to a folder of the account's alone;
// and each program's folder has a socket of its own there.
TEST_F(HandOver, EachProgramsFolderHasASocketOfItsOwnInTheRuntimeFolder) {
    const fs::path runtime = folder.path() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const fs::path other = folder.path() / "other";
    fs::create_directories(other / "html");
    const char* was = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = was ? was : "";
    const auto placesWith = [&](const std::string& variable, const fs::path& programFolder) {
        ::setenv("XDG_RUNTIME_DIR", variable.c_str(), 1);
        return platform::handOverPlaces(programFolder, open(programFolder),
                                        open(programFolder / "html"));
    };
    const auto mine = placesWith(runtime.string(), folder.path());
    const auto theirs = placesWith(runtime.string(), other);
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(mine[0].folder, runtime);
    EXPECT_NE(mine[0].name, theirs[0].name) << "two folders share a runtime socket";
    EXPECT_EQ(mine[1].folder, folder.path() / "hand-over");

    // A relative path names a folder that changes with the working folder.
    const fs::path working = fs::current_path();
    fs::current_path(folder.path());
    EXPECT_EQ(placesWith("runtime", folder.path()).size(), 1u) << "a relative path was taken";
    fs::current_path(working);
    fs::permissions(runtime, fs::perms::owner_all | fs::perms::others_exec);
    EXPECT_EQ(placesWith(runtime.string(), folder.path()).size(), 1u)
        << "a folder others may enter was taken";
    if (was) {
        ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}

}  // namespace
}  // namespace quillory::testing
