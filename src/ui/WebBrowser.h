#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ui/Control.h"
#include "ui/FolderFile.h"

namespace quillory::ui {

// A browser view of a page file. Navigate and Refresh take effect once the running procedure has
// returned; the view then reads the file as it is on disk once the action is over, before any
// other procedure runs. The file is read through its folder's opening, as it was written.
class WebBrowser : public Control {
  public:
    WebBrowser(Form& form, std::string name, Placement placement = {})
        : Control(form, std::move(name), ControlKind::WebBrowser, placement) {}

    void navigate(FolderFile page);
    void refresh() override;

    // The path of the page the view shows, if it has been pointed at one.
    std::optional<std::filesystem::path> location() const {
        return page_ ? std::optional(page_->path()) : std::nullopt;
    }
    // The bytes the view read when it last loaded; nothing when the file could not be read.
    const std::optional<std::string>& shownPage() const { return shownPage_; }
    // Why the last load showed nothing, as a sentence for the user; empty when it worked.
    const std::string& loadFailure() const { return loadFailure_; }
    // Counts of the loads that took effect (a run may make any number of them, so only the
    // counts are kept); a screen shows the page again when their sum changes.
    int navigations() const { return navigations_; }
    int refreshes() const { return refreshes_; }
    int loadCount() const { return navigations_ + refreshes_; }

  private:
    void loadPage();
    void readPage();

    std::optional<FolderFile> page_;
    std::optional<std::string> shownPage_;
    std::string loadFailure_;
    int navigations_ = 0;
    int refreshes_ = 0;
    int queuedLoads_ = 0;  // asked for and not yet taken effect
};

}  // namespace quillory::ui
