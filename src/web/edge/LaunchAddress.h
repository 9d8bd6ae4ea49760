#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "web/http/HttpTypes.h"

namespace quillory::web {

// The address the person's browser is opened on, "/launch/<code>", in place of the key's own: a
// command line is open to every account on the machine for as long as the browser runs, so what
// it carries must be worth nothing once the browser has used it. The code is drawn for itself,
// so nothing of the key can be learnt from it, and opens the screen once: the first GET within
// the lifetime is sent on to "/<key>/", and from then on, as after the lifetime, the code opens
// nothing. A used code asked for again means that something other than the person's browser may
// have been first; the terminal hears that once. Whatever the reason a launch address opens
// nothing (a wrong code, a used one, a late one, another method than GET), it gets the refusal
// of an address without the key, so that the answer tells nothing. Used on the io thread only.
class LaunchAddress {
  public:
    // `keyPath` is the address to send the browser on to, "/<key>/".
    LaunchAddress(std::string keyPath, std::chrono::milliseconds lifetime);

    // "/launch/<code>", to follow the server's origin.
    const std::string& path() const { return path_; }
    // Whether `target` has a launch address's shape, whatever its code. No key's address has it:
    // "launch" holds letters that no key holds.
    static bool names(std::string_view target);

    // Looks at a request for a launch address before its body is read: its refusal, or nothing
    // when it may open the screen.
    std::optional<Response> screen(const RequestHead& head);
    // The answer to a whole request for a launch address: on to the screen, using the code up,
    // or the refusal.
    Response answer(const RequestHead& request);

  private:
    enum class Standing { Good, Used, Nothing };
    // What a GET of `target` finds now.
    Standing standing(std::string_view target) const;
    Response refusal(const RequestHead& head, Standing standing);

    std::string keyPath_;
    std::string code_;
    std::string path_;
    std::chrono::steady_clock::time_point deadline_;
    bool used_ = false;
    bool reuseTold_ = false;
};

}  // namespace quillory::web
