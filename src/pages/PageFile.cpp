#include "pages/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quillory::pages {

namespace {

// A page being written is "<page>.writing-" and six random characters until it is renamed.
constexpr std::string_view kTemporaryMark = ".writing-";
constexpr std::size_t kTemporaryRandomPart = 6;

PageError failure(const std::filesystem::path& page, const std::string& why) {
    return PageError{"The page \"" + page.string() + "\" could not be written: " + why};
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

PageFile::PageFile(std::filesystem::path page) : page_(std::move(page)) {}

std::optional<PageError> PageFile::close() {
    // A fresh file of a name nobody can have prepared: whatever is planted beside the page, a
    // link included, is never opened, let alone written through.
    std::string temporary = page_.string() + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return failure(page_, std::strerror(errno));
    }
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, text_);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const std::string why = std::strerror(written ? errno : writeError);
        ::unlink(temporary.c_str());
        return failure(page_, why);
    }
    std::error_code error;
    std::filesystem::rename(temporary, page_, error);
    if (error) {
        ::unlink(temporary.c_str());
        return failure(page_, error.message());
    }
    return std::nullopt;
}

void removeUnfinishedPages(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t mark = name.rfind(kTemporaryMark);
        std::error_code ignored;
        if (mark != std::string::npos && mark > 0 &&
            name.size() == mark + kTemporaryMark.size() + kTemporaryRandomPart &&
            entry.symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace quillory::pages
