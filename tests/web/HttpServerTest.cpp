#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "web/HttpServer.h"

namespace quillory::testing {
namespace {

using namespace std::chrono_literals;

class HttpServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.bind();
        server.start();
    }
    web::HttpServer server{web::ServerLimits{}, web::HttpHandler{}};
};

TEST_F(HttpServerTest, WorkSentToTheSleepingIoThreadWakesIt) {
    // Long past its lingering, with nothing to do, the io thread sleeps in its wait for the
    // network; only the work's arrival can wake it.
    std::this_thread::sleep_for(50ms);
    std::promise<std::thread::id> ranOn;
    server.outlet()->post([&] { ranOn.set_value(std::this_thread::get_id()); });
    auto ran = ranOn.get_future();
    ASSERT_EQ(ran.wait_for(30s), std::future_status::ready) << "the io thread was never woken";
    EXPECT_NE(ran.get(), std::this_thread::get_id());
}

TEST_F(HttpServerTest, WorkSentAfterTheServerStoppedIsDropped) {
    server.stop();
    bool ran = false;
    server.outlet()->post([&] { ran = true; });
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace quillory::testing
