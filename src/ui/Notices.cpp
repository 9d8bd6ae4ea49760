#include "ui/Notices.h"

#include <utility>

namespace quillory::ui {

void Notices::add(Notice notice) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(notice));
}

std::vector<Notice> Notices::takeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}

}  // namespace quillory::ui
