#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace quillory::ui {

// A browser view of a page file. Navigate and Refresh take effect once the running procedure has
// returned; the view then reads the file as it is on disk at that moment.
class WebBrowser : public Control {
  public:
    WebBrowser(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::WebBrowser, placement) {}

    void navigate(std::filesystem::path page);
    void refresh();

    // The page the view shows, if it has been pointed at one.
    const std::optional<std::filesystem::path>& location() const { return location_; }
    // The bytes the view read when it last loaded; nothing when the file could not be read.
    const std::optional<std::string>& shownPage() const { return shownPage_; }
    // Counts the loads, so that a screen knows when to show the page again.
    int loadCount() const { return static_cast<int>(history_.size()); }

    struct Load {
        enum class Kind { Navigate, Refresh };
        Kind kind;
        std::filesystem::path page;
    };
    // Every navigation and refresh that took effect, in order.
    const std::vector<Load>& history() const { return history_; }

  private:
    void loadPage(Load::Kind kind);

    std::optional<std::filesystem::path> location_;
    std::optional<std::string> shownPage_;
    std::vector<Load> history_;
    int queuedLoads_ = 0;  // asked for and not yet taken effect
};

}  // namespace quillory::ui
