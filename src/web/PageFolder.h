#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/FolderHandle.h"

namespace quillory::web {

// The folder "html" as the browser reaches it: the files inside it, and nothing outside it, at
// addresses "html/..." relative to the page. Files are read through the folder's handle, so they
// come from the folder the program writes into, whatever its path names by then.
class PageFolder {
  public:
    static constexpr std::string_view kAddressPrefix = "html/";

    // The handle must outlive the page folder.
    explicit PageFolder(const ui::FolderHandle& folder);

    const std::filesystem::path& folder() const { return folder_; }

    // The address of a file the program names by its full path, through the folder by the name
    // it was given or by its resolved one; nothing for a path outside the folder.
    std::optional<std::string> addressOfPath(const std::filesystem::path& file) const;
    // The address of a file the program names by its name inside the folder ("img/back.gif");
    // nothing for a name that would lead out of it.
    std::optional<std::string> addressOfName(std::string_view name) const;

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

    // The type a file is served as, from its extension; pages are Windows-1252.
    static std::string contentType(const std::filesystem::path& file);

  private:
    static bool isPlainRelative(std::string_view relative);
    // A relative path that names something inside the folder, not the folder itself.
    static bool leadsIn(const std::filesystem::path& relative);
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
    std::filesystem::path named_;   // as given, made absolute
    std::filesystem::path folder_;  // canonical, as it was when the program began
};

}  // namespace quillory::web
