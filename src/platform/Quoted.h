#pragma once

#include <filesystem>
#include <string>

namespace quillory::platform {

// A path as the program's sentences name it: in double quotes, so that blanks at either end show.
inline std::string quoted(const std::filesystem::path& path) {
    std::string text = "\"";
    text += path.string();
    text += '"';
    return text;
}

}  // namespace quillory::platform
