/*
 * Answers the page's two requests, api/state and api/events. Each stamps the time of the request,
 * then reads its parameters or body on the server's thread and turns anything malformed away
 * there. The rest goes as one closure to UiHandOff, so notices, applied events and the JSON of
 * screen changes are all made on the user-interface thread. screen_, notices_ and pens_ are
 * touched only inside those closures. lastPageRequest_, an atomic count of steady-clock ticks, is
 * what both threads share.
 */
#include "web/edge/ScreenExchange.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "web/http/HttpAnswers.h"
#include "web/http/MediaType.h"
#include "web/http/RequestTarget.h"
#include "web/screen/UserEvents.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

// A parameter that is absent or does not begin with a number gives `absent`. Text after the digits
// is not checked, so "12abc" gives 12.
long long numberParameter(const RequestTarget& target, std::string_view name, long long absent) {
    const auto text = target.parameter(name);
    long long number = absent;
    if (!text ||
        std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc()) {
        return absent;
    }
    return number;
}

}  // namespace

ScreenExchange::ScreenExchange(ui::Application& app, const PageAddresses& pages,
                               PageNotices::KeepPrintCopy keepPrintCopy, ui::Notices& notices,
                               UiHandOff& handOff, const ServerLimits& limits)
    : app_(app),
      handOff_(handOff),
      limits_(limits),
      screen_(app, pages),
      notices_(notices, pages, std::move(keepPrintCopy)) {}

bool ScreenExchange::pageAskedWithin(std::chrono::milliseconds span) const {
    const auto asked = std::chrono::steady_clock::time_point(
        std::chrono::steady_clock::duration(lastPageRequest_.load()));
    return std::chrono::steady_clock::now() - asked <= span;
}

void ScreenExchange::notePageRequest() {
    lastPageRequest_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

void ScreenExchange::writeAnswer(JsonText& out, long long seen, const std::string& page) {
    screen_.writeChangesSince(seen, out);
    out.key("notices");
    notices_.write(page, out);
}

void ScreenExchange::sendState(const Request& request, const Reply& reply) {
    notePageRequest();
    const RequestTarget target(request.target());
    // A page that names no version is taken as version -1, and one that names no notice as notice
    // 0.
    const long long seen = numberParameter(target, "version", -1);
    const long long noticed = numberParameter(target, "noticed", 0);
    std::string page = target.parameter("page").value_or("");
    // Checked on the server's thread, so an overlong name never reaches the user-interface thread.
    if (page.size() > kMaxPageNameBytes) {
        reply(textAnswer(400, "A page's name is too long."));
        return;
    }
    // The closure runs later on the user-interface thread, so it takes its own copies of the
    // parameters rather than this call's locals.
    handOff_.answer(reply, [this, seen, noticed, page = std::move(page)] {
        notices_.heard(page, noticed, PageNotices::Clock::now());
        JsonText out;
        out.beginObject();
        writeAnswer(out, seen, page);
        out.endObject();
        return answer(200, out.take(), kJsonType);
    });
}

void ScreenExchange::takeEvents(const Request& request, const Reply& reply) {
    notePageRequest();
    // The content type is checked before the body is parsed, so a body that is not JSON gets 415
    // without being read.
    if (!isMediaType(request[http::field::content_type], kJsonType)) {
        reply(textAnswer(415, "Events come as application/json."));
        return;
    }
    EventsBody body;
    try {
        // Parsing runs on the server's thread; its std::invalid_argument becomes a 400 that
        // carries the message, and nothing is handed off.
        body = readEventsBody(request.body(), limits_.maxEventsPerRequest);
    } catch (const std::invalid_argument& error) {
        reply(textAnswer(400, std::string("Malformed events: ") + error.what() + "."));
        return;
    }
    // The body's fields are captured by value and the events are moved, because the closure
    // outlives this call.
    handOff_.answer(reply, [this, seen = body.seenVersion, noticed = body.noticed, page = body.page,
                            events = std::move(body.events)] {
        notices_.heard(page, noticed, PageNotices::Clock::now());
        int refused = 0;
        for (const UserEvent& event : events) {
            // Checked before every event because an event may end the program; any events still
            // left are dropped and the answer says the program ended.
            if (app_.ended()) {
                return endedAnswer();
            }
            // Each event is an action of its own: what it queues runs before the next one.
            bool applied = false;
            // applied is set inside the action. refused counts each event that applyEvent returned
            // false for, so three events with one refused give 1.
            app_.runUserAction([&] { applied = applyEvent(app_, event, pens_); });
            refused += applied ? 0 : 1;
        }
        if (app_.ended()) {
            return endedAnswer();
        }
        // Runs only after every event has been applied and only when the program has not ended,
        // before the answer is written.
        notices_.takeRaisedBy(page);
        // The changes are one JSON object; the count of refused events goes in front.
        JsonText out;
        out.beginObject().key("refused").value(refused);
        writeAnswer(out, seen, page);
        out.endObject();
        return answer(200, out.take(), kJsonType);
    });
}

}  // namespace quillory::web
