#include <gtest/gtest.h>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/require.hpp>

#include <atomic>
#include <memory>
#include <new>
#include <vector>

#include "support/StderrCapture.h"
#include "web/http/IoOutlet.h"

namespace quillory::testing {
namespace {

namespace asio = boost::asio;

// The io context's executor, whose posts fail as an allocation does while `failing` is set.
struct FailingExecutor {
    asio::any_io_executor io;
    std::shared_ptr<std::atomic<bool>> failing;

    asio::execution_context& query(asio::execution::context_t) const noexcept {
        return asio::query(io, asio::execution::context);
    }
    FailingExecutor require(asio::execution::blocking_t::never_t never) const {
        return {asio::require(io, never), failing};
    }
    template <typename Work>
    void execute(Work&& work) const {
        if (*failing) {
            throw std::bad_alloc();
        }
        io.execute(std::forward<Work>(work));
    }
    bool operator==(const FailingExecutor&) const noexcept = default;
};

TEST(IoOutletTest, WorkWhosePostFailedIsKeptAndGoesWithTheNextThatSucceeds) {
    asio::io_context io;
    const auto serving = asio::make_work_guard(io);
    const auto failing = std::make_shared<std::atomic<bool>>(true);
    const auto outlet =
        std::make_shared<web::IoOutlet>(FailingExecutor{io.get_executor(), failing});
    std::vector<int> ran;
    StderrCapture terminal;
    EXPECT_NO_THROW(outlet->post([&] { ran.push_back(1); }));
    EXPECT_NO_THROW(outlet->post([&] { ran.push_back(2); }));
    EXPECT_NE(terminal.told(), "") << "the failed post was not told";
    io.poll();
    EXPECT_TRUE(ran.empty());
    *failing = false;
    outlet->post([&] { ran.push_back(3); });
    io.poll();
    EXPECT_EQ(ran, (std::vector{1, 2, 3}));
    outlet->post([&] { ran.push_back(4); });
    io.poll();
    EXPECT_EQ(ran, (std::vector{1, 2, 3, 4}));
}

}  // namespace
}  // namespace quillory::testing
