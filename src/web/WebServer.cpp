#include "web/WebServer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "ui/RegularFile.h"
#include "web/UserEvents.h"
#include "web/WebAssets.h"

namespace quillory::web {

using nlohmann::json;

namespace {

constexpr const char* jsonType = "application/json";
// Every page the front end makes itself may be shown only as the top page, never in a frame.
constexpr const char* kOwnPagePolicy =
    "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'";

void sendError(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text + "\n", "text/plain; charset=utf-8");
}

long long versionParameter(const httplib::Request& request) {
    if (!request.has_param("version")) {
        return -1;
    }
    try {
        return std::stoll(request.get_param_value("version"));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

WebServer::WebServer(ui::Application& app, ui::Notices& notices,
                     const std::filesystem::path& htmlFolder, const ServerLimits& limits)
    : app_(app),
      pages_(htmlFolder),
      screen_(app, notices, pages_, printCopies_),
      limits_(limits),
      http_(limits.arrivalLimit) {
    http_.set_payload_max_length(limits.maxBodyBytes);
    http_.set_keep_alive_timeout(2);
    http_.set_tcp_nodelay(true);
    // A browser keeps several connections open to one server; give it enough threads that an
    // idle one never holds up an event.
    http_.new_task_queue = [] {
        return new httplib::ThreadPool(std::max(16U, std::thread::hardware_concurrency() + 8U));
    };
    http_.set_default_headers({{"Cache-Control", "no-store"},
                               {"X-Content-Type-Options", "nosniff"},
                               {"Referrer-Policy", "no-referrer"}});
    setUpRoutes();
}

int WebServer::bind() {
    const int port = http_.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("Quillory could not open a port on 127.0.0.1 for its window.");
    }
    access_.emplace(port);
    return port;
}

void WebServer::serve() {
    http_.listen_after_bind();
}

void WebServer::setUpRoutes() {
    http_.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            return screen(request, response);
        });
    http_.Get("/", [this](const auto& request, auto& response) { sendPage(request, response); });
    http_.Get("/assets/.+",
              [this](const auto& request, auto& response) { sendAsset(request, response); });
    http_.Get("/html/.+",
              [this](const auto& request, auto& response) { sendFile(request, response); });
    http_.Get(std::string(PrintCopies::kAddressPrefix) + "[0-9]+",
              [this](const auto& request, auto& response) { sendPrintCopy(request, response); });
    http_.Get("/api/state",
              [this](const auto& request, auto& response) { sendState(request, response); });
    http_.Post("/api/events",
               [this](const auto& request, auto& response) { takeEvents(request, response); });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            sendError(response, response.status,
                      response.status == 404 ? "Not found." : "The request was refused.");
        }
    });
}

httplib::Server::HandlerResponse WebServer::screen(const httplib::Request& request,
                                                   httplib::Response& response) {
    if (!access_->hostAllowed(request)) {
        sendError(response, 403, "This server answers only to 127.0.0.1 and localhost.");
        return httplib::Server::HandlerResponse::Handled;
    }
    if (request.path.rfind("/api/", 0) == 0 && !access_->sameOrigin(request)) {
        sendError(response, 403, "Only Quillory's own page may drive it.");
        return httplib::Server::HandlerResponse::Handled;
    }
    if (access_->authorised(request)) {
        return refuseUnboundedBody(request, response) ? httplib::Server::HandlerResponse::Handled
                                                      : httplib::Server::HandlerResponse::Unhandled;
    }
    if (request.method == "GET" && request.path == "/" && access_->tokenInQuery(request)) {
        // The printed address: keep the token in a cookie and leave it out of the address bar.
        response.set_header("Set-Cookie", access_->setCookie());
        response.set_redirect("/", 303);
        return httplib::Server::HandlerResponse::Handled;
    }
    sendError(response, 403,
              "Open Quillory with the address it printed when it started; it holds the key.");
    return httplib::Server::HandlerResponse::Handled;
}

bool WebServer::refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    // Decided from the headers alone: the body of a refused request is never read.
    if (request.has_header("Transfer-Encoding")) {
        sendError(response, 411,
                  "Send a request's body with its length; chunked bodies are refused.");
        BoundedHttpServer::closeAfterAnswer(response);
        return true;
    }
    const std::string length = request.get_header_value("Content-Length");
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (!length.empty() && (error != std::errc() || end != length.data() + length.size() ||
                            bytes > limits_.maxBodyBytes)) {
        sendError(
            response, 413,
            "A request's body may be at most " + std::to_string(limits_.maxBodyBytes) + " bytes.");
        BoundedHttpServer::closeAfterAnswer(response);
        return true;
    }
    return false;
}

