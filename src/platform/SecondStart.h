#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/FolderLock.h"
#include "platform/HandOver.h"

namespace quillory::platform {

// A start that holds its folder: the lock, and the listener that second starts reach from the
// moment it was taken.
struct HeldFolder {
    // Nothing where the program can listen nowhere; `unreachable` then says why.
    std::unique_ptr<HandOverListener> secondStarts;
    std::string unreachable;
    // Last, so that it is let go first: the listener goes after it, and a second start that
    // reaches it until then hears that the program is ending, never that no one is there.
    FolderLock lock;
};

// What came of a start that found its folder held and asked the program that holds it.
struct HandOverResult {
    enum class Came {
        Opened,        // the running program opened the browser on its screen
        Address,       // it gave `address`, a one-time address for this start to show or open
        NoAnswer,      // it holds the folder but answered nothing within `patience`
        StillEnding,   // it said it was ending, but held the folder on beyond `patience`
        Unreadable,    // it answered what this build cannot read
        OtherAccount,  // another account, `account`, answered at the account's own place
    };
    Came came = Came::NoAnswer;
    std::string address;
    // The running program's version, where it answered; nothing from a Quillory from before
    // versions were told.
    std::optional<std::string> runningVersion;
    uid_t account = 0;
    std::chrono::milliseconds patience{};
    // Where it gave an address for the browser it could not open, whether this start opened
    // the person's browser on it itself.
    bool openedHere = false;
};

// How long a second start waits: for the running program's answer (the whole exchange, from
// the first look for its socket to the end of its answer), and for a program that is ending to
// let the folder go.
struct SecondStartPatience {
    std::chrono::milliseconds answer{10000};
    std::chrono::milliseconds ending{10000};
};

// Takes the folder opened as `html` for this start, and listens for second starts from then on;
// where another program holds it, asks that one at `places` to open the browser (or, with
// `openBrowser` false, for an address), and waits for a program that is ending to let the folder
// go, to take it then.
std::variant<HeldFolder, HandOverResult> holdOrHandOver(int html,
                                                        const std::vector<HandOverPlace>& places,
                                                        bool openBrowser,
                                                        SecondStartPatience patience = {});

// Tells the person what came of a hand-over, naming the program's folder: on `out` where it
// handed over, on `err` where it did not. Returns the exit status: 0 handed over, 1 not.
int tellHandOver(const HandOverResult& result, const std::filesystem::path& programFolder,
                 bool openBrowser, std::ostream& out, std::ostream& err,
                 std::string_view version = programVersion());

}  // namespace quillory::platform
