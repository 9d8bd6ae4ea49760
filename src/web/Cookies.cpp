#include "web/Cookies.h"

#include <algorithm>

namespace quillory::web {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool anyCookie(std::string_view header, std::string_view name,
               const std::function<bool(std::string_view value)>& found) {
    std::string_view rest = header;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view pair = trimmed(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name &&
            found(pair.substr(equals + 1))) {
            return true;
        }
    }
    return false;
}

}  // namespace quillory::web
