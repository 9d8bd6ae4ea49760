/*
 * Holds an exclusive, non-blocking flock on the folder handle's descriptor for the object's life.
 * A lock already held elsewhere becomes FolderHeld, and the destructor releases the lock.
 */
#include "web/edge/FolderLock.h"

#include <sys/file.h>

#include <cerrno>

namespace quillory::web {

FolderLock::FolderLock(const ui::FolderHandle& folder) : descriptor_(folder.descriptor()) {
    if (descriptor_ < 0) {
        return;
    }
    int locked = 0;
    // Retried when a signal interrupts the call.
    do {
        locked = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        // Cleared before either way out, so the destructor unlocks only a lock this object took.
        descriptor_ = -1;
        if (!heldByAnother) {
            return;  // a file system without locks: nothing to hold
        }
        throw FolderHeld("Quillory is already running with its pages in \"" +
                         folder.path().string() +
                         "\"; close that one, or use it, before starting another.");
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) {
        ::flock(descriptor_, LOCK_UN);
    }
}

}  // namespace quillory::web
