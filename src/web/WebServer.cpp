#include "web/WebServer.h"

#include <boost/asio/steady_timer.hpp>

#include <charconv>
#include <stdexcept>

#include "web/HttpAnswers.h"
#include "web/JsonText.h"
#include "web/KeyRefusal.h"
#include "web/MediaType.h"
#include "web/PageSettings.h"
#include "web/RequestTarget.h"
#include "web/UserEvents.h"
#include "web/WebAssets.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

// Every page the front end makes itself may be shown only as the top page, never in a frame.
constexpr const char* kOwnPagePolicy =
    "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'";
constexpr std::string_view kNotFound = "Not found.";

Response endedAnswer() {
    return answer(200, R"({"ended":true})", kJsonType);
}

long long numberParameter(const RequestTarget& target, std::string_view name, long long absent) {
    const auto text = target.parameter(name);
    long long number = absent;
    if (!text ||
        std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc()) {
        return absent;
    }
    return number;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// What an address behind the key names, and the part of it that says which one.
enum class Served { Page, Asset, File, PrintCopy, State, Events };
struct Address {
    Served served;
    std::string_view name;
};

std::optional<Address> addressOf(std::string_view path) {
    constexpr std::string_view kAssets = "assets/";
    const auto after = [&](std::string_view prefix) { return path.substr(prefix.size()); };
    if (path.empty()) {
        return Address{Served::Page, path};
    }
    if (startsWith(path, kAssets) && path.size() > kAssets.size()) {
        return Address{Served::Asset, after(kAssets)};
    }
    if (startsWith(path, PageFolder::kAddressPrefix) &&
        path.size() > PageFolder::kAddressPrefix.size()) {
        return Address{Served::File, after(PageFolder::kAddressPrefix)};
    }
    if (startsWith(path, PrintCopies::kAddressPrefix)) {
        return Address{Served::PrintCopy, after(PrintCopies::kAddressPrefix)};
    }
    if (path == "api/state") {
        return Address{Served::State, path};
    }
    if (path == "api/events") {
        return Address{Served::Events, path};
    }
    return std::nullopt;
}

// Each address takes one method: the events come by POST, everything else is read by GET.
http::verb methodOf(Served served) {
    return served == Served::Events ? http::verb::post : http::verb::get;
}

Response methodRefusal(http::verb allowed) {
    const std::string name(http::to_string(allowed));
    Response refusal = textAnswer(405, "This address takes only " + name + " requests.");
    refusal.set(http::field::allow, name);
    return refusal;
}

// The printed address with its last "/" dropped leads to the page, its query kept.
Response toThePage(std::string_view target, std::size_t keyEnd) {
    Response moved =
        textAnswer(308, "Quillory's page is at this address with a \"/\" after the key.");
    moved.set(http::field::location,
              std::string(target.substr(0, keyEnd)) + "/" + std::string(target.substr(keyEnd)));
    return moved;
}

}  // namespace

WebServer::WebServer(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& htmlFolder,
                     const ServerLimits& limits)
    : app_(app),
      pages_(htmlFolder),
      screen_(app, pages_),
      notices_(notices, pages_, printCopies_),
      limits_(limits),
      http_(limits, HttpHandler{
                        [this](const RequestHead& head) { return screen(head); },
                        [this](Request request, Reply reply) { route(std::move(request), reply); },
                    }) {}

int WebServer::bind() {
    const int port = http_.bind();
    access_.emplace(port);
    return port;
}

std::optional<RequestTarget> WebServer::behindKey(const RequestHead& head) const {
    const auto inside = access_->behindKey(head.target());
    if (!inside) {
        return std::nullopt;
    }
    return RequestTarget(*inside);
}

std::optional<Response> WebServer::screen(const RequestHead& head) const {
    if (!access_->hostAllowed(head)) {
        return textAnswer(403, "This server answers only to 127.0.0.1 and localhost.");
    }
    const auto target = behindKey(head);
    if (!target) {
        return access_->keyWithoutSlash(head.target()) ? std::nullopt
                                                       : std::optional(keyRefusal(head));
    }
    if (startsWith(target->path().value_or(""), "api/") && !access_->sameOrigin(head)) {
        return textAnswer(403, "Only Quillory's own page may drive it.");
    }
    return std::nullopt;
}

void WebServer::route(Request request, const Reply& reply) {
    const auto target = behindKey(request);
    if (!target) {
        if (!access_->keyWithoutSlash(request.target())) {
            reply(keyRefusal(request));  // the screen has refused it already
        } else if (request.method() != http::verb::get) {
            reply(methodRefusal(http::verb::get));
        } else {
            reply(toThePage(request.target(), access_->key().size() + 1));
        }
        return;
    }
    // A path with a broken escape names nothing here, not the page.
    const std::string path = target->path().value_or("/");
    const auto address = addressOf(path);
    if (!address) {
        reply(textAnswer(404, kNotFound));
        return;
    }
    if (request.method() != methodOf(address->served)) {
        reply(methodRefusal(methodOf(address->served)));
        return;
    }
    switch (address->served) {
        case Served::Page:
            return reply(sendPage());
        case Served::Asset:
            return reply(sendAsset(address->name));
        case Served::File:
            return reply(sendFile(address->name));
        case Served::PrintCopy:
            return reply(sendPrintCopy(address->name));
        case Served::State:
            return sendState(request, reply);
        case Served::Events:
            return takeEvents(request, reply);
    }
}