void WebServer::sendPage(const httplib::Request&, httplib::Response& response) {
    const auto page = webAsset("index.html");
    response.set_header("Content-Security-Policy", kOwnPagePolicy);
    response.set_content(page->body.data(), page->body.size(), page->type.data());
}

void WebServer::sendAsset(const httplib::Request& request, httplib::Response& response) {
    const auto asset =
        webAsset(std::string_view(request.path).substr(std::string_view("/assets/").size()));
    if (!asset) {
        sendError(response, 404, "Not found.");
        return;
    }
    if (asset->type.rfind("text/html", 0) == 0) {
        response.set_header("Content-Security-Policy", kOwnPagePolicy);
    }
    response.set_content(asset->body.data(), asset->body.size(), asset->type.data());
}

void WebServer::sendFile(const httplib::Request& request, httplib::Response& response) {
    const auto file = pages_.fileToServe(std::string_view(request.path).substr(6));
    if (!file) {
        sendError(response, 404, "Not found.");
        return;
    }
    // Read whole only if it is still a regular file when opened.
    const ui::FileContents contents = ui::readRegularFile(*file);
    if (!contents.read()) {
        sendError(response, 404, "Not found.");
        return;
    }
    const std::string& body = contents.bytes;
    // The pages are the program's own, but a picture opened on its own runs no script.
    const std::string type = PageFolder::contentType(*file);
    response.set_header(
        "Content-Security-Policy",
        type.rfind("image/", 0) == 0
            ? "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'self'"
            : "frame-ancestors 'self'");
    response.set_content(body, type);
}

void WebServer::sendPrintCopy(const httplib::Request& request, httplib::Response& response) {
    const auto copy = printCopies_.find(
        std::string_view(request.path).substr(PrintCopies::kAddressPrefix.size()));
    if (!copy) {
        sendError(response, 404, "That print is over; ask for it again.");
        return;
    }
    response.set_header("Content-Security-Policy", "frame-ancestors 'self'");
    response.set_content(copy->bytes, copy->type);
}

void WebServer::answerFromLoop(httplib::Response& response,
                               const std::function<std::optional<std::string>()>& work) {
    std::optional<std::string> answer;
    const auto invoked = app_.invoke([&] { answer = work(); }, limits_.patience);
    if (invoked == ui::Application::Invoked::TimedOut) {
        sendError(response, 503,
                  "Quillory is busy and could not take this request up in time; try again.");
        response.set_header("Retry-After", "1");
        return;
    }
    response.set_content(answer ? *answer : std::string(R"({"ended":true})"), jsonType);
}

void WebServer::sendState(const httplib::Request& request, httplib::Response& response) {
    const long long seen = versionParameter(request);
    answerFromLoop(response, [&]() -> std::optional<std::string> {
        if (app_.ended()) {
            return std::nullopt;
        }
        return screen_.changesSince(seen);
    });
}

void WebServer::takeEvents(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("Content-Type").rfind(jsonType, 0) != 0) {
        sendError(response, 415, "Events come as application/json.");
        return;
    }
    long long seen = -1;
    std::vector<UserEvent> events;
    try {
        const json body = json::parse(request.body);
        if (!body.is_object()) {
            throw std::invalid_argument("the body must be an object");
        }
        if (body.contains("version") && body["version"].is_number_integer()) {
            seen = body["version"].get<long long>();
        }
        const auto list = body.find("events");
        if (list == body.end()) {
            throw std::invalid_argument("the body lacks its \"events\"");
        }
        if (list->size() > limits_.maxEventsPerRequest) {
            throw std::invalid_argument("too many events in one request");
        }
        events = readEvents(*list);
    } catch (const std::exception& error) {
        sendError(response, 400, std::string("Malformed events: ") + error.what());
        return;
    }
    answerFromLoop(response, [&]() -> std::optional<std::string> {
        int refused = 0;
        for (const UserEvent& event : events) {
            if (app_.ended()) {
                return std::nullopt;
            }
            // Each event is an action of its own: what it queues runs before the next one.
            bool applied = false;
            app_.runUserAction([&] { applied = applyEvent(app_, event); });
            refused += applied ? 0 : 1;
        }
        if (app_.ended()) {
            return std::nullopt;
        }
        // The changes are one JSON object; the count of refused events goes in front.
        const std::string changes = screen_.changesSince(seen);
        return "{\"refused\":" + std::to_string(refused) + "," + changes.substr(1);
    });
}

}  // namespace quillory::web
