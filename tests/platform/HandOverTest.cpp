// A second start hands over to the running program over a socket of the account's alone.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/HandOver.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using platform::HandedOver;
using platform::HandOverListener;
using platform::HandOverPlace;

// The one address the handler gives back; it is compared with what a second start prints and never
// visited.
constexpr std::string_view kAddress = "http://127.0.0.1:1/launch/fresh";

// Each test has its own temporary folder with the socket in its "hand-over" subfolder; `asked`
// counts how often the listener called the handler.
class HandOver : public ::testing::Test {
  protected:
    TempFolder folder;
    HandOverPlace place{folder.path() / "hand-over", "socket", true};
    std::vector<HandOverPlace> places{place};
    std::atomic<int> asked = 0;

    // The handler hands back the browser wish as given, always with kAddress; the socket lasts as
    // long as the returned listener.
    std::unique_ptr<HandOverListener> listen() {
        return std::make_unique<HandOverListener>(places, [this](bool openBrowser) {
            ++asked;
            return HandedOver{openBrowser, std::string(kAddress)};
        });
    }
    // A second start's words and exit status.
    std::pair<std::string, int> secondStart(bool openBrowser) {
        // Output and errors end up in one string, so a test compares the whole text at once.
        std::ostringstream out;
        std::ostringstream err;
        const int status = platform::handOverToTheRunningOne(
            {place}, folder.path(), openBrowser, [](const std::string&) { return false; }, out,
            err);
        return {out.str() + err.str(), status};
    }
    // A raw connection to the running program's socket.
    int connectRaw() const {
        const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const std::string path = (place.folder / place.name).string();
        // One byte is kept free so the zeroed address still ends in a null.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        EXPECT_EQ(::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        return connection;
    }
};

TEST_F(HandOver, ASecondStartHasTheBrowserOpenedOrGetsTheAddress) {
    const auto running = listen();
    const std::string said =
        "Quillory is already running with its pages in \"" + folder.path().string() + "\"";
    // Wanting the browser, the running one opens it and the second start only says so; otherwise
    // it prints the one-time address on a line of its own.
    EXPECT_EQ(secondStart(true),
              std::pair(said + "; it has opened your web browser on its screen.\n", 0));
    EXPECT_EQ(secondStart(false),
              std::pair(said +
                            ". Open this one-time address in your web browser to reach its "
                            "screen:\n" +
                            std::string(kAddress) + "\n",
                        0));
    // Each of the two second starts reached the handler once.
    EXPECT_EQ(asked, 2);
}

// A plain file is left at the socket's name, as a killed run would leave it; the listener must put
// a socket of mode 0600 there, in a folder of mode 0700.
TEST_F(HandOver, TheSocketIsTheOwnersAloneAndAStaleOneIsReplaced) {
    fs::create_directory(place.folder, folder.path());
    fs::permissions(place.folder, fs::perms::owner_all);
    writeFile(place.folder / place.name, "left by a killed run");
    const auto running = listen();
    struct stat status = {};
    ASSERT_EQ(::stat(place.folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((place.folder / place.name).c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(secondStart(true).second, 0);
}

// Without a listener there is no socket to reach, before one is made and after one is gone; both
// times the second start prints the same sentence and exits with 1.
TEST_F(HandOver, NoOneListeningIsToldAndFails) {
    const std::string told = "Quillory is already running with its pages in \"" +
                             folder.path().string() +
                             "\" but does not answer; close that one, or use it, before starting "
                             "another.\n";
    EXPECT_EQ(secondStart(true), std::pair(told, 1));
    // A listener that goes takes its socket with it.
    listen().reset();
    EXPECT_FALSE(fs::exists(place.folder / place.name));
    EXPECT_EQ(secondStart(true), std::pair(told, 1));
}

TEST_F(HandOver, WhatIsNoRequestGetsNothingAndTheNextIsAnswered) {
    const auto running = listen();
    // Unknown words, "open" without its newline, two requests at once, an overlong line and
    // nothing at all: none of them may reach the handler.
    const std::string requests[] = {"garbage\n", "open", "open\nopen\n",
                                    std::string(4096, 'o') + "\n", ""};
    for (const std::string& request : requests) {
        const int connection = connectRaw();
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        // Shutting the writing side tells the listener no more bytes come; for the empty request
        // it stays open, so the listener must end the connection itself.
        if (!request.empty()) {
            ::shutdown(connection, SHUT_WR);
        }
        // A peer that sends nothing is let go in time, so that the second start after it is
        // answered.
        char answer[64];
        // recv gives 0 on an orderly close and -1 on an error; either way no answer came.
        EXPECT_LE(::recv(connection, answer, sizeof(answer), 0), 0) << request.substr(0, 16);
        ::close(connection);
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(secondStart(true).second, 0);
}

// A connection that sends nothing stays open while a second start runs, which still gets its
// answer and exits with 0.
TEST_F(HandOver, ASecondStartWaitsForAPeerThatHoldsTheProgramUp) {
    const auto running = listen();
    const int slow = connectRaw();
    EXPECT_EQ(secondStart(true).second, 0);
    ::close(slow);
}

}  // namespace
}  // namespace quillory::testing
