/*
 * Builds every answer with the same fixed headers, turns a sentence into UTF-8 plain text with a
 * closing newline, and gives one fixed 500 answer whose reason goes only to standard error.
 */
#include "web/http/HttpAnswers.h"

#include <iostream>

namespace quillory::web {

namespace http = boost::beast::http;

Response answer(unsigned status, std::string body, std::string_view type) {
    // 11 is Beast's number for HTTP/1.1.
    Response response{static_cast<http::status>(status), 11};
    response.set(http::field::cache_control, "no-store");
    response.set("X-Content-Type-Options", "nosniff");
    response.set("Referrer-Policy", "no-referrer");
    response.set(http::field::content_type, type);
    response.body() = std::move(body);
    return response;
}

Response textAnswer(unsigned status, std::string_view sentence) {
    return answer(status, std::string(sentence) + "\n", "text/plain; charset=utf-8");
}

Response failureAnswer() {
    // The body names no reason; that goes to standard error through reportFailure.
    return textAnswer(
        500, "Quillory could not finish that request; the reason is written where it was started.");
}

void reportFailure(std::string_view reason) {
    std::cerr << "Quillory could not answer a request: " << reason << std::endl;
}

}  // namespace quillory::web
