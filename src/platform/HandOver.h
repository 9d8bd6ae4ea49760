#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/OpenDescriptor.h"

namespace quillory::platform {

// One Quillory per folder: a second start of the same account hands over to the running one,
// which opens the person's browser on a fresh one-time address, over a Unix socket that only the
// account can reach (a folder of its own, the socket itself the owner's alone) and whose other
// end's account the kernel names on every connection, to both ends. What travels on it is in
// HandOverWire.h; the second start's side is in SecondStart.h.

// This build's version, which the running program tells every second start.
std::string_view programVersion();

// Where the socket of the program whose pages are in `programFolder` lies: in $XDG_RUNTIME_DIR,
// where that is an absolute path to a folder of the account's alone, named after the "html"
// folder (opened as `html`) so that each folder has its own; and always in the folder
// "hand-over" of the program's folder, which needs nothing from the session (su, a chroot). The
// running program listens at each, so that a second start from another session (su, ssh) finds
// it; a second start tries each in turn.
struct HandOverPlace {
    // Names the folder to people, and opens it where `holder` is not given.
    std::filesystem::path folder;
    std::string name;
    // Whether the folder is the program's own "hand-over", which the listener makes.
    bool madeByListener = false;
    // The open folder that holds it (the program's folder), through which it is made and
    // opened, by its last name alone; -1 where it is opened by its path.
    int holder = -1;
};
// `programFolder` is the program's folder opened (-1 to open it by `programPath`).
std::vector<HandOverPlace> handOverPlaces(const std::filesystem::path& programPath,
                                          int programFolder, int html);

// What the running program does for a second start that wants the browser opened (or, with
// `openBrowser` false, only an address): the one-time address made for it, and whether the
// browser was opened on it.
struct HandedOver {
    bool opened = false;
    std::string address;
};
using HandOverAction = std::function<HandedOver(bool openBrowser)>;

// The running program's side. It listens at each of `places` it can from the moment it is made,
// which is the moment the program holds its folder, so that no second start finds the folder
// held and no one to ask. Until the program has started (answerWith), the sockets' queues hold
// the second starts that come; from then on each is answered, one at a time, each given a few
// seconds at most; once the program is ending (or failed to start), each is told so and waits
// for the folder to be let go. A connection of another account gets nothing, and the terminal
// (standard error) hears of it; one that sends no request, or not one of the two, gets nothing.
// A socket a killed run left at the place is replaced: the folder's lock tells that no other
// program listens there. Throws std::runtime_error, as a sentence, where it can listen nowhere.
//
// The sockets' names stay when it goes: it goes after the folder's lock is let go, and the name
// may by then be another program's, that took the folder and listens there in its turn.
class HandOverListener {
  public:
    HandOverListener(const std::vector<HandOverPlace>& places, std::string version);
    ~HandOverListener();
    HandOverListener(const HandOverListener&) = delete;
    HandOverListener& operator=(const HandOverListener&) = delete;

    // The program has started: second starts, those waiting first, are answered by `action`.
    void answerWith(HandOverAction action);
    // The program is ending: second starts are told so, and the action is never called again
    // once this returns.
    void tellEnding();

  private:
    struct Socket {
        OpenDescriptor folder;
        std::string name;
        OpenDescriptor listening;
    };
    enum class Stage { Starting, Started, Ending, Gone };
    static Socket listenAt(const HandOverPlace& place);
    void moveTo(Stage stage);
    Stage stage() const;
    void serve();
    void answer(int connection);

    std::string version_;
    mutable std::mutex mutex_;
    Stage stage_ = Stage::Starting;
    HandOverAction action_;
    std::vector<Socket> sockets_;
    OpenDescriptor wake_;
    std::thread server_;
};

}  // namespace quillory::platform
