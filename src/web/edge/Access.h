#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "web/http/HttpTypes.h"

namespace quillory::web {

// Who may drive the program: only the page opened from the address the program printed. Every
// request must name this server's own host and port, and its path must begin with the run's
// random key ("/<key>/..."). The key travels in the path alone: a browser sends the cookies of
// 127.0.0.1 to every port of it, so a cookie would hand the key to any other local server.
class Access {
  public:
    explicit Access(int port);

    int port() const { return port_; }
    const std::string& key() const { return key_; }
    // The page's path, "/<key>/", with which every other path behind the key begins.
    std::string pagePath() const { return "/" + key_ + "/"; }

    // The one Host header names 127.0.0.1 or localhost with this server's port.
    bool hostAllowed(const RequestHead& request) const;
    // Neither the browser's Sec-Fetch-Site nor the Origin header says that another site (or
    // another local server) sent the request. Browsers send them on every script request.
    bool sameOrigin(const RequestHead& request) const;
    // What follows "/<key>/" in a request's target, as the page names it ("api/state?version=3"
    // of "/<key>/api/state?version=3"); nothing for a target that does not begin so. The key is
    // compared in full whatever the first difference, so the time taken tells nothing.
    std::optional<std::string_view> behindKey(std::string_view target) const;
    // The printed address with its last "/" dropped, as a person may type it: "/<key>" alone or
    // followed by a query. Compared as behindKey compares.
    bool keyWithoutSlash(std::string_view target) const;

  private:
    // Whether the key follows the target's first "/", the target being long enough to hold it.
    bool keyAtStart(std::string_view target) const;

    int port_;
    std::string key_;
    // The hosts a request may name, and the origins a page of this server has.
    std::array<std::string, 2> hosts_;
    std::array<std::string, 2> origins_;
};

}  // namespace quillory::web
