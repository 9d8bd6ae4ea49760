#pragma once

#include <filesystem>
#include <utility>

#include "ui/Services.h"

namespace quillory::bench {

// A chosen folder standing for the one beside the executable, where the program keeps its
// "html" folder: a benchmark puts it in the temporary folder (TMPDIR chooses the disk).
class FolderAsExecutable : public ui::ExecutableLocation {
  public:
    explicit FolderAsExecutable(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder() override { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace quillory::bench
