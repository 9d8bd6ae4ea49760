/*
 * Decides which folder the program writes in, and gathers what that choice reads from the process.
 * surroundingsOfThisProcess collects the executable's folder, the effective account and two
 * environment values. chooseProgramFolder takes the folder beside the executable where its "html"
 * is owned by the account; otherwise it checks that shipped pages exist and describes the
 * account's own folder, which makeOwnFolder then creates.
 */
#include "platform/ProgramFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace quillory::platform {

namespace fs = std::filesystem;

namespace {

// Programs installed under /usr are read-only to their users, root included: whatever stands
// beside them is what ships, never a folder to write in.
bool underUsr(const fs::path& folder) {
    // For "/usr/bin" the first name after "/" is "usr"; a relative path never counts as under
    // /usr.
    const auto first = ++folder.begin();
    return folder.is_absolute() && first != folder.end() && *first == "usr";
}

// The folder beside the program and its "html", held, where that "html" is a folder of the
// account's and the program does not lie under /usr; nothing otherwise.
std::optional<ProgramFolder> folderBeside(const fs::path& executableFolder, uid_t account) {
    if (underUsr(executableFolder)) {
        return std::nullopt;
    }
    ProgramFolder beside{
        executableFolder,
        std::nullopt,
        OpenDescriptor(::open(executableFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        {}};
    if (beside.programFolder) {
        // html is opened through the folder's descriptor with O_NOFOLLOW, so a link named html is
        // refused, and the ownership check below applies to this very opening.
        beside.html = OpenDescriptor(::openat(beside.programFolder.get(), "html",
                                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    struct stat status = {};
    // Returning nothing closes both descriptors held in beside.
    if (!beside.html || ::fstat(beside.html.get(), &status) != 0 || status.st_uid != account) {
        return std::nullopt;
    }
    return beside;
}

// Where the install puts what ships, from the folder of the executable.
constexpr const char* kShippedFromExecutable = QUILLORY_SHIPPED_FROM_EXECUTABLE;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string homeOfAccount(uid_t account) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where it names no size; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry = {};
    passwd* found = nullptr;
    if (::getpwuid_r(account, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return "";
    }
    return found->pw_dir;
}

bool isDirectory(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

}  // namespace

Surroundings surroundingsOfThisProcess() {
    Surroundings surroundings;
    surroundings.executableFolder = fs::canonical("/proc/self/exe").parent_path();
    surroundings.account = ::geteuid();
    surroundings.stateHome = environment("XDG_STATE_HOME");
    surroundings.home = environment("HOME");
    // An empty HOME counts as unset, and the passwd entry is asked instead.
    if (surroundings.home.empty()) {
        surroundings.home = homeOfAccount(surroundings.account);
    }
    return surroundings;
}

std::optional<fs::path> shippedPages(const fs::path& executableFolder) {
    const fs::path installed = (executableFolder / kShippedFromExecutable).lexically_normal();
    // The installed place is preferred over a build folder's html.
    if (isDirectory(installed)) {
        return installed;
    }
    if (isDirectory(executableFolder / "html")) {
        return executableFolder / "html";
    }
    return std::nullopt;
}

ProgramFolder chooseProgramFolder(const Surroundings& surroundings) {
    if (auto beside = folderBeside(surroundings.executableFolder, surroundings.account)) {
        return std::move(*beside);
    }
    OwnFolder own;
    const auto shipped = shippedPages(surroundings.executableFolder);
    // Checked before any folder is described, so a program with no pages fails before anything is
    // made.
    if (!shipped) {
        throw FolderProblem(
            "Quillory cannot find the pages it ships with: neither \"" +
            (surroundings.executableFolder / kShippedFromExecutable).lexically_normal().string() +
            "\" nor \"" + (surroundings.executableFolder / "html").string() + "\" is a folder.");
    }
    own.shipped = *shipped;
    // A relative XDG_STATE_HOME is invalid and ignored, as the base directory rules say.
    if (fs::path(surroundings.stateHome).is_absolute()) {
        own.base = fs::path(surroundings.stateHome).lexically_normal();
        own.makeBase = true;
        own.below = {"quillory"};
    } else if (fs::path(surroundings.home).is_absolute()) {
        own.base = fs::path(surroundings.home).lexically_normal();
        own.below = {".local", "state", "quillory"};
    } else {
        throw FolderProblem(
            "Quillory cannot tell where to keep its pages: neither XDG_STATE_HOME nor HOME names "
            "a folder, and the account has no home folder.");
    }
    fs::path path = own.base;
    for (const std::string& part : own.below) {
        path /= part;
    }
    // The own folder's descriptors stay empty until makeOwnFolder opens them.
    return {path, std::move(own), {}, {}};
}

}  // namespace quillory::platform
