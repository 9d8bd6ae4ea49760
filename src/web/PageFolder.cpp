#include "web/PageFolder.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "ui/RegularFile.h"

namespace quillory::web {

namespace fs = std::filesystem;

namespace {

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

PageFolder::PageFolder(const ui::FolderHandle& folder)
    : handle_(folder), named_(fs::absolute(folder.path()).lexically_normal()) {
    std::error_code error;
    folder_ = fs::weakly_canonical(named_, error);
    if (error) {
        folder_ = named_;
    }
}

bool PageFolder::isPlainRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.back() == '/' ||
        relative.find('\0') != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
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

bool PageFolder::leadsIn(const fs::path& relative) {
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::optional<std::string> PageFolder::addressOfPath(const fs::path& file) const {
    // Every screen names the views' pages, so a page's address is found from its name alone: the
    // folder was resolved once, and what a name inside it leads to is checked when it is served.
    // The usual name, a plain one inside the folder by the name it was given, needs no parsing.
    const std::string_view whole = file.native();
    const std::string_view given = named_.native();
    if (!given.empty() && given.back() != '/' && whole.size() > given.size() + 1 &&
        whole.starts_with(given) && whole[given.size()] == '/' &&
        isPlainRelative(whole.substr(given.size() + 1))) {
        return std::string(kAddressPrefix) + percentEncoded(whole.substr(given.size() + 1));
    }
    const fs::path named = fs::absolute(file).lexically_normal();
    for (const fs::path* folder : {&named_, &folder_}) {
        const fs::path relative = named.lexically_relative(*folder);
        if (leadsIn(relative)) {
            return std::string(kAddressPrefix) + percentEncoded(relative.generic_string());
        }
    }
    return std::nullopt;
}

std::optional<std::string> PageFolder::addressOfName(std::string_view name) const {
    if (!isPlainRelative(name)) {
        return std::nullopt;
    }
    return std::string(kAddressPrefix) + percentEncoded(name);
}

std::optional<PageFolder::Resolved> PageFolder::resolve(std::string_view relative) const {
    const int held = handle_.descriptor();
    if (held < 0 || !isPlainRelative(relative)) {
        return std::nullopt;
    }
    // The kernel's name for the open folder leads to it wherever it has been moved.
    const fs::path opened = "/proc/self/fd/" + std::to_string(held);
    std::error_code error;
    Resolved now{fs::canonical(opened, error), {}};
    if (!error) {
        now.file = fs::canonical(opened / fs::path(relative), error);
    }
    if (error || !leadsIn(now.file.lexically_relative(now.folder)) ||
        !fs::is_regular_file(now.file, error)) {
        return std::nullopt;
    }
    return now;
}

std::optional<fs::path> PageFolder::fileToServe(std::string_view relative) const {
    auto resolved = resolve(relative);
    return resolved ? std::optional(std::move(resolved->file)) : std::nullopt;
}

int PageFolder::openBeneath(const fs::path& relative) const {
    const int folder = handle_.descriptor();
    // Non-blocking, so that a pipe swapped in opens at once and is then refused.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    open_how how{};
    how.flags = kFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const auto opened = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof(how));
    if (opened >= 0 || errno != ENOSYS) {
        return static_cast<int>(opened);
    }
    // A kernel before openat2: the same walk, one folder at a time, never through a link.
    int at = folder;
    for (auto part = relative.begin(); at >= 0 && part != relative.end(); ++part) {
        const bool last = std::next(part) == relative.end();
        const int next =
            ::openat(at, part->c_str(),
                     last ? kFlags | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (at != folder) {
            ::close(at);
        }
        at = next;
    }
    return at;
}

std::optional<PageFolder::ServedFile> PageFolder::serve(std::string_view relative) const {
    const auto checked = resolve(relative);
    if (!checked) {
        return std::nullopt;
    }
    const int descriptor = openBeneath(checked->file.lexically_relative(checked->folder));
    if (descriptor < 0) {
        return std::nullopt;
    }
    ui::FileContents contents = ui::readRegularFile(descriptor);
    ::close(descriptor);
    if (contents.tooLarge) {
        // It is there, but too large to be had: a failure to tell, not a page that is missing.
        throw std::length_error("\"" + std::string(relative) +
                                "\" cannot be served: " + contents.failure + ".");
    }
    if (!contents.read()) {
        return std::nullopt;
    }
    return ServedFile{std::move(contents.bytes), contentType(checked->file)};
}

std::string PageFolder::contentType(const fs::path& file) {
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
    const std::string extension = lowered(file.extension().string());
    for (const auto& [known, type] : kTypes) {
        if (extension == known) {
            return std::string(type);
        }
    }
    return "application/octet-stream";
}

}  // namespace quillory::web
