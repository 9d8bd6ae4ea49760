#pragma once

#include <chrono>
#include <optional>

namespace quillory::platform {

// One program per page folder: a lock on the open folder, held for as long as it lives. It is
// taken on the descriptor through which the program writes and serves its pages, so the folder
// locked is the folder used even if its path comes to name another. The kernel lets the lock go
// when the process ends, however it ends, so a killed program never leaves the folder locked.
class FolderLock {
  public:
    // The lock on the open folder `folder`, tried at once and then in short steps until
    // `deadline`; nothing while another program holds it. A folder that is not open (-1), or one
    // on a file system without locks, gets a lock that holds nothing: the program's start-up
    // says what is wrong with the first, and the second cannot be held.
    static std::optional<FolderLock> take(int folder,
                                          std::chrono::steady_clock::time_point deadline = {});

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int held) : held_(held) {}

    int held_ = -1;  // the folder's descriptor, while it is locked through it
};

}  // namespace quillory::platform
