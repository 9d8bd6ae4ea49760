#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// The account's own folder, to be made: `base`, made first where `makeBase` says so, and below
// it the folders of `below`, each made for the account alone and entered without following a
// link, so that a link planted on the way leads nowhere.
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
    std::filesystem::path path;
    // Where it is the account's own folder rather than the one beside the program.
    std::optional<OwnFolder> own;
};

// The one rule: the folder beside the program where an "html" folder stands there, belongs to
// the running account and does not lie under /usr (as in a checkout's build folder); everywhere
// else the account's own, $XDG_STATE_HOME/quillory (the variable counting only when absolute) or
// ~/.local/state/quillory. Throws FolderProblem where the account has no home to hold it, or
// where nothing ships to fill it from.
ProgramFolder chooseProgramFolder(const Surroundings& surroundings);

// What ships with the program: <executable folder>/../share/quillory/html where that is a folder
// (the installed program), else <executable folder>/html (a build folder); nothing where neither
// is.
std::optional<std::filesystem::path> shippedPages(const std::filesystem::path& executableFolder);

}  // namespace quillory::platform
