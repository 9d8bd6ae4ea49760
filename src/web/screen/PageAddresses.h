#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillory::web {

// How the page names the files of the folder "html": at addresses "html/..." relative to the
// page, for the files inside the folder and nothing outside it, and the type each is served as.
class PageAddresses {
  public:
    static constexpr std::string_view kAddressPrefix = "html/";

    explicit PageAddresses(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }

    // The address of a file the program names by its full path, through the folder by the name
    // it was given or by its resolved one; nothing for a path outside the folder.
    std::optional<std::string> addressOfPath(const std::filesystem::path& file) const;
    // The address of a file the program names by its name inside the folder ("img/back.gif");
    // nothing for a name that would lead out of it.
    std::optional<std::string> addressOfName(std::string_view name) const;

    // The type a file is served as, from its extension; pages are Windows-1252.
    static std::string contentType(const std::filesystem::path& file);

  protected:
    // A name of parts that are neither empty, "." nor "..", without a leading or trailing "/".
    static bool isPlainRelative(std::string_view relative);
    // A relative path that names something inside the folder, not the folder itself.
    static bool leadsIn(const std::filesystem::path& relative);

  private:
    std::filesystem::path named_;   // as given, made absolute
    std::filesystem::path folder_;  // canonical, as it was when the program began
};

}  // namespace quillory::web
