#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory::testing {

// A page's lines, each without its CR LF. Text after the last CR LF, which no page should have,
// comes as a line of its own, so that a check meets it.
inline std::vector<std::string> linesOf(std::string_view page) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t end = page.find("\r\n", at);
        lines.emplace_back(page.substr(at, end - at));
        at = end == std::string_view::npos ? page.size() : end + 2;
    }
    return lines;
}

}  // namespace quillory::testing
