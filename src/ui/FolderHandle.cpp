#include "ui/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quillory::ui {

FolderHandle::~FolderHandle() {
    if (const int held = descriptor_.load(); held >= 0) {
        ::close(held);
    }
}

int FolderHandle::descriptor() const {
    int held = descriptor_.load(std::memory_order_acquire);
    if (held >= 0) {
        return held;
    }
    if (adopted_) {
        errno = EBADF;  // adopted closed: never reopened by a path that may name another folder
        return -1;
    }
    const int opened = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        return -1;
    }
    if (descriptor_.compare_exchange_strong(held, opened, std::memory_order_acq_rel)) {
        return opened;
    }
    ::close(opened);  // another thread opened it first: theirs is the folder
    return held;
}

}  // namespace quillory::ui
