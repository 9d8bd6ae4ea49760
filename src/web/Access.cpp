#include "web/Access.h"

#include <httplib.h>

#include <array>
#include <random>

namespace quillory::web {

namespace {

std::string randomToken() {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::random_device source;
    std::string token;
    for (int i = 0; i < 8; ++i) {
        const auto word = source();
        for (unsigned shift = 0; shift < 32; shift += 4) {
            token += kHexDigits[(word >> shift) & 0xFU];
        }
    }
    return token;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

Access::Access(int port)
    : port_(port), token_(randomToken()), cookieName_("quillory-" + std::to_string(port)) {}

std::string Access::setCookie() const {
    return cookieName_ + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict";
}

bool Access::hostAllowed(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    const std::string port = ":" + std::to_string(port_);
    return host == "127.0.0.1" + port || host == "localhost" + port;
}

bool Access::sameOrigin(const httplib::Request& request) const {
    if (request.has_header("Sec-Fetch-Site") &&
        request.get_header_value("Sec-Fetch-Site") != "same-origin") {
        return false;
    }
    if (!request.has_header("Origin")) {
        return true;
    }
    const std::string origin = request.get_header_value("Origin");
    const std::string port = ":" + std::to_string(port_);
    return origin == "http://127.0.0.1" + port || origin == "http://localhost" + port;
}

bool Access::matches(std::string_view candidate) const {
    // Compared in full whatever the first difference, so the time taken tells nothing.
    if (candidate.size() != token_.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < token_.size(); ++i) {
        difference |= static_cast<unsigned char>(candidate[i] ^ token_[i]);
    }
    return difference == 0;
}

bool Access::authorised(const httplib::Request& request) const {
    if (request.has_header(std::string(kTokenHeader).c_str()) &&
        matches(request.get_header_value(std::string(kTokenHeader).c_str()))) {
        return true;
    }
    const auto count = request.get_header_value_count("Cookie");
    for (std::size_t i = 0; i < count; ++i) {
        const std::string cookies = request.get_header_value("Cookie", i);
        std::string_view rest = cookies;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            const std::string_view pair = trimmed(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            const std::size_t equals = pair.find('=');
            if (equals != std::string_view::npos && pair.substr(0, equals) == cookieName_ &&
                matches(pair.substr(equals + 1))) {
                return true;
            }
        }
    }
    return false;
}

bool Access::tokenInQuery(const httplib::Request& request) const {
    return request.has_param("token") && matches(request.get_param_value("token"));
}

}  // namespace quillory::web
