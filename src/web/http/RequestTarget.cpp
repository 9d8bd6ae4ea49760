#include "web/http/RequestTarget.h"

#include <algorithm>

namespace quillory::web {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<std::string> percentDecoded(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && plusIsSpace) {
            out += ' ';
            continue;
        }
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

RequestTarget::RequestTarget(std::string_view target) {
    const std::size_t question = target.find('?');
    if (question != std::string_view::npos) {
        query_ = target.substr(question + 1);
        target = target.substr(0, question);
    }
    path_ = percentDecoded(target, false);
}

std::optional<std::string> RequestTarget::parameter(std::string_view name) const {
    std::string_view rest = query_;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (percentDecoded(pair.substr(0, equals), true) == name) {
            return percentDecoded(pair.substr(std::min(equals + 1, pair.size())), true);
        }
    }
    return std::nullopt;
}

}  // namespace quillory::web
