#pragma once

#include <boost/asio/any_io_executor.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quillory::web {

// The server's io context as other threads may reach it: open until the server stops, after
// which whatever they send is released without being run. What they send takes its turn among
// the io thread's handlers, however busy the network keeps that thread: a burst of work sent
// together is one handler, and only the first of a burst wakes the thread. Each piece runs on
// its own: one that throws is told on standard error and costs the rest of its burst nothing
// (an answer that fails to go answers its request itself; see Reply).
class IoOutlet : public std::enable_shared_from_this<IoOutlet> {
  public:
    explicit IoOutlet(boost::asio::any_io_executor io) : io_(std::move(io)) {}
    // Runs `work` on the io thread, unless the server has stopped. Should the io context fail to
    // take the handler, the work waits and goes with the next work sent.
    void post(std::function<void()> work);
    void close();

  private:
    void runSent();

    std::mutex mutex_;
    std::optional<boost::asio::any_io_executor> io_;
    std::vector<std::function<void()>> sent_;
    // Whether a handler that will run what is sent is already on its way.
    bool coming_ = false;
};

}  // namespace quillory::web
