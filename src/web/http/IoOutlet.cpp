#include "web/http/IoOutlet.h"

#include <boost/asio/post.hpp>

#include <exception>
#include <iostream>
#include <string>

#include "web/http/HttpAnswers.h"

namespace quillory::web {

void IoOutlet::post(std::function<void()> work) {
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (!io_) {
            return;
        }
        sent_.push_back(std::move(work));
        if (coming_) {
            return;
        }
        try {
            boost::asio::post(*io_, [self = shared_from_this()] { self->runSent(); });
            coming_ = true;
            return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    std::cerr << "Quillory could not reach its network thread (" << failure
              << "); what it was sending goes with the next answer." << std::endl;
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
        coming_ = false;
    }
    for (auto& each : work) {
        try {
            each();
        } catch (const std::exception& error) {
            reportFailure(error.what());
        }
    }
}

}  // namespace quillory::web
