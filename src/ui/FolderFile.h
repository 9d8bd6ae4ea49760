#pragma once

#include <filesystem>
#include <string>

#include "ui/FolderHandle.h"
#include "ui/RegularFile.h"

namespace quillory::ui {

// A file of a held folder, by its name there. It is read through the folder's opening, so it is
// the file of the folder the program holds whatever the folder's path names by then; its path only
// names it to people and to the screen.
class FolderFile {
  public:
    // The folder must outlive the file.
    FolderFile(const FolderHandle& folder, std::string name)
        : folder_(&folder), name_(std::move(name)) {}

    std::filesystem::path path() const { return folder_->path() / name_; }
    FileContents read() const { return readRegularFile(*folder_, name_); }

  private:
    const FolderHandle* folder_;
    std::string name_;
};

}  // namespace quillory::ui
