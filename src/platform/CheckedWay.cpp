#include "platform/CheckedWay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/AccountNames.h"
#include "platform/ProgramFolder.h"
#include "platform/Quoted.h"

namespace quillory::platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kAccountAlone = 0700;

// A name still to walk, and whether it may be made where it is missing.
struct Step {
    std::string name;
    bool mayMake;
};

// The folder the walk stands in: its opening, its path, and whether only its owner can write it
// (which a link standing in it needs).
struct Standing {
    OpenDescriptor at;
    fs::path path;
    bool onlyOwnerWrites = false;
};

std::string refusal(const fs::path& programFolder) {
    return "Quillory will not keep its pages in " + quoted(programFolder) + ": ";
}

// Who besides its owner can write a file of this status; empty where nobody.
std::string othersWhoWrite(const struct stat& status) {
    if ((status.st_mode & S_IWOTH) != 0) {
        return "every account";
    }
    if ((status.st_mode & S_IWGRP) != 0) {
        return nameOfGroup(status.st_gid);
    }
    return "";
}

std::string whatToDoWithAnotherAccountsFolder(uid_t account) {
    if (account == 0) {
        return " Run as root, Quillory keeps its pages in root's own home: start it from a root "
               "login (sudo -i, su -l) rather than with another person's HOME (sudo -E, su), or "
               "set HOME to root's home folder.";
    }
    return " Set XDG_STATE_HOME to a folder of your own and start Quillory again.";
}

// Passes a folder on the way, or throws why not.
void checkFolderOnTheWay(const struct stat& status, const fs::path& path, uid_t account,
                         const fs::path& programFolder) {
    if (status.st_uid != 0 && status.st_uid != account) {
        throw FolderProblem(refusal(programFolder) + "the folder " + quoted(path) +
                            " on the way there belongs to " + nameOfAccount(status.st_uid) +
                            ", which could put a folder of its own in the place of Quillory's." +
                            whatToDoWithAnotherAccountsFolder(account));
    }
    const std::string others = othersWhoWrite(status);
    const bool likeTmp = status.st_uid == 0 && (status.st_mode & S_ISVTX) != 0;
    if (!others.empty() && !likeTmp) {
        throw FolderProblem(refusal(programFolder) + others + " can write the folder " +
                            quoted(path) +
                            " on the way there, and so could put a folder of its own in the "
                            "place of Quillory's. Have that folder made writable by its owner "
                            "alone (chmod go-w " +
                            quoted(path) +
                            "), or set XDG_STATE_HOME to a folder only you can write, and start "
                            "Quillory again.");
    }
}

// Passes a link on the way, or throws why not.
void checkLink(const struct stat& status, const fs::path& path, const Standing& standing,
               uid_t account, const fs::path& programFolder) {
    const std::string whatToDo =
        " Put the folder it leads to in its place, or set XDG_STATE_HOME to a folder of your own, "
        "and start Quillory again.";
    if (status.st_uid != 0 && status.st_uid != account) {
        throw FolderProblem(refusal(programFolder) + "the link " + quoted(path) +
                            " on the way there belongs to " + nameOfAccount(status.st_uid) + "." +
                            whatToDo);
    }
    if (!standing.onlyOwnerWrites) {
        throw FolderProblem(refusal(programFolder) + "the link " + quoted(path) +
                            " on the way there stands in a folder other accounts can write, so "
                            "one of them may have put it there." +
                            whatToDo);
    }
}

FolderProblem cannotMake(const fs::path& folder, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return FolderProblem("Quillory cannot make its folder " + quoted(folder) +
                             ": the disk is full. Make room on it and start Quillory again.");
    }
    return FolderProblem("Quillory cannot make its folder " + quoted(folder) + ": " +
                         std::strerror(error) + ".");
}

FolderProblem cannotEnter(const fs::path& folder, int error, const fs::path& programFolder) {
    if (error == ENOENT) {
        return FolderProblem(refusal(programFolder) + "the folder " + quoted(folder) +
                             " does not exist. Make it, or set XDG_STATE_HOME to a folder of "
                             "your own, and start Quillory again.");
    }
    return FolderProblem("Quillory cannot keep its pages in " + quoted(programFolder) +
                         ": the folder " + quoted(folder) + " cannot be opened (" +
                         std::strerror(error) + ").");
}

// The names of a path below its root, in order.
std::vector<std::string> namesOf(const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& part : path.relative_path()) {
        if (!part.empty()) {
            names.push_back(part.string());
        }
    }
    return names;
}

Standing theRoot(uid_t account, const fs::path& programFolder) {
    Standing root{OpenDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), "/", false};
    struct stat status = {};
    if (!root.at || ::fstat(root.at.get(), &status) != 0) {
        throw cannotEnter("/", errno, programFolder);
    }
    checkFolderOnTheWay(status, "/", account, programFolder);
    root.onlyOwnerWrites = othersWhoWrite(status).empty();
    return root;
}

