#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "web/edge/PeerAccount.h"
#include "web/http/HttpHandler.h"
#include "web/http/HttpTypes.h"

namespace quillory::web {

// The address the person's browser is opened on, "/launch/<code>", in place of the key's own. The
// opener's command line, and so the code, is open to every account on the machine while the browser
// starts, so the code opens the screen only for a browser of the program's own account, as the
// kernel names the owner of the connection's other end: another account's GET is refused and leaves
// the code as it was, and the terminal hears of it once. Where the kernel cannot tell accounts
// apart, the code opens the screen for whoever comes first, and the terminal hears once that other
// accounts are not kept out: before the browser is opened where the kernel cannot say from the
// start (see `unguarded`), or with the GET it could not judge. The code is drawn for itself, so
// nothing of the key can be learnt from it, and opens the screen once: the first such GET within
// the lifetime is sent on to "/<key>/", and from then on, as after the lifetime, the code opens
// nothing. A used code asked for again by the program's own account means that something other than
// the person's browser may have been first; the terminal hears that once. Asked for by another
// account, it is told as that account's attempt, which the person need do nothing about. Where the
// kernel finds with the peer's ends a socket that is not the peer, or a closed one it cannot say
// what stands behind, which account asks cannot be told: the GET is refused, and the terminal hears
// so once, and that the printed address opens the screen; where that socket is a closed one in
// front of a socket of the program's own account, that the refused visit was most likely the
// person's own browser, which may get no answer. A closed socket with nobody behind it was the
// visitor itself, gone, and is told nothing, like any peer that has gone. Whatever the reason a
// launch address opens nothing (a wrong code, a used one, a late one, another account, an account
// that cannot be told, another method than GET), it gets the refusal of an address without the key,
// so that the answer tells nothing. Used on the io thread only, but for `unguarded`.
class LaunchAddress {
  public:
    // Who holds the peer's end of a connection, as the kernel names it: see peerAccount.
    using PeerQuestion = std::function<PeerAccount(const ConnectionEnds& ends)>;

    // `keyPath` is the address to send the browser on to, "/<key>/"; `whoAsks` asks the kernel
    // for the account of a connection's peer, judged against the program's own;
    // `unguardedReason` why the kernel cannot tell the program's account from others at all,
    // where it cannot (see whyAccountsCannotBeTold).
    LaunchAddress(std::string keyPath, std::chrono::milliseconds lifetime, PeerQuestion whoAsks,
                  const std::optional<std::string>& unguardedReason);

    // "/launch/<code>", to follow the server's origin.
    const std::string& path() const { return path_; }
    // Whether `target` has a launch address's shape, whatever its code. No key's address has it:
    // "launch" holds letters that no key holds.
    static bool names(std::string_view target);
    // Whether `target` is this launch address, its code compared in full whatever the first
    // difference.
    bool holds(std::string_view target) const;
    // Where the kernel cannot tell the program's account from others at all, the sentence that
    // tells the terminal so, to be said before anyone is sent to the address. Fixed from the
    // start, so any thread may read it.
    const std::optional<std::string>& unguarded() const { return unguarded_; }

    // Looks at a request for a launch address, and at who sent it, before its body is read: its
    // refusal, or nothing for a GET that may open the screen.
    std::optional<Response> screen(const RequestHead& head, const ConnectionEnds& ends);
    // The answer to a whole GET that `screen` let through: on to the screen, using the code up,
    // or the refusal.
    Response answer(const RequestHead& request);

  private:
    enum class Standing { Good, Used, Nothing };
    // What a GET of `target` finds now.
    Standing standing(std::string_view target) const;
    // Whether the kernel lets the peer at `ends` open the screen, telling the terminal once of
    // what it should know.
    bool opensFor(const ConnectionEnds& ends);
    // Tells the terminal once of a GET of the used code, as the kernel names who sent it.
    void tellOfReuse(const ConnectionEnds& ends);

    std::string keyPath_;
    std::string code_;
    std::string path_;
    std::chrono::steady_clock::time_point deadline_;
    PeerQuestion whoAsks_;
    std::optional<std::string> unguarded_;
    bool used_ = false;
    bool reuseTold_ = false;
    bool strangerTold_ = false;
    bool hiddenTold_ = false;
    bool closedInFrontTold_ = false;
    bool unguardedTold_ = false;
};

}  // namespace quillory::web
