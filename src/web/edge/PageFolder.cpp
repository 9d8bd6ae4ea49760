#include "web/edge/PageFolder.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "ui/RegularFile.h"

namespace quillory::web {

namespace fs = std::filesystem;

PageFolder::PageFolder(const ui::FolderHandle& folder)
    : PageAddresses(folder.path()), handle_(folder) {}

std::optional<PageFolder::Resolved> PageFolder::resolve(std::string_view relative) const {
    const int held = handle_.descriptor();
    if (held < 0 || !isPlainRelative(relative)) {
        return std::nullopt;
    }
    // The kernel's name for the open folder leads to it wherever it has been moved.
    const fs::path opened = "/proc/self/fd/" + std::to_string(held);
    std::error_code error;
    Resolved now{fs::canonical(opened, error), {}};
    if (!error) {
        now.file = fs::canonical(opened / fs::path(relative), error);
    }
    if (error || !leadsIn(now.file.lexically_relative(now.folder)) ||
        !fs::is_regular_file(now.file, error)) {
        return std::nullopt;
    }
    return now;
}

std::optional<fs::path> PageFolder::fileToServe(std::string_view relative) const {
    auto resolved = resolve(relative);
    return resolved ? std::optional(std::move(resolved->file)) : std::nullopt;
}

int PageFolder::openBeneath(const fs::path& relative) const {
    const int folder = handle_.descriptor();
    // Non-blocking, so that a pipe swapped in opens at once and is then refused.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    open_how how{};
    how.flags = kFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const auto opened = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof(how));
    if (opened >= 0 || errno != ENOSYS) {
        return static_cast<int>(opened);
    }
    // A kernel before openat2: the same walk, one folder at a time, never through a link.
    int at = folder;
    for (auto part = relative.begin(); at >= 0 && part != relative.end(); ++part) {
        const bool last = std::next(part) == relative.end();
        const int next =
            ::openat(at, part->c_str(),
                     last ? kFlags | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (at != folder) {
            ::close(at);
        }
        at = next;
    }
    return at;
}

std::optional<PageFolder::ServedFile> PageFolder::serve(std::string_view relative) const {
    const auto checked = resolve(relative);
    if (!checked) {
        return std::nullopt;
    }
    const int descriptor = openBeneath(checked->file.lexically_relative(checked->folder));
    if (descriptor < 0) {
        return std::nullopt;
    }
    ui::FileContents contents = ui::readRegularFile(descriptor);
    ::close(descriptor);
    if (contents.tooLarge) {
        // It is there, but too large to be had: a failure to tell, not a page that is missing.
        throw std::length_error("\"" + std::string(relative) +
                                "\" cannot be served: " + contents.failure + ".");
    }
    if (!contents.read()) {
        return std::nullopt;
    }
    return ServedFile{std::move(contents.bytes), contentType(checked->file)};
}

}  // namespace quillory::web