// The folder `name` made in `standing` for the account alone, opened.
OpenDescriptor makeFolder(const Standing& standing, const std::string& name) {
    const fs::path path = standing.path / name;
    if (::mkdirat(standing.at.get(), name.c_str(), kAccountAlone) != 0 && errno != EEXIST) {
        throw cannotMake(path, errno);
    }
    OpenDescriptor made(
        ::openat(standing.at.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Exactly 0700 whatever the umask: the mode asked of mkdir is only an upper bound.
    if (made) {
        ::fchmod(made.get(), kAccountAlone);
    }
    return made;
}

// What a link holds, read through its own opening.
std::string linkTarget(int link, const fs::path& path, const fs::path& programFolder) {
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t size = ::readlinkat(link, "", target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) >= target.size()) {
        throw cannotEnter(path, size < 0 ? errno : ENAMETOOLONG, programFolder);
    }
    return {target.data(), static_cast<std::size_t>(size)};
}

}  // namespace

OpenDescriptor openCheckedWay(const fs::path& folder, std::size_t namesThatMustExist, uid_t account,
                              const fs::path& programFolder) {
    std::deque<Step> left;
    for (const std::string& name : namesOf(folder)) {
        left.push_back({name, left.size() >= namesThatMustExist});
    }
    Standing standing = theRoot(account, programFolder);
    int links = 0;
    while (!left.empty()) {
        const Step step = left.front();
        left.pop_front();
        if (step.name == ".") {
            continue;
        }
        const bool up = step.name == "..";
        const fs::path path = up ? standing.path.parent_path() : standing.path / step.name;
        OpenDescriptor next(
            ::openat(standing.at.get(), step.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!next && errno == ENOENT && step.mayMake) {
            next = makeFolder(standing, step.name);
        }
        struct stat status = {};
        if (!next || ::fstat(next.get(), &status) != 0) {
            throw cannotEnter(path, errno, programFolder);
        }
        if (S_ISLNK(status.st_mode)) {
            checkLink(status, path, standing, account, programFolder);
            if (++links > kMostLinksOnTheWay) {
                throw FolderProblem(refusal(programFolder) +
                                    "the way there goes through more "
                                    "than " +
                                    std::to_string(kMostLinksOnTheWay) +
                                    " links, or round in a circle, at " + quoted(path) + ".");
            }
            const fs::path target = linkTarget(next.get(), path, programFolder);
            const std::vector<std::string> names = namesOf(target);
            for (auto name = names.rbegin(); name != names.rend(); ++name) {
                left.push_front({*name, false});
            }
            if (target.is_absolute()) {
                standing = theRoot(account, programFolder);
            }
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            throw FolderProblem(refusal(programFolder) + "a file stands where the folder " +
                                quoted(path) +
                                " should be. Move it away and start Quillory again.");
        }
        checkFolderOnTheWay(status, path, account, programFolder);
        standing = {std::move(next), path, othersWhoWrite(status).empty()};
    }
    return std::move(standing.at);
}

OpenDescriptor holdOwnFolder(int parent, const std::string& name, const fs::path& path,
                             uid_t account) {
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    OpenDescriptor folder(::openat(parent, name.c_str(), flags));
    if (!folder && errno == ENOENT) {
        if (::mkdirat(parent, name.c_str(), kAccountAlone) != 0 && errno != EEXIST) {
            throw cannotMake(path, errno);
        }
        folder = OpenDescriptor(::openat(parent, name.c_str(), flags));
    }
    struct stat status = {};
    if (!folder || ::fstat(folder.get(), &status) != 0) {
        const int error = errno;
        if (::fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(status.st_mode)) {
            throw FolderProblem(
                "Quillory will not use " + quoted(path) +
                " for its pages: " + (S_ISLNK(status.st_mode) ? "a link" : "a file") +
                " stands where its folder should be. Move it away and start Quillory again.");
        }
        throw FolderProblem("Quillory cannot open its folder " + quoted(path) + ": " +
                            std::strerror(error) + ".");
    }
    if (status.st_uid != account) {
        throw FolderProblem("Quillory will not use " + quoted(path) +
                            " for its pages: it belongs to " + nameOfAccount(status.st_uid) +
                            ", another account. Move it away, or set XDG_STATE_HOME to a folder "
                            "of your own, and start Quillory again.");
    }
    if (const std::string others = othersWhoWrite(status); !others.empty()) {
        throw FolderProblem("Quillory will not use " + quoted(path) + " for its pages: " + others +
                            " can write it, so what it holds may not be yours alone. Look through "
                            "it, make it yours alone (chmod 700 " +
                            quoted(path) + "), and start Quillory again.");
    }
    // Made under an odd umask, or opened to others since: what the account keeps there is its own.
    if ((status.st_mode & 07777) != kAccountAlone && ::fchmod(folder.get(), kAccountAlone) != 0) {
        throw FolderProblem("Quillory cannot make " + quoted(path) +
                            " its account's alone: " + std::strerror(errno) + ".");
    }
    return folder;
}

}  // namespace quillory::platform
