#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "LoopbackPair.h"
#include "support/StderrCapture.h"
#include "web/edge/LaunchAddress.h"

namespace quillory::testing {
namespace {

namespace http = boost::beast::http;

web::RequestHead getOf(const std::string& target) {
    web::RequestHead head;
    head.method(http::verb::get);
    head.target(target);
    return head;
}

// Where the kernel cannot say who is asking, the code opens the screen as it would without the
// question, and the terminal hears once that other accounts are not kept out.
TEST(LaunchAddress, WhereTheKernelCannotSayWhoAsksItOpensForTheFirstAndSaysSoOnce) {
    web::LaunchAddress launch("/key/", std::chrono::minutes(1));
    const web::ConnectionEnds unnamed{};
    StderrCapture terminal;
    EXPECT_FALSE(launch.screen(getOf(launch.path()), unnamed).has_value());
    EXPECT_FALSE(launch.screen(getOf(launch.path()), unnamed).has_value());
    EXPECT_EQ(terminal.told(),
              "Quillory could not learn which account is opening the one-time address for your "
              "browser (the connection's ends could not be named), so it does not keep other "
              "accounts on this machine from opening its screen through that address.\n");
    EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U);
}

// A peer that closed its end before its GET was looked at gets nothing and uses nothing up: no
// answer could reach it, and the person's browser still comes after it.
TEST(LaunchAddress, APeerThatHasGoneUsesNothingUp) {
    LoopbackPair connection;
    const web::ConnectionEnds ends = connection.ends();
    ASSERT_TRUE(connection.closeClient());

    web::LaunchAddress launch("/key/", std::chrono::minutes(1));
    StderrCapture terminal;
    const auto refusal = launch.screen(getOf(launch.path()), ends);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->result_int(), 403U);
    EXPECT_EQ(terminal.told(), "");
    EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U);
}

}  // namespace
}  // namespace quillory::testing
