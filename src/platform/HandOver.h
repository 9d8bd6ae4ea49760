#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/OpenDescriptor.h"

namespace quillory::platform {

// One Quillory per folder: a second start of the same account hands over to the running one,
// which opens the person's browser on a fresh one-time address, over a Unix socket that only the
// account can reach (a folder of its own, the socket itself the owner's alone) and whose peer's
// account the kernel names on every connection. The request is one line, "open" or "address"; the
// answer "opened", or "address <one-time address>" for the second start to print.

// Where the socket of the program whose pages are in `programFolder` lies: in $XDG_RUNTIME_DIR,
// where that is set and is a folder of the account's alone, named after the "html" folder
// (opened as `html`) so that each folder has its own; and always in the folder "hand-over" of
// the program's folder, which needs nothing from the session (su, a chroot). The running program
// listens at each, so that a second start from another session (su, ssh) finds it; a second
// start tries each in turn.
struct HandOverPlace {
    std::filesystem::path folder;
    std::string name;
    // Whether the folder is the program's own "hand-over", which the listener makes.
    bool madeByListener = false;
};
std::vector<HandOverPlace> handOverPlaces(const std::filesystem::path& programFolder, int html);

// What the running program does for a second start that wants the browser opened (or, with
// `openBrowser` false, only an address): the one-time address made for it, and whether the
// browser was opened on it.
struct HandedOver {
    bool opened = false;
    std::string address;
};
using HandOverAction = std::function<HandedOver(bool openBrowser)>;

// The running program's side: listens at each of `places` it can from a thread of its own, one
// connection at a time, each given a few seconds at most, until it goes. A connection of another
// account gets nothing, and the terminal (standard error) hears of it; one that sends no request,
// or not one of the two, gets nothing. A socket a killed run left at the place is replaced: the
// folder's lock tells that no other program listens there. Throws std::runtime_error, as a
// sentence, where it can listen nowhere.
class HandOverListener {
  public:
    HandOverListener(const std::vector<HandOverPlace>& places, HandOverAction action);
    ~HandOverListener();
    HandOverListener(const HandOverListener&) = delete;
    HandOverListener& operator=(const HandOverListener&) = delete;

  private:
    struct Socket {
        OpenDescriptor folder;
        std::string name;
        OpenDescriptor listening;
    };
    static Socket listenAt(const HandOverPlace& place);
    void serve();
    void answer(int connection);

    HandOverAction action_;
    std::vector<Socket> sockets_;
    OpenDescriptor wake_;
    std::thread server_;
};

// Opens the person's browser on an address from the second start, where it can: returns whether
// it did.
using OpenHere = std::function<bool(const std::string& address)>;

// The second start's side, for the program whose pages are in `programFolder`: asks the running
// one to open the browser (or for an address), says what came of it on `out` (or, where it does
// not answer, on `err`), and returns the exit status: 0 handed over, 1 no answer. Where the
// running one could not open a browser (it has no display: started from ssh, a console or su),
// this start opens it through `openHere` where it can, and prints the address where it cannot.
int handOverToTheRunningOne(const std::vector<HandOverPlace>& places,
                            const std::filesystem::path& programFolder, bool openBrowser,
                            const OpenHere& openHere, std::ostream& out, std::ostream& err);

}  // namespace quillory::platform
