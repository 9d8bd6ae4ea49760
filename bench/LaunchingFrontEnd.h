#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "ui/Application.h"
#include "ui/FolderHandle.h"
#include "ui/SystemServices.h"
#include "web/edge/FrontEnd.h"

namespace quillory::bench {

// The other loopback connections held on the machine (see LoopbackCrowd.h) while the server is
// measured, as on a busy machine: enough that any question whose cost follows the kernel's whole
// table shows in the server's answers.
constexpr std::size_t kConnectionsBeside = 18'000;

// The front end as the program starts it, serving from a thread of its own, over a scratch
// "html" folder, its launch address good for longer than any case runs. No window is shown and
// no message loop runs: the launch address and the page are answered on the server's thread.
class LaunchingFrontEnd {
  public:
    LaunchingFrontEnd() {
        frontEnd_.start();
        const std::string& launch = frontEnd_.launchAddress();
        launchPath_ = launch.substr(launch.find("/launch/"));
    }
    ~LaunchingFrontEnd() { frontEnd_.stop(); }
    LaunchingFrontEnd(const LaunchingFrontEnd&) = delete;
    LaunchingFrontEnd& operator=(const LaunchingFrontEnd&) = delete;

    int port() const { return frontEnd_.port(); }
    // "/<key>/": the page, and what the page's addresses are relative to.
    std::string keyFolder() const { return "/" + frontEnd_.key() + "/"; }
    // "/launch/<code>", as the browser is opened on it.
    const std::string& launchPath() const { return launchPath_; }
    // The launch address with a code as long as the good one that differs from it everywhere.
    std::string wrongLaunchPath() const {
        std::string wrong = launchPath_;
        for (std::size_t i = std::string_view("/launch/").size(); i < wrong.size(); ++i) {
            wrong[i] = wrong[i] == 'A' ? 'B' : 'A';
        }
        return wrong;
    }

  private:
    static web::ServerLimits longLaunch() {
        web::ServerLimits limits;
        limits.launchLifetime = std::chrono::hours(1);
        return limits;
    }

    // Made before the folder's handle, which opens it.
    struct ScratchFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / "quillory-bench-launch" / "html";
        ScratchFolder() { std::filesystem::create_directories(path); }
        ~ScratchFolder() { std::filesystem::remove_all(path.parent_path()); }
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;
    };

    ScratchFolder scratch_;
    ui::SystemServices system_;
    ui::Application app_{system_.services()};
    ui::FolderHandle html_{scratch_.path};
    web::FrontEnd frontEnd_{app_, system_.notices(), html_, longLaunch()};
    std::string launchPath_;
};

}  // namespace quillory::bench
