#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

namespace quillory::testing {

// Counts the pages written into a folder. A page is written to a temporary file and renamed into
// place, so every finished write is one rename into the folder, which the kernel reports. The
// creations are watched too: the kernel merges two identical events in a row, and the creation
// of the temporary file stands between two renames of the same page.
class PageWrites {
  public:
    explicit PageWrites(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE);
    }
    ~PageWrites() { close(fd_); }
    PageWrites(const PageWrites&) = delete;
    PageWrites& operator=(const PageWrites&) = delete;

    // The writes of each page since the last call.
    std::map<std::string, int> take() {
        std::map<std::string, int> writes;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = read(fd_, buffer, sizeof buffer);
            if (length <= 0) {
                return writes;
            }
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0) {
                    ++writes[event->name];
                }
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }
    // The writes of one page since the last call.
    int take(const std::string& page) { return take()[page]; }

  private:
    int fd_;
};

}  // namespace quillory::testing
