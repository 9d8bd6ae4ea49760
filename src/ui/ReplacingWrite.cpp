#include "ui/ReplacingWrite.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quillory::ui {

namespace {

// A file being written is "<name>.writing-" and six random letters or digits until it is renamed.
constexpr std::string_view kTemporaryMark = ".writing-";
constexpr std::size_t kTemporaryRandomPart = 6;
constexpr std::string_view kRandomLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names to try before giving up, should some be taken.
constexpr int kTemporaryAttempts = 100;

std::string temporaryName(const std::string& name) {
    std::array<unsigned char, kTemporaryRandomPart> random{};
    // A short draw leaves zeros: the name is only less likely to be free, never unsafe, as the
    // file is made only if no file of its name is there.
    [[maybe_unused]] const auto drawn = ::getrandom(random.data(), random.size(), 0);
    std::string temporary = name + std::string(kTemporaryMark);
    for (const unsigned char byte : random) {
        temporary += kRandomLetters[byte % kRandomLetters.size()];
    }
    return temporary;
}

// 0 once all of it is written, or why it could not be: a write that takes nothing sets no errno.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

int writeReplacing(int folder, const std::string& name, std::string_view bytes) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
        temporary = temporaryName(name);
        fd = ::openat(folder, temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kWrittenFileMode);
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd < 0) {
        return EEXIST;
    }
    int error = ::fchmod(fd, kWrittenFileMode) == 0 ? writeAll(fd, bytes) : errno;
    if (::close(fd) != 0 && error == 0) {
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

bool isUnfinishedWrite(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string_view::npos && mark > 0 &&
           name.size() == mark + kTemporaryMark.size() + kTemporaryRandomPart;
}

}  // namespace quillory::ui
