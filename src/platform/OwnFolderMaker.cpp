#include "platform/OwnFolderMaker.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/OpenDescriptor.h"
#include "platform/Quoted.h"

namespace quillory::platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kAccountAlone = 0700;

FolderProblem cannotMake(const fs::path& folder, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return FolderProblem("Quillory cannot make its folder " + quoted(folder) +
                             ": the disk is full. Make room on it and start Quillory again.");
    }
    return FolderProblem("Quillory cannot make its folder " + quoted(folder) + ": " +
                         std::strerror(error) + ".");
}

OpenDescriptor openFolder(int at, const char* name, int flags) {
    return OpenDescriptor(::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags));
}

// What stands at `name` in `at`, where it is not a folder that can be entered.
FolderProblem notAFolder(int at, const char* name, const fs::path& path, int error) {
    struct stat status = {};
    if (::fstatat(at, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode)) {
        return FolderProblem(
            "Quillory will not use " + quoted(path) +
            " for its pages: " + (S_ISLNK(status.st_mode) ? "a link" : "a file") +
            " stands where its folder should be. Move it away and start Quillory again.");
    }
    return FolderProblem("Quillory cannot open its folder " + quoted(path) + ": " +
                         std::strerror(error) + ".");
}

// The folder `name` in `at`, made for the account alone where it is missing, entered without
// following a link.
OpenDescriptor enterOrMake(int at, const char* name, const fs::path& path) {
    OpenDescriptor folder = openFolder(at, name, O_NOFOLLOW);
    if (!folder && errno == ENOENT) {
        if (::mkdirat(at, name, kAccountAlone) != 0 && errno != EEXIST) {
            throw cannotMake(path, errno);
        }
        folder = openFolder(at, name, O_NOFOLLOW);
    }
    if (!folder) {
        throw notAFolder(at, name, path, errno);
    }
    return folder;
}

void checkOwner(const OpenDescriptor& folder, const fs::path& path) {
    struct stat status = {};
    if (::fstat(folder.get(), &status) != 0) {
        throw FolderProblem("Quillory cannot open its folder " + quoted(path) + ": " +
                            std::strerror(errno) + ".");
    }
    if (status.st_uid != ::geteuid()) {
        throw FolderProblem("Quillory will not use " + quoted(path) +
                            " for its pages: it belongs to another account.");
    }
}

// The folders of `base` down from the root, made where missing, as the account's own choice:
// the links on its way are the account's to set.
void makeBase(const fs::path& base) {
    fs::path made;
    for (const fs::path& part : base) {
        made /= part;
        if (::mkdir(made.c_str(), kAccountAlone) != 0 && errno != EEXIST) {
            throw cannotMake(made, errno);
        }
    }
}

// A name for the copy of `name` being written, random so that nothing can be prepared under it.
std::string temporaryName(const std::string& name) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 6> random{};
    [[maybe_unused]] const auto drawn = ::getrandom(random.data(), random.size(), 0);
    std::string temporary = name + ".writing-";
    for (const unsigned char byte : random) {
        temporary += kLetters[byte % kLetters.size()];
    }
    return temporary;
}

// 0 once the whole of `from` is in `to`, or why not.
int copyAll(int from, int to) {
    std::array<char, 65536> buffer{};
    while (true) {
        const ssize_t size = ::read(from, buffer.data(), buffer.size());
        if (size < 0 && errno == EINTR) {
            continue;
        }
        if (size <= 0) {
            return size < 0 ? errno : 0;
        }
        for (ssize_t done = 0; done < size;) {
            const ssize_t written =
                ::write(to, buffer.data() + done, static_cast<std::size_t>(size - done));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return written < 0 ? errno : EIO;
            }
            done += written;
        }
    }
}

// Puts a copy of `source` in place of `name` in `folder`; 0, or why it could not.
int copyInto(const fs::path& source, int folder, const std::string& name) {
    const OpenDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from) {
        return errno;
    }
    std::string temporary;
    int to = -1;
    for (int attempt = 0; to < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(name);
        to = ::openat(folder, temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (to < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (to < 0) {
        return EEXIST;
    }
    int error = copyAll(from.get(), to);
    if (::close(to) != 0 && error == 0) {
        error = errno;
    }
    // The rename replaces whatever stands at the name, a link included, without following it.
    if (error == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
    }
    return error;
}

void fillFolder(int folder, const fs::path& folderPath, const fs::path& shipped,
                const fs::path& htmlPath) {
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            const OpenDescriptor inner = enterOrMake(folder, name.c_str(), folderPath / name);
            fillFolder(inner.get(), folderPath / name, entry.path(), htmlPath);
            continue;
        }
        if (!entry.is_regular_file()) {
            continue;
        }
        const int error = copyInto(entry.path(), folder, name);
        if (error == ENOSPC || error == EDQUOT) {
            throw FolderProblem("The disk holding " + quoted(htmlPath) +
                                " is full: Quillory could not copy the pages it ships with "
                                "there, and left what the folder held as it was. Make room on "
                                "it and start Quillory again.");
        }
        if (error != 0) {
            throw FolderProblem("Quillory could not copy " + quoted(entry.path()) + " into " +
                                quoted(folderPath) + ": " + std::strerror(error) + ".");
        }
    }
}

}  // namespace

ProgramFolder prepareProgramFolder() {
    ProgramFolder folder = chooseProgramFolder(surroundingsOfThisProcess());
    if (folder.own) {
        makeOwnFolder(folder);
    }
    return folder;
}

void makeOwnFolder(const ProgramFolder& folder) {
    const OwnFolder& own = *folder.own;
    if (own.makeBase) {
        makeBase(own.base);
    }
    OpenDescriptor at = openFolder(AT_FDCWD, own.base.c_str(), 0);
    if (!at) {
        throw FolderProblem("Quillory cannot keep its pages in " + quoted(folder.path) +
                            ": the folder " + quoted(own.base) + " cannot be opened (" +
                            std::strerror(errno) + ").");
    }
    fs::path path = own.base;
    for (const std::string& part : own.below) {
        path /= part;
        at = enterOrMake(at.get(), part.c_str(), path);
    }
    checkOwner(at, path);
    const OpenDescriptor html = enterOrMake(at.get(), "html", path / "html");
    checkOwner(html, path / "html");
}

void fillFromShipped(int html, const fs::path& htmlPath, const fs::path& shipped) {
    try {
        fillFolder(html, htmlPath, shipped, htmlPath);
    } catch (const fs::filesystem_error& error) {
        throw FolderProblem("Quillory cannot read the pages it ships with in " + quoted(shipped) +
                            ": " + error.code().message() + ".");
    }
}

}  // namespace quillory::platform
