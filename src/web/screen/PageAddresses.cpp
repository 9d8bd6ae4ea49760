/*
 * Turns files of one folder into page-relative addresses under the "html/" prefix, and picks the
 * type each is served as. The folder is held in two forms from construction: as given, made
 * absolute and normalized, and resolved through links. A full path is matched against either form,
 * while a bare name is only checked for parts that could climb out. Matching is lexical, so where
 * a name leads on disk is not consulted here.
 */
#include "web/screen/PageAddresses.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

namespace quillory::web {

namespace fs = std::filesystem;

namespace {

// Letters, digits, "-", ".", "_", "~" and "/" stay as they are, so the separators survive. Every
// other byte becomes % and two upper-case hex digits; a space becomes %20.
std::string percentEncoded(std::string_view text) {
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHexDigits[byte >> 4U];
            out += kHexDigits[byte & 0x0FU];
        }
    }
    return out;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

PageAddresses::PageAddresses(const fs::path& folder)
    : named_(fs::absolute(folder).lexically_normal()) {
    std::error_code error;
    folder_ = fs::weakly_canonical(named_, error);
    // When the folder cannot be resolved, the given form is used as the resolved one too, so both
    // matches below try the same path.
    if (error) {
        folder_ = named_;
    }
}

bool PageAddresses::isPlainRelative(std::string_view relative) {
    // With a leading or trailing "/" refused here, the split below meets an empty part only where
    // "//" appears inside the name.
    if (relative.empty() || relative.front() == '/' || relative.back() == '/' ||
        relative.find('\0') != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Each pass takes the part up to the next "/" or the end; after the last part, start passes
    // the size and the loop ends. "img/back.gif" gives "img" and "back.gif", both accepted, while
    // "img/../x" fails at "..".
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool PageAddresses::leadsIn(const fs::path& relative) {
    // After lexically_relative, a path outside the folder starts with "..", the folder itself
    // gives ".", and an empty result means no relative path could be formed.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::optional<std::string> PageAddresses::addressOfPath(const fs::path& file) const {
    // Every screen names the views' pages, so a page's address is found from its name alone: the
    // folder was resolved once, and what a name inside it leads to is checked when it is served.
    // The usual name, a plain one inside the folder by the name it was given, needs no parsing.
    const std::string_view whole = file.native();
    const std::string_view given = named_.native();
    // Fast path: with the folder given as "/srv/html", the file "/srv/html/img/a.gif" leaves
    // "img/a.gif" after the separator, which is plain, so the result is "html/img/a.gif". The
    // checks on the trailing "/" and on the length keep the cut after the separator non-empty.
    if (!given.empty() && given.back() != '/' && whole.size() > given.size() + 1 &&
        whole.starts_with(given) && whole[given.size()] == '/' &&
        isPlainRelative(whole.substr(given.size() + 1))) {
        return std::string(kAddressPrefix) + percentEncoded(whole.substr(given.size() + 1));
    }
    // Otherwise the path is normalized and tried against the given folder first, then the resolved
    // one, so a file named through a link to the folder still gets an address.
    const fs::path named = fs::absolute(file).lexically_normal();
    for (const fs::path* folder : {&named_, &folder_}) {
        const fs::path relative = named.lexically_relative(*folder);
        if (leadsIn(relative)) {
            return std::string(kAddressPrefix) + percentEncoded(relative.generic_string());
        }
    }
    return std::nullopt;
}

std::optional<std::string> PageAddresses::addressOfName(std::string_view name) const {
    if (!isPlainRelative(name)) {
        return std::nullopt;
    }
    return std::string(kAddressPrefix) + percentEncoded(name);
}

std::string PageAddresses::contentType(const fs::path& file) {
    static const std::array<std::pair<std::string_view, std::string_view>, 11> kTypes = {{
        {".html", "text/html; charset=windows-1252"},
        {".htm", "text/html; charset=windows-1252"},
        {".txt", "text/plain; charset=windows-1252"},
        {".css", "text/css; charset=windows-1252"},
        {".gif", "image/gif"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".bmp", "image/bmp"},
        {".ico", "image/x-icon"},
        {".svg", "image/svg+xml"},
    }};
    // The extension is compared lower-cased, so "Back.GIF" is served as image/gif; an extension
    // not in the table falls through to octet-stream.
    const std::string extension = lowered(file.extension().string());
    for (const auto& [known, type] : kTypes) {
        if (extension == known) {
            return std::string(type);
        }
    }
    return "application/octet-stream";
}

}  // namespace quillory::web
