#include "web/IoOutlet.h"

#include <boost/asio/post.hpp>

namespace quillory::web {

void IoOutlet::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (!io_) {
        return;
    }
    sent_.push_back(std::move(work));
    if (sent_.size() == 1) {
        boost::asio::post(*io_, [self = shared_from_this()] { self->runSent(); });
    }
}

void IoOutlet::close() {
    std::vector<std::function<void()>> released;
    std::lock_guard lock(mutex_);
    io_.reset();
    released.swap(sent_);
}

void IoOutlet::runSent() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(sent_);
    }
    for (auto& each : work) {
        each();
    }
}

}  // namespace quillory::web
