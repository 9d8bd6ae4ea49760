// A start from the desktop's menu (--menu), as the installed program makes it: with no terminal it
// hands over where a Quillory runs, and otherwise starts itself in a terminal window; at a
// terminal, what ends the start short of a Quillory that ran well waits for Enter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "RunningProgram.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kRunning = "Quillory is running at ";
const std::string kPressEnter = "Press Enter to close this window.";

// The program installed under a prefix of its own, with a home for the account and, on the PATH,
// a stand-in browser and a stand-in x-terminal-emulator that each note how they were started.
class MenuStart : public ::testing::Test {
  protected:
    MenuStart() {
        fs::create_directories(bin);
        fs::create_directories(root.path() / "usr/share/quillory");
        fs::copy_file(QUILLORY_EXE, program());
        fs::copy(QUILLORY_SHIPPED, root.path() / "usr/share/quillory/html",
                 fs::copy_options::recursive);
        fs::create_directories(home);
        fs::create_directories(tools);
        standIn("xdg-open", "echo \"$1\" >> \"${0%/*}/opened\"");
        standIn("x-terminal-emulator", "printf '%s\\n' \"$@\" >> \"${0%/*}/terminal\"");
    }

    void standIn(const std::string& name, const std::string& script) const {
        writeFile(tools / name, "#!/bin/sh\n" + script + "\n");
        fs::permissions(tools / name, fs::perms::owner_all);
    }
    fs::path program() const { return bin / "quillory"; }
    fs::path own() const { return home / ".local/state/quillory"; }
    std::vector<std::string> environment(bool display = true) const {
        std::vector<std::string> env = {"PATH=" + tools.string() + ":/usr/bin:/bin",
                                        "HOME=" + home.string()};
        if (display) {
            env.push_back("DISPLAY=:99");
        }
        return env;
    }
    std::unique_ptr<RunningProgram> run(std::vector<std::string> arguments,
                                        std::vector<std::string> env) const {
        arguments.insert(arguments.begin(), program().string());
        return std::make_unique<RunningProgram>(arguments, env, root.path());
    }
    // What a stand-in noted, a line a word, once it has noted at least `lines` (it runs on its
    // own, after the program has gone on) or after thirty seconds.
    std::vector<std::string> noted(const std::string& standIn, std::size_t lines = 0) const {
        std::vector<std::string> words;
        for (auto deadline = std::chrono::steady_clock::now() + 30s;;) {
            words.clear();
            std::istringstream text(readFile(tools / standIn));
            for (std::string word; std::getline(text, word);) {
                words.push_back(word);
            }
            if (words.size() >= lines || std::chrono::steady_clock::now() > deadline) {
                return words;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    void makeTheFolderAFile() const {
        fs::create_directories(own().parent_path());
        writeFile(own(), "a file of the person's");
    }

    TempFolder root;
    fs::path bin = root.path() / "usr/bin";
    fs::path home = root.path() / "home";
    fs::path tools = root.path() / "tools";
};

// What the first GET of a launch address gets.
int visit(const std::string& address) {
    const std::regex parts("http://127\\.0\\.0\\.1:([0-9]+)(/launch/[0-9a-f]+)");
    std::smatch found;
    if (!std::regex_match(address, found, parts)) {
        return 0;
    }
    httplib::Client client("127.0.0.1", std::stoi(found[1]));
    const auto answer = client.Get(found[2].str());
    return answer ? answer->status : 0;
}

TEST_F(MenuStart, WithNoQuilloryRunningItStartsItselfInATerminalTitledQuillory) {
    struct Case {
        std::string what;
        std::vector<std::string> options;
        bool folderIsAFile;
    };
    const Case cases[] = {
        {"a start", {"--menu"}, false},
        {"a start without a browser", {"--no-browser", "--menu"}, false},
        // The terminal's start says what is wrong, where the person can read it.
        {"a start that will fail", {"--menu"}, true},
    };
    for (const Case& each : cases) {
        fs::remove(tools / "terminal");
        if (each.folderIsAFile) {
            makeTheFolderAFile();
        }
        const auto start = run(each.options, environment());
        EXPECT_EQ(start->ended(), 0) << each.what << ": " << start->err();
        std::vector<std::string> terminal = {"-T", "Quillory", "-e", program().string(), "--menu"};
        if (each.options.front() == "--no-browser") {
            terminal.push_back("--no-browser");
        }
        EXPECT_EQ(noted("terminal", terminal.size()), terminal) << each.what;
        EXPECT_TRUE(noted("opened").empty()) << each.what;
        // It let the folder go, for the terminal's start to take.
        if (!each.folderIsAFile) {
            const int html = ::open((own() / "html").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            EXPECT_EQ(::flock(html, LOCK_EX | LOCK_NB), 0) << each.what;
            ::close(html);
        }
    }
}

TEST_F(MenuStart, WithQuilloryRunningItHandsOverAndOpensNoTerminal) {
    const auto running = run({}, environment());
    ASSERT_TRUE(running->printed(kRunning)) << running->err();
    ASSERT_EQ(noted("opened", 1).size(), 1u);

    const auto fromMenu = run({"--menu"}, environment());
    EXPECT_EQ(fromMenu->ended(), 0) << fromMenu->err();
    EXPECT_EQ(noted("opened", 2).size(), 2u);
    EXPECT_FALSE(fs::exists(tools / "terminal"));
    running->signal(SIGTERM);
    EXPECT_EQ(running->ended(), 0) << running->err();
}

// A Quillory started where there is no display (ssh, a console, su) cannot open a browser; a
// second start that has one opens it on the address the running one gives.
TEST_F(MenuStart, WhereTheRunningOneHasNoDisplayTheSecondStartOpensTheBrowser) {
    const auto running = run({}, environment(false));
    ASSERT_TRUE(running->printed(kRunning)) << running->err();
    EXPECT_TRUE(noted("opened").empty());

    const auto fromMenu = run({"--menu"}, environment());
    EXPECT_EQ(fromMenu->ended(), 0) << fromMenu->err();
    const auto addresses = noted("opened", 1);
    ASSERT_EQ(addresses.size(), 1u);
    EXPECT_EQ(visit(addresses[0]), 303);
    EXPECT_FALSE(fs::exists(tools / "terminal"));

    const auto fromTerminal = run({}, environment());
    EXPECT_EQ(fromTerminal->ended(), 0) << fromTerminal->err();
    EXPECT_EQ(fromTerminal->out(), "Quillory is already running with its pages in \"" +
                                       own().string() +
                                       "\", which could not open a web browser itself; this start "
                                       "has opened yours on its screen.\n");
    EXPECT_EQ(noted("opened", 2).size(), 2u);

    // Without a browser of its own to open, the second start prints the address, and from the
    // menu says it in a terminal.
    fs::remove(tools / "xdg-open");
    const auto withNoBrowser =
        run({"--menu"}, {"PATH=" + tools.string(), "HOME=" + home.string(), "DISPLAY=:99"});
    EXPECT_EQ(withNoBrowser->ended(), 0) << withNoBrowser->err();
    EXPECT_EQ(noted("terminal", 5).size(), 5u);
    running->signal(SIGTERM);
    EXPECT_EQ(running->ended(), 0) << running->err();
}

// The program started with a terminal of its own (a pseudo-terminal) for its standard input,
// output and error, as the terminal window runs it.
class AtATerminal {
  public:
    AtATerminal(const std::vector<std::string>& command, const std::vector<std::string>& env)
        : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        ::grantpt(master_);
        ::unlockpt(master_);
        const std::string terminal = ::ptsname(master_);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int standard = 0; standard < 3; ++standard) {
            posix_spawn_file_actions_addopen(&actions, standard, terminal.c_str(), O_RDWR, 0);
        }
        pid_ = spawnCommand(actions, command, env);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~AtATerminal() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(master_);
    }
    AtATerminal(const AtATerminal&) = delete;
    AtATerminal& operator=(const AtATerminal&) = delete;

    // Whether the program could be started on a pseudo-terminal.
    bool started() const { return master_ >= 0 && pid_ > 0; }
    // Whether the screen shows `text` within thirty seconds.
    bool shows(const std::string& text) {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             screen_.find(text) == std::string::npos;) {
            pollfd ready{master_, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || ::poll(&ready, 1, 100) < 0) {
                return false;
            }
            char bytes[4096];
            const ssize_t size = ready.revents & POLLIN ? ::read(master_, bytes, sizeof(bytes)) : 0;
            screen_.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        }
        return true;
    }
    const std::string& screen() const { return screen_; }
    void type(const std::string& keys) const {
        EXPECT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit status, waiting at most the time given; nothing while it runs.
    std::optional<int> ended(std::chrono::milliseconds patience) {
        for (auto deadline = std::chrono::steady_clock::now() + patience; !status_ && pid_ > 0;) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else if (std::chrono::steady_clock::now() > deadline) {
                break;
            } else {
                std::this_thread::sleep_for(5ms);
            }
        }
        return status_;
    }

  private:
    int master_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string screen_;
};

TEST_F(MenuStart, AtATerminalAFailureStaysOnScreenUntilEnter) {
    makeTheFolderAFile();
    AtATerminal start({program().string(), "--menu"}, environment());
    ASSERT_TRUE(start.started()) << "no pseudo-terminal could be had for the program";
    ASSERT_TRUE(start.shows(kPressEnter)) << start.screen();
    EXPECT_NE(start.screen().find("a file stands where its folder should be"), std::string::npos)
        << start.screen();
    EXPECT_EQ(start.ended(500ms), std::nullopt) << "the window closed before anyone read it";
    start.type("\n");
    EXPECT_EQ(start.ended(30s), 1);
}

TEST_F(MenuStart, AtATerminalAQuilloryThatRanAndEndedClosesItsWindow) {
    AtATerminal start({program().string(), "--menu"}, environment());
    ASSERT_TRUE(start.started()) << "no pseudo-terminal could be had for the program";
    ASSERT_TRUE(start.shows(kRunning)) << start.screen();
    start.signal(SIGHUP);
    EXPECT_EQ(start.ended(30s), 0) << start.screen();
    EXPECT_EQ(start.screen().find(kPressEnter), std::string::npos) << start.screen();
}

}  // namespace
}  // namespace quillory::testing
