#pragma once

#include <filesystem>

namespace quillory::web {

// One program per page folder: holds a lock on the folder for as long as it lives. The kernel
// lets the lock go when the process ends, however it ends, so a killed program never leaves the
// folder locked.
class FolderLock {
  public:
    // Throws std::runtime_error, naming the folder, when another program holds it. A folder that
    // cannot be opened is not locked: the program's start-up says what is wrong with it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int descriptor_ = -1;
};

}  // namespace quillory::web
