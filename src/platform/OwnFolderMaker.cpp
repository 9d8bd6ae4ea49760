/*
 * Makes the account's own program folder and its "html" folder through checked descriptors, then
 * copies the shipped pages into "html". prepareProgramFolder chooses the folder and makes it only
 * where it is the account's own. fillFromShipped walks the shipped tree in name order, replaces
 * only files whose bytes differ, and records each replaced file in a Fill, so that any
 * FolderProblem it throws says how far it got.
 */
#include "platform/OwnFolderMaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CheckedWay.h"
#include "platform/Quoted.h"
#include "ui/RegularFile.h"
#include "ui/ReplacingWrite.h"

namespace quillory::platform {

namespace fs = std::filesystem;

namespace {

// The most replaced files a sentence names one by one.
constexpr std::size_t kFilesNamed = 5;

// What a fill has done so far, to tell truly where it stopped.
struct Fill {
    fs::path htmlPath;
    std::vector<fs::path> replaced;

    // What the folder holds now, after a fill cut short.
    std::string whereItStopped() const {
        if (replaced.empty()) {
            return "left what the folder held as it was.";
        }
        std::string named;
        // Names at most kFilesNamed: with 7 replaced, the first 5 are listed, then " and 2 more".
        for (std::size_t each = 0; each < replaced.size() && each < kFilesNamed; ++each) {
            named += (each == 0 ? "" : ", ") + quoted(replaced[each]);
        }
        if (replaced.size() > kFilesNamed) {
            named += " and " + std::to_string(replaced.size() - kFilesNamed) + " more";
        }
        return "had already replaced " + named +
               " with this version's; every other file is as the folder held it.";
    }
};

// A file read whole through `descriptor`, which is closed.
ui::FileContents readAndClose(int descriptor) {
    if (descriptor < 0) {
        // errno still holds the failure of the open that gave -1, since nothing has run in
        // between.
        return {{}, std::strerror(errno)};
    }
    ui::FileContents contents = ui::readRegularFile(descriptor);
    ::close(descriptor);
    return contents;
}

// Whether the file `name` in `folder` is a file holding exactly `bytes`.
bool holds(int folder, const std::string& name, const std::string& bytes) {
    const ui::FileContents copy = readAndClose(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return copy.read() && copy.bytes == bytes;
}

// What ships in `shipped`, in the order of their names, so that every fill goes the same way.
std::vector<fs::directory_entry> shippedIn(const fs::path& shipped) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(shipped), {});
    // directory_entry compares by path, so the entries come sorted by name.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void fillFolder(int folder, const fs::path& folderPath, const fs::path& shipped,
                const fs::path& below, Fill& fill) {
    for (const fs::directory_entry& entry : shippedIn(shipped)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            // A shipped subfolder is made or held inside this one for the effective account and
            // filled the same way; below grows by its name, so replaced files are named relative
            // to html.
            const OpenDescriptor inner =
                holdOwnFolder(folder, name, folderPath / name, ::geteuid());
            fillFolder(inner.get(), folderPath / name, entry.path(), below / name, fill);
            continue;
        }
        if (!entry.is_regular_file()) {
            continue;
        }
        const ui::FileContents source =
            readAndClose(::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!source.read()) {
            throw FolderProblem("Quillory cannot read " + quoted(entry.path()) +
                                ", a page it ships with: " + source.failure + ". It " +
                                fill.whereItStopped());
        }
        // A file already holding the same bytes is left alone, so a start that changes nothing
        // writes nothing.
        if (holds(folder, name, source.bytes)) {
            continue;
        }
        const int error = ui::writeReplacing(folder, name, source.bytes);
        if (error == ENOSPC || error == EDQUOT) {
            throw FolderProblem("The disk holding " + quoted(fill.htmlPath) +
                                " is full: Quillory could not copy the pages it ships with "
                                "there, and " +
                                fill.whereItStopped() +
                                " Make room on it and start Quillory again.");
        }
        if (error != 0) {
            throw FolderProblem("Quillory could not copy " + quoted(entry.path()) + " into " +
                                quoted(folderPath) + ": " + std::strerror(error) + ". It " +
                                fill.whereItStopped());
        }
        // Recorded only after a successful write, so the sentence never names a file that was not
        // replaced.
        fill.replaced.push_back(below / name);
    }
}

}  // namespace

ProgramFolder prepareProgramFolder() {
    const Surroundings surroundings = surroundingsOfThisProcess();
    ProgramFolder folder = chooseProgramFolder(surroundings);
    if (folder.own) {
        makeOwnFolder(folder, surroundings.account);
    }
    return folder;
}

void makeOwnFolder(ProgramFolder& folder, uid_t account) {
    const OwnFolder& own = *folder.own;
    fs::path parent = own.base;
    // parent is base with every name of below but the last: base "/home/user" and below {".local",
    // "state", "quillory"} give "/home/user/.local/state".
    for (std::size_t each = 0; each + 1 < own.below.size(); ++each) {
        parent /= own.below[each];
    }
    std::size_t mustExist = 0;
    // Where base may not be made, mustExist counts its names, "/home/user" giving 2; where it may
    // be made, it stays 0.
    if (!own.makeBase) {
        for (const fs::path& name : own.base.relative_path()) {
            if (!name.empty()) {
                ++mustExist;
            }
        }
    }
    const OpenDescriptor way = openCheckedWay(parent, mustExist, account, folder.path);
    OpenDescriptor programFolder = holdOwnFolder(way.get(), own.below.back(), folder.path, account);
    // html is opened through programFolder's descriptor before that descriptor is moved into
    // folder.
    folder.html = holdOwnFolder(programFolder.get(), "html", folder.path / "html", account);
    folder.programFolder = std::move(programFolder);
}

void fillFromShipped(int html, const fs::path& htmlPath, const fs::path& shipped) {
    Fill fill{htmlPath, {}};
    try {
        fillFolder(html, htmlPath, shipped, {}, fill);
    } catch (const fs::filesystem_error& error) {
        throw FolderProblem("Quillory cannot read the pages it ships with in " + quoted(shipped) +
                            ": " + error.code().message() + ". It " + fill.whereItStopped());
    }
}

}  // namespace quillory::platform
