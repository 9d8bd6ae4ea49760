#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pages/PageFile.h"

namespace quillory::ui {
class Application;
}

namespace quillory::pages {

// Where every window writes its pages, and what happens when one cannot be written: the user
// is told and the program goes on. While the program is starting, a failure also ends it once
// the start-up chain has run, with the dictionary whole. While it ends, no window is left to
// show a failure: it is told on standard error and the program ends with a failing exit code.
class PageWriter {
  public:
    explicit PageWriter(ui::Application& app);
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // A page file of the "html" folder beside the executable, by its name there.
    std::filesystem::path path(std::string_view name) const;
    // Writes a finished page; returns whether it was written.
    bool write(PageFile& page);
    // Writes the page of this name as one line.
    bool writeLine(std::string_view name, std::string_view line);

    // Called at the end of the start-up chain: ends the program if a start-up page failed.
    void finishStartUp();
    // Called as the program begins to end, before its last pages are written.
    void beginShutDown() { shuttingDown_ = true; }
    // What the process should return: non-zero when the program could not start or could not
    // write its pages as it ended.
    int exitCode() const { return exitCode_; }

  private:
    ui::Application& app_;
    // The "html" folder, found on the first page's path: the executable does not move while it
    // runs, and finding it may ask the system.
    mutable std::optional<std::filesystem::path> folder_;
    bool startingUp_ = true;
    bool shuttingDown_ = false;
    std::string startUpFailure_;
    int exitCode_ = 0;
};

}  // namespace quillory::pages
