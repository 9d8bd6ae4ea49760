/*
 * Checks each request against this run's port and random key. The constructor builds, from the
 * port, the two accepted Host values and the two origins. It also draws the key once, so it stays
 * fixed for the object's life. hostAllowed and sameOrigin judge the headers alone. behindKey and
 * keyWithoutSlash first check the target's shape, then hand the key comparison to keyAtStart.
 */
#include "web/edge/Access.h"

#include "web/edge/Secrets.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

constexpr std::size_t kKeyBits = 256;

}  // namespace

Access::Access(int port) : port_(port), key_(drawSecret(kKeyBits)) {
    const std::string number = std::to_string(port);
    hosts_ = {std::string("127.0.0.1:").append(number), std::string("localhost:").append(number)};
    origins_ = {std::string("http://").append(hosts_[0]), std::string("http://").append(hosts_[1])};
}

bool Access::hostAllowed(const RequestHead& request) const {
    // Zero Host headers, or two, are refused, so a second value cannot ride past the check.
    if (request.count(http::field::host) != 1) {
        return false;
    }
    const std::string_view host = request[http::field::host];
    return host == hosts_[0] || host == hosts_[1];
}

bool Access::sameOrigin(const RequestHead& request) const {
    const auto site = request.find("Sec-Fetch-Site");
    if (site != request.end() && site->value() != "same-origin") {
        return false;
    }
    const auto origin = request.find(http::field::origin);
    // A request without Origin is judged by Sec-Fetch-Site alone, and passes when that is absent
    // too.
    if (origin == request.end()) {
        return true;
    }
    return origin->value() == origins_[0] || origin->value() == origins_[1];
}

bool Access::keyAtStart(std::string_view target) const {
    // Callers have already checked that the target starts with "/" and is long enough to hold the
    // key.
    return sameSecret(target.substr(1, key_.size()), key_);
}

std::optional<std::string_view> Access::behindKey(std::string_view target) const {
    // A target not shaped "/<key>/..." is refused before any byte is compared: that tells only
    // the key's length, which every printed address shows.
    if (target.size() < key_.size() + 2 || target.front() != '/' ||
        target[key_.size() + 1] != '/' || !keyAtStart(target)) {
        return std::nullopt;
    }
    // For "/<key>/api/state?version=3" this gives "api/state?version=3"; for "/<key>/" it gives an
    // empty view.
    return target.substr(key_.size() + 2);
}

bool Access::keyWithoutSlash(std::string_view target) const {
    if (target.size() < key_.size() + 1 || target.front() != '/') {
        return false;
    }
    // "/<key>" and "/<key>?x=1" end here; "/<key>x" does not, and is refused before any key byte
    // is compared.
    const bool ends = target.size() == key_.size() + 1 || target[key_.size() + 1] == '?';
    return ends && keyAtStart(target);
}

}  // namespace quillory::web
