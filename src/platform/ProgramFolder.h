#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/OpenDescriptor.h"

namespace quillory::platform {

// Why the program's folder cannot be used, as a sentence naming the folder.
class FolderProblem : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the choice of the folder depends on.
struct Surroundings {
    // The folder of the executable, all links resolved.
    std::filesystem::path executableFolder;
    // The running account (effective uid).
    uid_t account = 0;
    // XDG_STATE_HOME as set, empty where it is not.
    std::string stateHome;
    // HOME as set, or the account's home folder from the passwd entry where it is not.
    std::string home;
};

// The running process's surroundings.
Surroundings surroundingsOfThisProcess();

// The account's own folder, to be made: `base` (made where missing where `makeBase` says so,
// otherwise it must be there), and below it the folders of `below`, each made for the account
// alone where missing. The way to it is checked as openCheckedWay says.
struct OwnFolder {
    std::filesystem::path base;
    bool makeBase = false;
    std::vector<std::string> below;
    // What ships, to fill the folder's "html" from at each start.
    std::filesystem::path shipped;
};

// The folder the program writes in, the one that holds "html": the folder the windows know as
// the executable's.
struct ProgramFolder {
    // Names the folder to people; never opened again once the folder is held.
    std::filesystem::path path;
    // Where it is the account's own folder rather than the one beside the program.
    std::optional<OwnFolder> own;
    // The folder and its "html", opened (read-only, close-on-exec) and checked: everything the
    // program does in them goes through these, so a folder renamed or exchanged for another
    // after the check cannot redirect it. Held from the choice on for the folder beside the
    // program, and once made (makeOwnFolder) for the account's own.
    OpenDescriptor programFolder;
    OpenDescriptor html;
};

// The one rule: the folder beside the program where an "html" folder stands there, belongs to
// the running account and does not lie under /usr (as in a checkout's build folder); everywhere
// else the account's own, $XDG_STATE_HOME/quillory (the variable counting only when absolute) or
// ~/.local/state/quillory. Throws FolderProblem where the account has no home to hold it, or
// where nothing ships to fill it from.
//
// The folder beside the program is taken as it is, its way unchecked: whoever can change the
// folder the program lies in can change the program itself, so no check of that way could
// protect this start; its "html" is opened once, and the opening checked is the one used.
ProgramFolder chooseProgramFolder(const Surroundings& surroundings);

// What ships with the program: where the install puts it beside the executable's folder (the
// installed program), else <executable folder>/html (a build folder); nothing where neither
// is.
std::optional<std::filesystem::path> shippedPages(const std::filesystem::path& executableFolder);

}  // namespace quillory::platform
