#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "TestWindows.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "web/edge/FrontEnd.h"

namespace quillory::testing {

// The front end serving a running program whose message loop has a thread of its own.
class FrontEndTest : public ::testing::Test {
  protected:
    using json = nlohmann::json;

    // The program's own waits by default, so that no answer a test expects hangs on how busy
    // the machine is; a test of slow or busy peers shortens only the wait it is about.
    explicit FrontEndTest(web::ServerLimits serverLimits = {}) : limits(serverLimits) {
        std::filesystem::create_directories(html / "img");
        writeFile(html / "kandic.html", "<HTML>caf\xE9 &#20241\r\n");
        writeFile(folder.path() / "secret.txt", "secret");
        std::filesystem::create_symlink(folder.path() / "secret.txt", html / "link.html");
        app.runUserAction([&] { desk.show(); });
        frontEnd.start();
        connection.emplace("127.0.0.1", frontEnd.port());
        loop = std::async(std::launch::async, [this] { app.run(); });
    }
    ~FrontEndTest() override {
        app.post([this] { app.End(); });
        loop.wait();
        frontEnd.stop();
    }

    // The path of an address as the page names it ("api/state"), behind this run's key.
    std::string behindKey(std::string_view address) const {
        return "/" + frontEnd.key() + "/" + std::string(address);
    }
    httplib::Result postEvents(const json& events, long long version = -1) {
        return client().Post(behindKey("api/events"),
                             json{{"version", version}, {"events", events}}.dump(),
                             "application/json");
    }
    static json click(const char* control) {
        return {{"type", "click"}, {"form", "Desk"}, {"control", control}};
    }

    TempFolder folder;
    std::filesystem::path html = folder.path() / "html";
    FakeServices fakes;
    ui::Notices notices;
    ui::Application app{fakes.services()};
    Desk& desk = app.addForm<Desk>();
    web::ServerLimits limits;
    ui::FolderHandle htmlFolder{html};
    web::FrontEnd frontEnd{app, notices, htmlFolder, limits};
    std::future<void> loop;
    std::optional<httplib::Client> connection;
    httplib::Client& client() { return *connection; }
};

}  // namespace quillory::testing
