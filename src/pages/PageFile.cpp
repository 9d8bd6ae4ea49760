#include "pages/PageFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quillory::pages {

namespace {

// A page being written is "<page>.writing-" and six random letters or digits until it is renamed.
constexpr std::string_view kTemporaryMark = ".writing-";
constexpr std::size_t kTemporaryRandomPart = 6;
constexpr std::string_view kRandomLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names to try before giving up, should some be taken.
constexpr int kTemporaryAttempts = 100;

bool isUnfinishedPage(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string_view::npos && mark > 0 &&
           name.size() == mark + kTemporaryMark.size() + kTemporaryRandomPart;
}

std::string temporaryName(const std::string& page) {
    std::array<unsigned char, kTemporaryRandomPart> random{};
    // A short draw leaves zeros: the name is only less likely to be free, never unsafe, as the
    // file is made only if no file of its name is there.
    [[maybe_unused]] const auto drawn = ::getrandom(random.data(), random.size(), 0);
    std::string name = page + std::string(kTemporaryMark);
    for (const unsigned char byte : random) {
        name += kRandomLetters[byte % kRandomLetters.size()];
    }
    return name;
}

PageError failure(const std::filesystem::path& page, int error) {
    return PageError{"The page \"" + page.string() +
                     "\" could not be written: " + std::strerror(error)};
}

// 0 once all of it is written, or why it could not be: a write that takes nothing sets no errno.
int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

// Each failure's errno is taken the moment it is set: naming the page calls more of the system.
std::optional<PageError> PageFile::close() {
    const int folder = folder_->descriptor();
    if (folder < 0) {
        const int error = errno;
        return failure(path(), error);
    }
    // A fresh file of a name nobody can have prepared: whatever is planted beside the page, a
    // link included, is never opened, let alone written through.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
        temporary = temporaryName(name_);
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        return failure(path(), error);
    }
    int error = ::fchmod(fd, 0644) == 0 ? writeAll(fd, text_) : errno;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::renameat(folder, temporary.c_str(), folder, name_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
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
        if (isUnfinishedPage(entry->d_name) &&
            ::fstatat(at, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(at, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

}  // namespace quillory::pages
