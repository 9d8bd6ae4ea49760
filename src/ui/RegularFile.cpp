#include "ui/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace quillory::ui {

namespace {

std::string reasonOf(int error) {
    switch (error) {
        case ENOENT:
            return "there is no such file";
        case EISDIR:
            return "it is a folder, not a file";
        case EACCES:
            return "Quillory may not read it";
        default:
            return std::strerror(error);
    }
}

// What more is asked for at a time of a file that grew since its size was looked at.
constexpr std::size_t kGrowth = 16384;

// Closes the file whichever way the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

FileContents readRegularFile(const FolderHandle& folder, const std::filesystem::path& name) {
    const int at = folder.descriptor();
    if (at < 0) {
        return {{}, reasonOf(errno)};
    }
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const Descriptor in{::openat(at, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) {
        return {{}, reasonOf(errno)};
    }
    return readRegularFile(in.fd);
}

FileContents readRegularFile(int descriptor) {
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        return {{}, reasonOf(errno)};
    }
    if (S_ISDIR(status.st_mode)) {
        return {{}, reasonOf(EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, "it is not an ordinary file"};
    }
    // Read straight into the text, with a byte of room past the size the file had: a read that
    // leaves room unfilled has reached the end, so a file that has not grown is read in one call.
    // A file that gives no size (as the kernel's own files do) is read until a read finds nothing.
    const auto tooLarge = [] {
        return FileContents{{},
                            "it is larger than the " +
                                std::to_string(kLargestFileRead / (1024 * 1024)) +
                                " MiB Quillory reads",
                            true};
    };
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFileRead) {
        return tooLarge();
    }
    const bool sized = status.st_size > 0;
    FileContents contents;
    std::size_t filled = 0;
    std::size_t room = static_cast<std::size_t>(status.st_size) + 1;
    while (true) {
        contents.bytes.resize(filled + room);
        const ssize_t got = ::read(descriptor, contents.bytes.data() + filled, room);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {{}, reasonOf(errno)};
        }
        filled += static_cast<std::size_t>(got);
        if (got == 0 || (sized && static_cast<std::size_t>(got) < room)) {
            contents.bytes.resize(filled);
            return contents;
        }
        if (filled > kLargestFileRead) {
            return tooLarge();
        }
        room = kGrowth;
    }
}

}  // namespace quillory::ui
