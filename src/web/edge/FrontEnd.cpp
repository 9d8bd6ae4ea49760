/*
 * Owns the WebServer and, once closeOnInterrupt runs, an InterruptWatch. start binds and starts
 * the server, then builds the page address and the launch address from the bound port. announce
 * and launchAgain both open the browser through openOn. The watch turns an ending signal into a
 * userClose posted to the application. stop drops the watch before stopping the server.
 */
#include "web/edge/FrontEnd.h"

#include <iostream>
#include <memory>
#include <thread>

#include "web/edge/BrowserOpener.h"
#include "web/edge/InterruptWatch.h"
#include "web/edge/PageSettings.h"
#include "web/edge/WebServer.h"

namespace quillory::web {

FrontEnd::FrontEnd(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& htmlFolder,
                   ServerLimits limits)
    : app_(app), server_(std::make_unique<WebServer>(app, notices, htmlFolder, limits)) {}

FrontEnd::~FrontEnd() {
    stop();
}

void FrontEnd::start() {
    // address_ is set only after a successful start, so a second call neither binds nor starts
    // again.
    if (!address_.empty()) {
        return;
    }
    const int boundPort = server_->bind();
    server_->start();
    const std::string origin = "http://127.0.0.1:" + std::to_string(boundPort);
    address_ = origin + server_->access().pagePath();
    launchAddress_ = origin + server_->launchPath();
}

int FrontEnd::port() const {
    return server_->access().port();
}

const std::string& FrontEnd::key() const {
    return server_->access().key();
}

void FrontEnd::announce(std::ostream& out, bool openBrowser) {
    out << "Quillory is running at " << address_ << '\n'
        << (openBrowser ? "Open that address in your web browser if it does not open by itself. "
                        : "Open that address in your web browser. ")
        << "Press Ctrl-C here to close Quillory." << std::endl;
    if (openBrowser && sessionHasDisplay()) {
        openOn(launchAddress_);
    }
}

void FrontEnd::openOn(const std::string& launch) {
    // Said before the address is on the opener's command line for every account to read.
    if (const auto& unguarded = server_->launchUnguarded()) {
        std::cerr << *unguarded << std::endl;
    }
    openInBrowser(launch);
}

std::pair<std::string, bool> FrontEnd::launchAgain(bool openBrowser) {
    const std::string launch =
        "http://127.0.0.1:" + std::to_string(port()) + server_->freshLaunchPath();
    // The returned flag is false when no display exists, even if the caller asked to open a
    // browser.
    const bool opening = openBrowser && sessionHasDisplay();
    if (opening) {
        openOn(launch);
    }
    return {launch, opening};
}

void FrontEnd::closeOnInterrupt(ui::Form& mainForm) {
    // The callback runs on the watch's own thread, so it only posts the close to the application
    // rather than touching the form there.
    interrupts_ = std::make_unique<InterruptWatch>(
        [this, &mainForm] { app_.post([&mainForm] { mainForm.userClose(); }); });
}

void FrontEnd::exitOnInterrupt(int exitCode) {
    if (interrupts_) {
        interrupts_->finished(exitCode);
    }
}

void FrontEnd::tellPagesTheEnd() {
    // An open page asks at least once a poll: within one more, each has heard "ended".
    if (server_->pageAskedWithin(2 * kPagePollInterval)) {
        // One and a quarter poll intervals, a little more than the longest gap before the page's
        // next ask.
        std::this_thread::sleep_for(kPagePollInterval + kPagePollInterval / 4);
    }
}

void FrontEnd::stop() {
    // The watch goes first: unless finished() was called, its destructor restores the earlier
    // signal actions, so no interrupt posts a close while the server stops.
    interrupts_.reset();
    server_->stop();
}

}  // namespace quillory::web
