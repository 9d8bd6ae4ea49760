#include "platform/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace quillory::platform {

namespace {

// How often a start waiting for a folder that is being let go looks again.
constexpr std::chrono::milliseconds kLookingAgain{20};

}  // namespace

std::optional<FolderLock> FolderLock::take(int folder,
                                           std::chrono::steady_clock::time_point deadline) {
    if (folder < 0) {
        return FolderLock(-1);
    }
    while (true) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return FolderLock(folder);
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return FolderLock(-1);  // a file system without locks: nothing to hold
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kLookingAgain);
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : held_(std::exchange(other.held_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(held_, other.held_);
    return *this;
}

FolderLock::~FolderLock() {
    if (held_ >= 0) {
        ::flock(held_, LOCK_UN);
    }
}

}  // namespace quillory::platform
