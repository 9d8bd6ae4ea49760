#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "ui/Application.h"
#include "ui/FolderHandle.h"
#include "ui/Notices.h"
#include "web/http/ServerLimits.h"

namespace quillory::web {

class InterruptWatch;
class WebServer;

// Shows the program's windows to a person in their own web browser: an HTTP server on
// 127.0.0.1 that serves one page drawing every window on screen, turns the person's clicks,
// typing and pen strokes into events on the user-interface thread, and serves the page files of
// the folder "html". Its thread never touches a window: all it does goes through
// Application::offer().
class FrontEnd {
  public:
    // `htmlFolder` must outlive the front end.
    FrontEnd(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& htmlFolder,
             ServerLimits limits = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Binds 127.0.0.1 on a free port and serves from a thread of its own; the program holds its
    // folder by then. Throws std::runtime_error, in words for the user, when no port can be had
    // or too few files may be open for a page.
    void start();
    // The address to open, "http://127.0.0.1:<port>/<key>/": every address the program serves
    // but the launch address begins with it. Empty before start().
    const std::string& address() const { return address_; }
    // The address the browser is opened on, "http://127.0.0.1:<port>/launch/<code>": good for
    // one visit soon after the start, which it sends on to address(). Empty before start().
    const std::string& launchAddress() const { return launchAddress_; }
    int port() const;
    // This run's random key.
    const std::string& key() const;

    // Tells the person where to find the program, and, unless `openBrowser` is false, opens
    // their browser there when the session has a display, on the launch address, so that the key
    // is on no command line; never fails for want of a browser. Where the launch address cannot
    // keep other accounts out, the terminal hears so first.
    void announce(std::ostream& out, bool openBrowser = true);
    // For a second start of the program by the same person: a fresh launch address, judged as
    // the first, with the browser opened on it where `openBrowser` says so and the session has a
    // display; returns the address and whether the browser was opened. Any thread, after
    // start().
    std::pair<std::string, bool> launchAgain(bool openBrowser);

    // From now on the first of Ctrl-C in the terminal, SIGTERM and SIGHUP closes `mainForm` as
    // its close box does. While that shut-down runs, only a second Ctrl-C ends the process at
    // once; the others are absorbed.
    void closeOnInterrupt(ui::Form& mainForm);
    // Once the shut-down is done: from now on any of those signals ends the process at once with
    // `exitCode`.
    void exitOnInterrupt(int exitCode);

    // Once the message loop has ended: goes on serving a moment if a page was open, so that
    // every open page hears that the program has ended rather than finding no one there.
    void tellPagesTheEnd();

    // Stops serving and waits for the server's thread. Call it once the message loop has ended,
    // or while it still runs: a request waiting for the loop must be able to finish.
    void stop();

  private:
    // Opens the browser on a launch address, telling the terminal first where the address
    // cannot keep other accounts out.
    void openOn(const std::string& launch);

    ui::Application& app_;
    std::unique_ptr<WebServer> server_;
    std::unique_ptr<InterruptWatch> interrupts_;
    std::string address_;
    std::string launchAddress_;
};

}  // namespace quillory::web
