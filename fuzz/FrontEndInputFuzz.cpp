// What a browser, or anything that reaches the front end's port, sends it: never a crash, and
//  - the events of a request are read whole or refused whole, and carried out on the test
//    windows only as the window system would (the pen included), none moved off every screen;
//  - a path asked for under "html/" names a regular file inside the folder or nothing;
//  - a request's target opens something only behind this run's key, and what lies behind the
//    key is the rest of that target, never more; only the key itself is led on to the page;
//  - a Content-Type field that names a media type names it in an Accept field too.
//
// Input: the first byte picks which (modulo 4), the rest is the request's body, the path after
// "html/", a request's target (tried as it is, and once more behind the key), or a field.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "web/TestWindows.h"
#include "web/edge/Access.h"
#include "web/edge/PageFolder.h"
#include "web/http/MediaType.h"
#include "web/http/RequestTarget.h"
#include "web/http/ServerLimits.h"
#include "web/screen/PenHolds.h"
#include "web/screen/UserEvents.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void events(std::string_view body) {
    std::vector<web::UserEvent> read;
    try {
        read = web::readEventsBody(body, web::ServerLimits{}.maxEventsPerRequest).events;
    } catch (const std::invalid_argument&) {
        return;
    }
    testing::FakeServices fakes;
    ui::Application app(fakes.services());
    auto& note = app.addForm<testing::Note>();
    auto& desk = app.addForm<testing::Desk>();
    app.runUserAction([&] {
        desk.show();
        note.show();
    });
    web::PenHolds pens;
    for (const auto& event : read) {
        if (app.ended()) {
            break;
        }
        app.runUserAction([&] { web::applyEvent(app, event, pens); });
    }
    // However the windows were moved, each is where a screen can show it.
    for (const ui::Form* form : std::array<const ui::Form*, 2>{&note, &desk}) {
        require(web::onScreen(form->left()) && web::onScreen(form->top()));
    }
}

// A folder of pages with links in and out, made once.
struct Pages {
    Pages() {
        namespace fs = std::filesystem;
        fs::create_directories(html / "img");
        testing::writeFile(html / "kandic.html", "page");
        testing::writeFile(html / "img" / "back.gif", "gif");
        testing::writeFile(folder.path() / "secret.txt", "secret");
        fs::create_symlink(folder.path() / "secret.txt", html / "out.html");
        fs::create_symlink(folder.path(), html / "up");
        fs::create_symlink("kandic.html", html / "alias.html");
        fs::create_symlink("img", html / "pictures");
    }
    testing::TempFolder folder;
    std::filesystem::path html = folder.path() / "html";
    ui::FolderHandle opened{html};
    web::PageFolder pages{opened};
};

void servedPath(std::string_view relative) {
    static const Pages folder;
    const auto file = folder.pages.fileToServe(relative);
    if (file) {
        const auto inside = file->lexically_relative(folder.pages.folder());
        require(!inside.empty() && *inside.begin() != "..");
        require(std::filesystem::is_regular_file(*file));
    }
    const auto served = folder.pages.serve(relative);
    require(served.has_value() == file.has_value());
    require(!served || served->bytes == "page" || served->bytes == "gif");
}

void target(std::string_view given) {
    static const web::Access access(1);
    const std::string& key = access.key();
    const auto opened = access.behindKey(given);
    require(opened.has_value() == given.starts_with("/" + key + "/"));
    require(access.keyWithoutSlash(given) ==
            (given == "/" + key || given.starts_with("/" + key + "?")));
    if (opened) {
        require(opened->data() + opened->size() == given.data() + given.size());
        require(opened->size() == given.size() - key.size() - 2);
    }
    const std::string keyed = "/" + key + std::string(given);
    const auto behind = access.behindKey(keyed);
    require(behind.has_value() == given.starts_with('/'));
    require(!behind || *behind == given.substr(1));
    // Then taken apart as the server routes it.
    if (behind) {
        const web::RequestTarget parts(*behind);
        require(!parts.path() || parts.path()->size() <= behind->size());
        const auto version = parts.parameter("version");
        require(!version || version->size() <= behind->size());
    }
}

void field(std::string_view given) {
    for (const std::string_view type : {"application/json", "text/html"}) {
        require(!web::isMediaType(given, type) || web::acceptsMediaType(given, type));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            events(rest);
            break;
        case 1:
            servedPath(rest);
            break;
        case 2:
            target(rest);
            break;
        default:
            field(rest);
            break;
    }
    return 0;
}
