#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "ui/FolderHandle.h"

namespace quillory::ui {

// A file read whole, or why it could not be: in words for the user ("it is a folder, not a
// file"). Only a regular file is read; a folder, a pipe or a device is refused without waiting on
// it, so a pipe planted at a page's name cannot hold up the program.
struct FileContents {
    std::string bytes;
    std::string failure;    // empty when the file was read
    bool tooLarge = false;  // the file is there, but larger than kLargestFileRead
    bool read() const { return failure.empty(); }
};

// The largest file read: far past any page the program writes or ships, and short of what would
// exhaust the memory of the machine it runs on.
inline constexpr std::size_t kLargestFileRead = 64 * 1024 * 1024;

// The file of this name in a held folder, read through the folder's opening.
FileContents readRegularFile(const FolderHandle& folder, const std::filesystem::path& name);
// The same for a file already opened (non-blocking); the caller keeps the descriptor.
FileContents readRegularFile(int descriptor);

}  // namespace quillory::ui
