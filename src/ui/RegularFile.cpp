#include "ui/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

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

FileContents readRegularFile(const std::filesystem::path& file) {
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) {
        return {{}, reasonOf(errno)};
    }
    return readRegularFile(in.fd);
}

FileContents readRegularFile(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return {{}, reasonOf(errno)};
    }
    if (S_ISDIR(status.st_mode)) {
        return {{}, reasonOf(EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, "it is not an ordinary file"};
    }
    FileContents contents;
    contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> buffer{};
    while (true) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got == 0) {
            return contents;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {{}, reasonOf(errno)};
        }
        contents.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace quillory::ui
