#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillory::web {

// The folder "html" as the browser reaches it: the files inside it, and nothing outside it, under
// the address "/html/".
class PageFolder {
  public:
    explicit PageFolder(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }

    // The address of a file the program names by its full path, through the folder by the name
    // it was given or by its resolved one; nothing for a path outside the folder.
    std::optional<std::string> addressOfPath(const std::filesystem::path& file) const;
    // The address of a file the program names by its name inside the folder ("img/back.gif");
    // nothing for a name that would lead out of it.
    std::optional<std::string> addressOfName(std::string_view name) const;

    // The regular file a request for "/html/<relative>" may read: inside the folder once every
    // link is followed; nothing for anything else.
    std::optional<std::filesystem::path> fileToServe(std::string_view relative) const;

    // The type a file is served as, from its extension; pages are Windows-1252.
    static std::string contentType(const std::filesystem::path& file);

  private:
    static bool isPlainRelative(std::string_view relative);
    // A relative path that names something inside the folder, not the folder itself.
    static bool leadsIn(const std::filesystem::path& relative);
    bool inside(const std::filesystem::path& canonical) const;

    std::filesystem::path named_;   // as given, made absolute
    std::filesystem::path folder_;  // canonical
};

}  // namespace quillory::web
