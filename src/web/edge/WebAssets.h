#pragma once

#include <optional>
#include <string_view>

namespace quillory::web {

// The page's own files (its HTML, script and style), built into the program.
struct WebAsset {
    std::string_view body;
    std::string_view type;
};

// The asset of that name ("quillory.js"); nothing for a name that is not one.
std::optional<WebAsset> webAsset(std::string_view name);

}  // namespace quillory::web
