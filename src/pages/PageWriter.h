#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "pages/PageFile.h"
#include "ui/FolderFile.h"
#include "ui/FolderHandle.h"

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

    // The folder "html" the program writes in, opened once: every page is written into the
    // folder it opened, which is the one the program holds.
    const ui::FolderHandle& folder() const;
    // A page file of that folder, by its name there, for views and printing to read through it.
    ui::FolderFile file(std::string_view name) const { return {folder(), std::string(name)}; }
    // A new page of that folder, by its name there.
    PageFile page(std::string_view name) const { return PageFile(folder(), std::string(name)); }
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
    bool startingUp_ = true;
    bool shuttingDown_ = false;
    std::string startUpFailure_;
    int exitCode_ = 0;
};

}  // namespace quillory::pages
