#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/FolderHandle.h"
#include "web/screen/PageAddresses.h"

namespace quillory::web {

// The folder "html" as the browser reaches it: the addresses of its files, and the files
// themselves, read through the folder's handle, so they come from the folder the program writes
// into, whatever its path names by then.
class PageFolder : public PageAddresses {
  public:
    // The handle must outlive the page folder.
    explicit PageFolder(const ui::FolderHandle& folder);

    // The regular file a request for "html/<relative>" may read, by its path now: inside the
    // folder once every link is followed; nothing for anything else.
    std::optional<std::filesystem::path> fileToServe(std::string_view relative) const;

    struct ServedFile {
        std::string bytes;
        std::string type;
    };
    // What a request for "html/<relative>" is sent: the file fileToServe() names, opened once
    // beneath the folder along the path that was checked, so that no link swapped in meanwhile
    // leads out; nothing when that path has changed or is not a regular file.
    std::optional<ServedFile> serve(std::string_view relative) const;

  private:
    // The file and the folder by their paths now, every link followed; nothing for a file that
    // is not a regular one inside the folder.
    struct Resolved {
        std::filesystem::path folder;
        std::filesystem::path file;
    };
    std::optional<Resolved> resolve(std::string_view relative) const;

    // The checked path opened beneath the folder without following any link; -1 when it cannot.
    int openBeneath(const std::filesystem::path& relative) const;

    const ui::FolderHandle& handle_;
};

}  // namespace quillory::web
