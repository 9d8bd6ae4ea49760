// What the terminal hears before the browser is opened on the launch address.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "ProcessTable.h"
#include "SyscallRefusal.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "web/edge/FrontEnd.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

// Opens the browser where the kernel's socket table is refused, its standard error a pipe kept
// full until the opener would have been started, so that nothing said there can reach the
// terminal before then; then returns what the terminal heard, or that the opener was started
// before anything was heard.
std::string heardWithoutTheSocketTable() {
    refuseSyscall(SYS_socket, EAFNOSUPPORT, AF_NETLINK);
    const TempFolder folder;
    fs::create_directories(folder.path() / "html");
    const fs::path opened = folder.path() / "opened";
    writeFile(folder.path() / "xdg-open", "#!/bin/sh\ntouch \"${0%/*}/opened\"\n");
    fs::permissions(folder.path() / "xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (folder.path().string() + ":" + std::getenv("PATH")).c_str(), 1);
    ::setenv("DISPLAY", ":99", 1);
    FakeServices fakes;
    ui::Notices notices;
    ui::Application app{fakes.services()};
    const ui::FolderHandle html{folder.path() / "html"};
    web::FrontEnd frontEnd{app, notices, html};
    frontEnd.start();

    int terminal[2];
    const int ownStderr = ::dup(STDERR_FILENO);
    if (::pipe2(terminal, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::_Exit(2);
    }
    const std::string filler(4096, '.');
    while (::write(terminal[1], filler.data(), filler.size()) > 0) {
    }
    ::fcntl(terminal[1], F_SETFL, 0);
    ::dup2(terminal[1], STDERR_FILENO);
    std::ostringstream printed;
    std::thread announcing([&] { frontEnd.announce(printed); });
    // The opener is started, as a child of this process, before anything it does: where the
    // address went out first, the child is there long before the time is up.
    bool openedFirst = false;
    std::string trouble;
    try {
        for (int wait = 0; wait < 200 && !openedFirst; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            openedFirst = children() > 0 || fs::exists(opened);
        }
    } catch (const std::exception& error) {
        trouble = std::string("the opener could not be looked for: ") + error.what();
    }

    std::string heard;
    char buffer[4096];
    while (heard.find('\n') == std::string::npos) {
        pollfd ready{terminal[0], POLLIN, 0};
        const ssize_t size =
            ::poll(&ready, 1, 10000) > 0 ? ::read(terminal[0], buffer, sizeof(buffer)) : 0;
        if (size <= 0) {
            break;
        }
        heard.append(buffer, static_cast<std::size_t>(size));
        heard.erase(0, heard.find_first_not_of('.') == std::string::npos
                           ? heard.size()
                           : heard.find_first_not_of('.'));
    }
    announcing.join();
    for (int wait = 0; wait < 1000 && !fs::exists(opened); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::dup2(ownStderr, STDERR_FILENO);
    frontEnd.stop();
    return !trouble.empty()      ? trouble
           : openedFirst         ? "the browser was opened first"
           : !fs::exists(opened) ? "the browser was never opened"
                                 : heard;
}

// Says on standard error what the terminal heard, once the scratch folder is removed: a death
// test's child ends without unwinding.
void announceWithoutTheSocketTable() {
    std::cerr << heardWithoutTheSocketTable();
    std::_Exit(0);
}

// Where the kernel cannot say from the start which account connects, the terminal hears that
// other accounts are not kept out before the launch address is on the opener's command line for
// any of them to read.
TEST(Announce, TheTerminalHearsThatOtherAccountsAreNotKeptOutBeforeTheBrowserOpens) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        announceWithoutTheSocketTable(), ::testing::ExitedWithCode(0),
        "^Quillory cannot learn which account opens the one-time address for your browser \\(the "
        "kernel's socket table could not be opened: Address family not supported by protocol\\), "
        "so it does not keep other accounts on this machine from opening its screen through that "
        "address\\.\n$");
}

}  // namespace
}  // namespace quillory::testing
