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
    // The folder at this path, opened when first used.
    explicit FolderHandle(std::filesystem::path folder) : path_(std::move(folder)) {}
    // The folder already open as `descriptor` (a folder opened read-only and close-on-exec), which
    // the handle takes over and closes when it goes; `folder` only names it. It is never opened
    // again by its path, so the folder reached is the one the caller opened and checked.
    FolderHandle(int descriptor, std::filesystem::path folder)
        : path_(std::move(folder)), descriptor_(descriptor), adopted_(true) {}
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The open folder (read-only, close-on-exec), opened on the first call that finds it and kept
    // for the handle's life (or the one adopted); -1, with errno saying why, while it cannot be
    // opened. Safe from any thread.
    int descriptor() const;

  private:
    std::filesystem::path path_;
    mutable std::atomic<int> descriptor_{-1};
    bool adopted_ = false;
};

}  // namespace quillory::ui
