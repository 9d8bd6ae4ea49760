#include "web/edge/LaunchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace quillory::web {

namespace {

constexpr std::string_view kFileName = "quillory.html";

std::runtime_error failure(const std::string& what) {
    return std::runtime_error("Quillory could not write the page that opens your browser (" + what +
                              ": " + std::strerror(errno) + ").");
}

// $XDG_RUNTIME_DIR only as that variable is defined: an absolute path to a folder that is this
// user's and no one else's.
bool isPrivateRuntimeFolder(const char* folder) {
    struct stat status {};
    return folder != nullptr && folder[0] == '/' && ::stat(folder, &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string parentFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); isPrivateRuntimeFolder(runtime)) {
        return runtime;
    }
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    return error ? "/tmp" : temporary.string();
}

std::string pageLeadingTo(const std::string& address) {
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" +
           address +
           "\">\n"
           "<title>Quillory</title>\n"
           "</head>\n"
           "<body>\n"
           "<p>Quillory opens in a moment; if it does not, <a href=\"" +
           address +
           "\">follow this link to Quillory</a>.</p>\n"
           "</body>\n"
           "</html>\n";
}

// Creates `path` for this user alone: never a file or a link that is already there.
void writeNewPrivateFile(const std::string& path, std::string_view text) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw failure("creating " + path);
    }
    while (!text.empty()) {
        const auto written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const auto error = failure("writing " + path);
            ::close(descriptor);
            throw error;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(descriptor);
}

}  // namespace

LaunchFile::LaunchFile(const std::string& address) {
    // mkdtemp makes a folder of a new name, mode 0700, or fails: no one else can have made it
    // first or enter it since.
    const std::string parent = parentFolder();
    std::string folder = parent + "/quillory-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        throw failure("making a private folder in " + parent);
    }
    folder_ = folder;
    path_ = folder_ + "/" + std::string(kFileName);
    try {
        writeNewPrivateFile(path_, pageLeadingTo(address));
    } catch (...) {
        remove();
        throw;
    }
}

LaunchFile::~LaunchFile() {
    remove();
}

void LaunchFile::remove() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
}

}  // namespace quillory::web
