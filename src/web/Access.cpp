#include "web/Access.h"

#include <random>

#include "web/Cookies.h"
#include "web/RequestTarget.h"

namespace quillory::web {

namespace http = boost::beast::http;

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

}  // namespace

Access::Access(int port)
    : port_(port), token_(randomToken()), cookieName_("quillory-" + std::to_string(port)) {}

std::string Access::setCookie() const {
    return cookieName_ + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict";
}

bool Access::hostAllowed(const RequestHead& request) const {
    if (request.count(http::field::host) != 1) {
        return false;
    }
    const std::string_view host = request[http::field::host];
    const std::string port = ":" + std::to_string(port_);
    return host == "127.0.0.1" + port || host == "localhost" + port;
}

bool Access::sameOrigin(const RequestHead& request) const {
    const auto site = request.find("Sec-Fetch-Site");
    if (site != request.end() && site->value() != "same-origin") {
        return false;
    }
    const auto origin = request.find(http::field::origin);
    if (origin == request.end()) {
        return true;
    }
    const std::string port = ":" + std::to_string(port_);
    return origin->value() == "http://127.0.0.1" + port ||
           origin->value() == "http://localhost" + port;
}

bool Access::matches(std::string_view candidate) const {
    if (candidate.size() != token_.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < token_.size(); ++i) {
        difference |= static_cast<unsigned char>(candidate[i] ^ token_[i]);
    }
    return difference == 0;
}

bool Access::authorised(const RequestHead& request) const {
    const auto header = request.find(kTokenHeader);
    if (header != request.end() && matches(header->value())) {
        return true;
    }
    const auto cookies = request.equal_range(http::field::cookie);
    for (auto cookie = cookies.first; cookie != cookies.second; ++cookie) {
        if (anyCookie(cookie->value(), cookieName_,
                      [this](std::string_view value) { return matches(value); })) {
            return true;
        }
    }
    return false;
}

bool Access::tokenInQuery(const RequestHead& request) const {
    const auto token = RequestTarget(request.target()).parameter("token");
    return token && matches(*token);
}

}  // namespace quillory::web
