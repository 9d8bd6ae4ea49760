#pragma once

#include <string>
#include <string_view>

#include "web/HttpTypes.h"

namespace quillory::web {

// Who may drive the program: only the page opened from the address the program printed. Every
// request must name this server's own host and port, and carry the run's random token, either in
// the cookie the page receives on its first visit or in a header.
class Access {
  public:
    static constexpr std::string_view kTokenHeader = "X-Quillory-Token";

    explicit Access(int port);

    int port() const { return port_; }
    const std::string& token() const { return token_; }
    // The name of the cookie that carries the token; one per port, so that two runs of the
    // program never mix them up.
    const std::string& cookieName() const { return cookieName_; }
    std::string setCookie() const;

    // The one Host header names 127.0.0.1 or localhost with this server's port.
    bool hostAllowed(const RequestHead& request) const;
    // The token is in the cookie or the header.
    bool authorised(const RequestHead& request) const;
    // Neither the browser's Sec-Fetch-Site nor the Origin header says that another site (or
    // another local server) sent the request. Browsers send them on every script request.
    bool sameOrigin(const RequestHead& request) const;
    // The token is in the address's query, as in the address the program printed.
    bool tokenInQuery(const RequestHead& request) const;
    // The token compared in full whatever the first difference, so the time taken tells nothing.
    bool matches(std::string_view candidate) const;

  private:
    int port_;
    std::string token_;
    std::string cookieName_;
};

}  // namespace quillory::web