Response WebServer::sendPage() const {
    const auto page = webAsset("index.html");
    Response response = answer(200, std::string(page->body), page->type);
    response.set("Content-Security-Policy", kOwnPagePolicy);
    return response;
}

Response WebServer::sendAsset(std::string_view name) const {
    if (name == kPageSettingsName) {
        return answer(200, pageSettingsModule(limits_), kScriptType);
    }
    const auto asset = webAsset(name);
    if (!asset) {
        return textAnswer(404, kNotFound);
    }
    Response response = answer(200, std::string(asset->body), asset->type);
    if (startsWith(asset->type, "text/html")) {
        response.set("Content-Security-Policy", kOwnPagePolicy);
    }
    return response;
}

Response WebServer::sendFile(std::string_view relative) const {
    auto file = pages_.serve(relative);
    if (!file) {
        return textAnswer(404, kNotFound);
    }
    // The pages are the program's own, but a picture opened on its own runs no script.
    const bool picture = startsWith(file->type, "image/");
    Response response = answer(200, std::move(file->bytes), file->type);
    response.set("Content-Security-Policy",
                 picture ? "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'self'"
                         : "frame-ancestors 'self'");
    return response;
}

Response WebServer::sendPrintCopy(std::string_view number) const {
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return textAnswer(404, kNotFound);
    }
    auto copy = printCopies_.find(number);
    if (!copy) {
        return textAnswer(404, "That print is over; ask for it again.");
    }
    Response response = answer(200, std::move(copy->bytes), copy->type);
    response.set("Content-Security-Policy", "frame-ancestors 'self'");
    return response;
}

void WebServer::answerFromLoop(const Reply& reply, std::function<Response()> work) {
    // The timer belongs to the io thread: the work only asks that thread to cancel it.
    auto timer = std::make_shared<boost::asio::steady_timer>(http_.io(), limits_.patience);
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
                if (const auto waiting = timer.lock()) {
                    waiting->cancel();
                }
            });
        },
        [reply] { reply(endedAnswer()); });
    timer->async_wait([reply, withdraw, timer](boost::system::error_code error) {
        if (error || !withdraw()) {
            return;
        }
        Response busy = textAnswer(
            503, "Quillory is busy and could not take this request up in time; try again.");
        busy.set(http::field::retry_after, "1");
        reply(std::move(busy));
    });
}

bool WebServer::pageAskedWithin(std::chrono::milliseconds span) const {
    const auto asked = std::chrono::steady_clock::time_point(
        std::chrono::steady_clock::duration(lastPageRequest_.load()));
    return std::chrono::steady_clock::now() - asked <= span;
}

void WebServer::notePageRequest() {
    lastPageRequest_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

void WebServer::writeAnswer(JsonText& out, long long seen, const std::string& page) {
    screen_.writeChangesSince(seen, out);
    out.key("notices");
    notices_.write(page, out);
}

void WebServer::sendState(const Request& request, const Reply& reply) {
    notePageRequest();
    const RequestTarget target(request.target());
    const long long seen = numberParameter(target, "version", -1);
    const long long noticed = numberParameter(target, "noticed", 0);
    std::string page = target.parameter("page").value_or("");
    if (page.size() > kMaxPageNameBytes) {
        reply(textAnswer(400, "A page's name is too long."));
        return;
    }
    answerFromLoop(reply, [this, seen, noticed, page = std::move(page)] {
        notices_.heard(page, noticed, PageNotices::Clock::now());
        JsonText out;
        out.beginObject();
        writeAnswer(out, seen, page);
        out.endObject();
        return answer(200, out.take(), kJsonType);
    });
}

void WebServer::takeEvents(const Request& request, const Reply& reply) {
    notePageRequest();
    if (!isMediaType(request[http::field::content_type], kJsonType)) {
        reply(textAnswer(415, "Events come as application/json."));
        return;
    }
    EventsBody body;
    try {
        body = readEventsBody(request.body(), limits_.maxEventsPerRequest);
    } catch (const std::invalid_argument& error) {
        reply(textAnswer(400, std::string("Malformed events: ") + error.what() + "."));
        return;
    }
    answerFromLoop(reply, [this, seen = body.seenVersion, noticed = body.noticed, page = body.page,
                           events = std::move(body.events)] {
        notices_.heard(page, noticed, PageNotices::Clock::now());
        int refused = 0;
        for (const UserEvent& event : events) {
            if (app_.ended()) {
                return endedAnswer();
            }
            // Each event is an action of its own: what it queues runs before the next one.
            bool applied = false;
            app_.runUserAction([&] { applied = applyEvent(app_, event, pens_); });
            refused += applied ? 0 : 1;
        }
        if (app_.ended()) {
            return endedAnswer();
        }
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
