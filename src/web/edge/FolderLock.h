#pragma once

#include <stdexcept>

#include "ui/FolderHandle.h"

namespace quillory::web {

// Another program holds the folder: the sentence names it.
class FolderHeld : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One program per page folder: holds a lock on the folder for as long as it lives. The lock is
// taken on the folder's handle, through which the program writes and serves its pages, so the
// folder locked is the folder used even if its path comes to name another. The kernel lets the
// lock go when the process ends, however it ends, so a killed program never leaves the folder
// locked.
class FolderLock {
  public:
    // Throws FolderHeld, naming the folder, when another program holds it. A folder that
    // cannot be opened is not locked: the program's start-up says what is wrong with it. The
    // handle must outlive the lock.
    explicit FolderLock(const ui::FolderHandle& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int descriptor_ = -1;  // the handle's, while locked
};

}  // namespace quillory::web
