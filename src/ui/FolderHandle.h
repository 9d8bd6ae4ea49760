#pragma once

#include <atomic>
#include <filesystem>

namespace quillory::ui {

// A folder opened once and reached from then on through that opening, never again by its path: if
// the folder is renamed and another put in its place, everything made, read or locked through
// this handle stays in the one folder it opened. The path is kept to name the folder to people
// and to turn its files' paths into addresses.
class FolderHandle {
  public:
    explicit FolderHandle(std::filesystem::path folder) : path_(std::move(folder)) {}
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The open folder (read-only, close-on-exec), opened on the first call that finds it and kept
    // for the handle's life; -1, with errno saying why, while it cannot be opened. Safe from any
    // thread.
    int descriptor() const;

  private:
    std::filesystem::path path_;
    mutable std::atomic<int> descriptor_{-1};
};

}  // namespace quillory::ui
