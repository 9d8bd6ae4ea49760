// The program started as a person starts it: its options, the folder it writes in when
// installed, and a second start of the same account handing over to the running one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

#include "RunningProgram.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The prefix a start prints once it serves its screen; printed() waits for it and askForTheScreen
// parses what follows it.
const std::string kRunning = "Quillory is running at ";

constexpr uid_t kOtherAccount = 65534;
// Prefix that runs the program as account 65534 with no supplementary groups. It is the same
// number as kOtherAccount, so a home chowned to it is that account's own.
const std::vector<std::string> kAsOtherAccount = {"setpriv", "--reuid=65534", "--regid=65534",
                                                  "--clear-groups"};

// An installed program: <prefix>/usr/bin/quillory and what ships in <prefix>/usr/share, with a
// home for the account, and a stand-in browser that notes each address it is opened on.
class InstalledProgram : public ::testing::Test {
  protected:
    InstalledProgram() {
        // Group and others may pass through the root, so account 65534 can reach bin, home and the
        // browser below it.
        fs::permissions(root.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directories(bin);
        fs::create_directories(root.path() / "usr/share/quillory");
        std::error_code notLinked;
        // The error_code overload reports failure instead of throwing, so a link that cannot be
        // made (on another file system, for example) falls back to a copy.
        fs::create_hard_link(QUILLORY_EXE, bin / "quillory", notLinked);
        if (notLinked) {
            fs::copy_file(QUILLORY_EXE, bin / "quillory");
        }
        fs::copy(QUILLORY_SHIPPED, root.path() / "usr/share/quillory/html",
                 fs::copy_options::recursive);
        fs::create_directories(home);
        fs::create_directories(browser);
        writeFile(browser / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"${0%/*}/opened\"\n");
        fs::permissions(browser / "xdg-open",
                        fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
        // Mode 0777 lets a program run as account 65534 create and append to "opened" here.
        fs::permissions(browser, fs::perms::all);
    }

    std::vector<std::string> environment() const {
        return {"PATH=" + browser.string() + ":/usr/bin:/bin", "HOME=" + home.string(),
                "DISPLAY=:99"};
    }
    // The command becomes [as..., bin/quillory, arguments...]. A non-empty env replaces the
    // default one entirely, and every start runs in the root folder.
    std::unique_ptr<RunningProgram> run(std::vector<std::string> arguments = {},
                                        std::vector<std::string> env = {},
                                        std::vector<std::string> as = {}) {
        arguments.insert(arguments.begin(), (bin / "quillory").string());
        arguments.insert(arguments.begin(), as.begin(), as.end());
        if (env.empty()) {
            env = environment();
        }
        return std::make_unique<RunningProgram>(arguments, env, root.path());
    }
    // The addresses the browser was opened on, once there are at least `count`: the browser
    // starts on its own, after the program has gone on.
    std::vector<std::string> opened(std::size_t count) const {
        // Polls about every 10 ms for up to about 10 s, then returns what is there even if fewer
        // than `count`, so the caller's size check fails instead of hanging.
        for (int wait = 0; wait < 1000 && opened().size() < count; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return opened();
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> addresses;
        std::istringstream lines(readFile(browser / "opened"));
        for (std::string line; std::getline(lines, line);) {
            addresses.push_back(line);
        }
        return addresses;
    }
    // What the first GET of a launch address gets.
    static int visit(const std::string& address) {
        const std::regex parts("http://127\\.0\\.0\\.1:([0-9]+)(/launch/[0-9a-f]+)\n?");
        std::smatch found;
        if (!std::regex_match(address, found, parts)) {
            return 0;
        }
        return get(std::stoi(found[1]), found[2].str());
    }
    // What a GET of `target` on the port gets, each wait bounded.
    static int get(int port, const std::string& target) {
        httplib::Client client("127.0.0.1", port);
        // Each wait is bounded at 20 s, so a program that stops answering fails the test instead
        // of blocking it.
        client.set_connection_timeout(20);
        client.set_read_timeout(20);
        client.set_write_timeout(20);
        const auto answer = client.Get(target);
        // 0 stands for no answer at all: refused, timed out or cut off.
        return answer ? answer->status : 0;
    }
    // What a page asking the program at the printed address for its screen gets.
    static int askForTheScreen(const std::string& printed) {
        const std::regex parts(kRunning + "http://127\\.0\\.0\\.1:([0-9]+)(/[^/\n]+/)\n[\\s\\S]*");
        std::smatch found;
        if (!std::regex_match(printed, found, parts)) {
            return 0;
        }
        return get(std::stoi(found[1]), found[2].str() + "api/state?version=0&page=p&noticed=0");
    }
    fs::path own() const { return home / ".local/state/quillory"; }

    TempFolder root;
    fs::path bin = root.path() / "usr/bin";
    fs::path home = root.path() / "home";
    fs::path browser = root.path() / "browser";
};

TEST_F(InstalledProgram, OptionsEndWithTheirStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    // Help and version go to stdout with status 0. A bad option or a stray argument goes to stderr
    // with status 2, and the sentence is followed by a blank line and the usage.
    const Case cases[] = {
        {{"--help"}, 0, "Usage: quillory [--no-browser]\n", ""},
        {{"--version"}, 0, "quillory " QUILLORY_VERSION "\n", ""},
        {{"--nonsense"}, 2, "", "Quillory has no option \"--nonsense\".\n\nUsage: quillory"},
        {{"kanji"}, 2, "", "Quillory takes no arguments, but was given \"kanji\".\n\nUsage:"},
    };
    for (const Case& each : cases) {
        const auto program = run(each.arguments);
        EXPECT_EQ(program->ended(), each.status) << each.arguments.front();
        EXPECT_TRUE(program->out().starts_with(each.out)) << program->out();
        EXPECT_TRUE(program->err().starts_with(each.err)) << program->err();
        // stdout is empty exactly when the case expects nothing there, so nothing leaks onto the
        // other stream.
        EXPECT_EQ(each.out.empty(), program->out().empty()) << each.arguments.front();
    }
    // None of these starts makes the account's folder.
    EXPECT_FALSE(fs::exists(home / ".local"));
}

TEST_F(InstalledProgram, WritesInTheAccountsFolderAndASecondStartHandsOver) {
    const fs::path runtime = root.path() / "runtime";
    fs::create_directory(runtime);
    // A runtime folder of the account's alone, given by XDG_RUNTIME_DIR; the first start must
    // leave something in it.
    fs::permissions(runtime, fs::perms::owner_all);
    auto env = environment();
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    const auto first = run({}, env);
    ASSERT_TRUE(first->printed(kRunning)) << first->err();
    // Installed under /usr, the program fills the home's state folder from what ships and writes
    // its own page there, never beside itself in bin.
    EXPECT_EQ(readFile(own() / "html/info.html"),
              readFile(fs::path(QUILLORY_SHIPPED) / "info.html"));
    EXPECT_TRUE(fs::exists(own() / "html/kandic.html"));
    EXPECT_FALSE(fs::exists(bin / "html"));
    EXPECT_FALSE(fs::is_empty(runtime));

    // The second start exits 0 after the running one opens the browser. The two opened addresses
    // differ, and the second launch address answers with a 303 redirect.
    const auto second = run({}, env);
    EXPECT_EQ(second->ended(), 0);
    EXPECT_EQ(second->out(), "Quillory is already running with its pages in \"" + own().string() +
                                 "\"; it has opened your web browser on its screen.\n");
    const auto addresses = opened(2);
    ASSERT_EQ(addresses.size(), 2u);
    EXPECT_NE(addresses[0], addresses[1]);
    EXPECT_EQ(visit(addresses[1]), 303);

    // From a session without a runtime folder (su, ssh), as from the person's desktop.
    const auto third = run({"--no-browser"});
    EXPECT_EQ(third->ended(), 0);
    const std::string printed = third->out();
    // The start of the last line is found by searching back from before the final newline. The
    // line keeps its trailing "\n", which visit accepts.
    EXPECT_EQ(visit(printed.substr(printed.rfind('\n', printed.size() - 2) + 1)), 303) << printed;
    EXPECT_EQ(opened().size(), 2u);

    // SIGTERM is an orderly end: status 0.
    first->signal(SIGTERM);
    EXPECT_EQ(first->ended(), 0) << first->err();
}

TEST_F(InstalledProgram, ABadFolderIsToldAndEndsTheStart) {
    fs::create_directories(own().parent_path());
    writeFile(own(), "a file of the person's");
    const auto program = run();
    EXPECT_EQ(program->ended(), 1);
    EXPECT_EQ(program->err(), "Quillory will not use \"" + own().string() +
                                  "\" for its pages: a file stands where its folder should be. "
                                  "Move it away and start Quillory again.\n");
    // A refused start leaves the person's file as it was.
    EXPECT_EQ(readFile(own()), "a file of the person's");
}

TEST_F(InstalledProgram, ARunningProgramThatDoesNotAnswerFailsTheSecondStart) {
    ASSERT_EQ(run({"--version"})->ended(), 0);
    fs::create_directories(own() / "html");
    // An exclusive flock on "html" held by the test stands for a running program. With nothing
    // answering, the second start gives up after 10 seconds with status 1.
    const int held = ::open((own() / "html").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto second = run();
    EXPECT_EQ(second->ended(), 1);
    EXPECT_EQ(second->err(), "Quillory is already running with its pages in \"" + own().string() +
                                 "\" but did not answer within 10 seconds; close that one, "
                                 "or use it, before starting another.\n");
    ::close(held);
}

TEST_F(InstalledProgram, AnotherAccountCannotAskAndTheRunningOneSaysSo) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can take another account";
    }
    ::chown(home.c_str(), kOtherAccount, kOtherAccount);
    const auto first = run({}, {}, kAsOtherAccount);
    ASSERT_TRUE(first->printed(kRunning)) << first->err();
    ASSERT_EQ(opened(1).size(), 1u);

    // The superuser reaches the account's socket, which no other account can: the kernel names
    // it all the same.
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    (own() / "hand-over/socket").string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // recv returns at most after 20 s. A result of 0 or less with errno other than EAGAIN means
    // the program closed the connection and did not just hold it until the timeout.
    const timeval bound{20, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
    ::send(connection, "open\n", 5, MSG_NOSIGNAL);
    char answer[64];
    errno = 0;
    EXPECT_LE(::recv(connection, answer, sizeof(answer), 0), 0);
    EXPECT_NE(errno, EAGAIN) << "the running program held the connection for 20 s";
    ::close(connection);
    // Root's request opens nothing, and the running program names the refused account on its
    // stderr.
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_NE(first->err().find("Another account on this machine, the account \"root\", asked "
                                "Quillory to open its screen and was refused.\n"),
              std::string::npos)
        << first->err();

    // A start of the same account still hands over after the refusal, opening the browser a second
    // time.
    const auto second = run({}, {}, kAsOtherAccount);
    EXPECT_EQ(second->ended(), 0) << second->err();
    EXPECT_EQ(opened(2).size(), 2u);
    first->signal(SIGTERM);
    EXPECT_EQ(first->ended(), 0);
}

// Two starts of one person together: one runs, the other hands over to it, however close.
TEST_F(InstalledProgram, OfTwoStartsTogetherOneRunsAndTheOtherHandsOver) {
    // Gaps of 0 and 20 ms alternate, three times each, to catch both a simultaneous start and one
    // just behind.
    for (const auto apart : {0ms, 20ms, 0ms, 20ms, 0ms, 20ms}) {
        std::unique_ptr<RunningProgram> starts[2];
        starts[0] = run({"--no-browser"});
        std::this_thread::sleep_for(apart);
        starts[1] = run({"--no-browser"});
        int ended = -1;
        // Each round waits at most 5 ms on each start, so about 30 s in all. The first start seen
        // to end is taken as the one that handed over, whichever it was.
        for (int wait = 0; wait < 3000 && ended < 0; ++wait) {
            for (int each = 0; each < 2; ++each) {
                if (starts[each]->ended(5ms)) {
                    ended = each;
                }
            }
        }
        ASSERT_GE(ended, 0) << "neither start ended within 30 s";
        RunningProgram& handing = *starts[ended];
        RunningProgram& running = *starts[1 - ended];
        EXPECT_EQ(handing.ended(), 0) << apart.count() << " ms apart: " << handing.err();
        EXPECT_NE(handing.out().find("already running"), std::string::npos) << handing.out();
        ASSERT_TRUE(running.printed(kRunning)) << running.err();
        running.signal(SIGTERM);
        EXPECT_EQ(running.ended(), 0) << running.err();
    }
}

// A person closes Quillory and starts it again at once, while a page of it is open: the new
// start waits for the old one to let its folder go, and runs.
TEST_F(InstalledProgram, AStartJustAfterTheRunningOneWasToldToEndRuns) {
    for (const auto after : {0ms, 300ms}) {
        // The second start comes right after SIGTERM, or 300 ms later.
        const auto first = run({"--no-browser"});
        ASSERT_TRUE(first->printed(kRunning)) << first->err();
        const std::string printed = first->out();
        ASSERT_EQ(askForTheScreen(printed), 200) << printed;
        std::atomic<bool> closed = false;
        // A page keeps asking the old program every 200 ms while it ends, as an open browser tab
        // would, until the second start has printed or failed.
        std::thread page([&] {
            while (!closed) {
                askForTheScreen(printed);
                std::this_thread::sleep_for(200ms);
            }
        });
        first->signal(SIGTERM);
        std::this_thread::sleep_for(after);
        const auto second = run({"--no-browser"});
        // The result is kept and asserted only after join: an ASSERT returning with the thread
        // still joinable would end the whole test program.
        const bool runs = second->printed(kRunning);
        closed = true;
        page.join();
        ASSERT_TRUE(runs) << after.count() << " ms after: " << second->err();
        EXPECT_EQ(askForTheScreen(second->out()), 200) << second->out();
        EXPECT_EQ(first->ended(), 0) << first->err();
        second->signal(SIGTERM);
        EXPECT_EQ(second->ended(), 0) << second->err();
    }
}

// A second start writes nothing in the folder another program holds: not even what ships.
TEST_F(InstalledProgram, ASecondStartLeavesTheRunningOnesFolderAsItIs) {
    const auto first = run({"--no-browser"});
    ASSERT_TRUE(first->printed(kRunning)) << first->err();
    // The running program's copy now differs from what ships, so any fill by the second start
    // would show as a new inode or new content.
    writeFile(own() / "html/info.html", "a page the running program wrote");
    // The inode and content of every regular file under "html" while the first program runs.
    std::map<fs::path, std::pair<ino_t, std::string>> held;
    for (const auto& file : fs::recursive_directory_iterator(own() / "html")) {
        if (!file.is_regular_file()) {
            continue;
        }
        struct stat status = {};
        ASSERT_EQ(::stat(file.path().c_str(), &status), 0);
        held[file.path()] = {status.st_ino, readFile(file.path())};
    }
    const auto second = run({"--no-browser"});
    EXPECT_EQ(second->ended(), 0) << second->err();
    for (const auto& [file, was] : held) {
        struct stat status = {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        // A replaced file has a new inode even if its content came out the same.
        EXPECT_EQ(status.st_ino, was.first) << file << " was replaced";
        EXPECT_EQ(readFile(file), was.second) << file << " was written";
    }
    first->signal(SIGTERM);
    EXPECT_EQ(first->ended(), 0) << first->err();
}

}  // namespace
}  // namespace quillory::testing
