/*
 * Runs a request's work on the user-interface thread by offering it to the application, racing it
 * against a timer on the io thread. If the timer fires while the offer can still be withdrawn, the
 * request gets 503 instead. The work's answer, or 500 when it throws, is posted back to the io
 * thread, which sends it and then cancels the timer.
 */
#include "web/edge/UiHandOff.h"

#include <boost/asio/steady_timer.hpp>

#include <exception>
#include <memory>
#include <utility>

#include "web/http/HttpAnswers.h"

namespace quillory::web {

Response endedAnswer() {
    return answer(200, R"({"ended":true})", kJsonType);
}

UiHandOff::UiHandOff(ui::Application& app, HttpServer& http, std::chrono::milliseconds patience)
    : app_(app), http_(http), patience_(patience) {}

void UiHandOff::answer(const Reply& reply, std::function<Response()> work) {
    // The timer belongs to the io thread: the work only asks that thread to cancel it.
    auto timer = std::make_shared<boost::asio::steady_timer>(http_.io(), patience_);
    const auto withdraw = app_.offer(
        [this, reply, outlet = http_.outlet(), timer = std::weak_ptr(timer),
         work = std::move(work)] {
            Response response = [&] {
                try {
                    return app_.ended() ? endedAnswer() : work();
                } catch (const std::exception& error) {
                    reportFailure(error.what());
                    return failureAnswer();
                }
            }();
            // One trip to the io thread: the answer leaves first, then the patience ends.
            outlet->post([reply, timer, response = std::move(response)]() mutable {
                reply.now(std::move(response));
                // The async_wait handler holds the timer strongly until it runs; once it has, the
                // lock finds nothing and there is nothing to cancel.
                if (const auto waiting = timer.lock()) {
                    waiting->cancel();
                }
            });
        },
        [reply] { reply(endedAnswer()); });
    timer->async_wait([reply, withdraw, timer](boost::system::error_code error) {
        // A cancelled wait, or an offer the user-interface thread has already taken up, sends
        // nothing here, because the work's own answer will come.
        if (error || !withdraw()) {
            return;
        }
        Response busy = textAnswer(
            503, "Quillory is busy and could not take this request up in time; try again.");
        busy.set(boost::beast::http::field::retry_after, "1");
        reply(std::move(busy));
    });
}

}  // namespace quillory::web
