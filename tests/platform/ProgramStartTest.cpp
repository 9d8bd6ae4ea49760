// The program started as a person starts it: its options, the folder it writes in when
// installed, and a second start of the same account handing over to the running one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "RunningProgram.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherAccount = 65534;
const std::vector<std::string> kAsOtherAccount = {"setpriv", "--reuid=65534", "--regid=65534",
                                                  "--clear-groups"};

// An installed program: <prefix>/usr/bin/quillory and what ships in <prefix>/usr/share, with a
// home for the account, and a stand-in browser that notes each address it is opened on.
class InstalledProgram : public ::testing::Test {
  protected:
    InstalledProgram() {
        fs::permissions(root.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directories(bin);
        fs::create_directories(root.path() / "usr/share/quillory");
        std::error_code notLinked;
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
        fs::permissions(browser, fs::perms::all);
    }

    std::vector<std::string> environment() const {
        return {"PATH=" + browser.string() + ":/usr/bin:/bin", "HOME=" + home.string(),
                "DISPLAY=:99"};
    }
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
        httplib::Client client("127.0.0.1", std::stoi(found[1]));
        const auto answer = client.Get(found[2].str());
        return answer ? answer->status : 0;
    }
    fs::path own() const { return home / ".local/state/quillory"; }

    TempFolder root;
    fs::path bin = root.path() / "usr/bin";
    fs::path home = root.path() / "home";
    fs::path browser = root.path() / "browser";
};

const std::string kRunning = "Quillory is running at ";

TEST_F(InstalledProgram, OptionsEndWithTheirStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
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
        EXPECT_EQ(each.out.empty(), program->out().empty()) << each.arguments.front();
    }
    EXPECT_FALSE(fs::exists(home / ".local"));
}

TEST_F(InstalledProgram, WritesInTheAccountsFolderAndASecondStartHandsOver) {
    const fs::path runtime = root.path() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    auto env = environment();
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    const auto first = run({}, env);
    ASSERT_TRUE(first->printed(kRunning)) << first->err();
    EXPECT_EQ(readFile(own() / "html/info.html"),
              readFile(fs::path(QUILLORY_SHIPPED) / "info.html"));
    EXPECT_TRUE(fs::exists(own() / "html/kandic.html"));
    EXPECT_FALSE(fs::exists(bin / "html"));
    EXPECT_FALSE(fs::is_empty(runtime));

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
    EXPECT_EQ(visit(printed.substr(printed.rfind('\n', printed.size() - 2) + 1)), 303) << printed;
    EXPECT_EQ(opened().size(), 2u);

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
    EXPECT_EQ(readFile(own()), "a file of the person's");
}

TEST_F(InstalledProgram, ARunningProgramThatDoesNotAnswerFailsTheSecondStart) {
    ASSERT_EQ(run({"--version"})->ended(), 0);
    fs::create_directories(own() / "html");
    const int held = ::open((own() / "html").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto second = run();
    EXPECT_EQ(second->ended(), 1);
    EXPECT_EQ(second->err(), "Quillory is already running with its pages in \"" + own().string() +
                                 "\" but does not answer; close that one, or use it, before "
                                 "starting another.\n");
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
    ::send(connection, "open\n", 5, MSG_NOSIGNAL);
    char answer[64];
    EXPECT_LE(::recv(connection, answer, sizeof(answer), 0), 0);
    ::close(connection);
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_NE(first->err().find("Another account on this machine (user id 0) asked Quillory to "
                                "open its screen and was refused.\n"),
              std::string::npos)
        << first->err();

    const auto second = run({}, {}, kAsOtherAccount);
    EXPECT_EQ(second->ended(), 0) << second->err();
    EXPECT_EQ(opened(2).size(), 2u);
    first->signal(SIGTERM);
    EXPECT_EQ(first->ended(), 0);
}

}  // namespace
}  // namespace quillory::testing
