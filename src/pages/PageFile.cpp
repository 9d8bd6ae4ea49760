#include "pages/PageFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ui/ReplacingWrite.h"

namespace quillory::pages {

namespace {

PageError failure(const std::filesystem::path& page, int error) {
    return PageError{"The page \"" + page.string() +
                     "\" could not be written: " + std::strerror(error)};
}

}  // namespace

// Each failure's errno is taken the moment it is set: naming the page calls more of the system.
std::optional<PageError> PageFile::close() {
    const int folder = folder_->descriptor();
    if (folder < 0) {
        const int error = errno;
        return failure(path(), error);
    }
    if (const int error = ui::writeReplacing(folder, name_, text_); error != 0) {
        return failure(path(), error);
    }
    return std::nullopt;
}

void removeUnfinishedPages(const ui::FolderHandle& folder) {
    const int at = folder.descriptor();
    if (at < 0) {
        return;  // a missing folder is for the start-up to report
    }
    // A listing of its own, so that reading it moves no offset of the handle's descriptor.
    const int listed = ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (entries == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status = {};
        if (ui::isUnfinishedWrite(entry->d_name) &&
            ::fstatat(at, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(at, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

}  // namespace quillory::pages
