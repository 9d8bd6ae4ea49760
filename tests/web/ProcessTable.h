#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace quillory::testing {

struct ProcessStatus {
    char state = 0;  // 'Z' once it has ended and waits to be reaped
    long parent = 0;
};

// Nothing for a process that is gone. Read without iostreams, whose reads throw where the
// process ends while it is read.
inline std::optional<ProcessStatus> statusOf(const std::string& process) {
    std::string stat(512, '\0');
    const int file = ::open(("/proc/" + process + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t size = file < 0 ? -1 : ::read(file, stat.data(), stat.size());
    if (file >= 0) {
        ::close(file);
    }
    stat.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    // "pid (name) state parent ...", the name in brackets being any text.
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) {
        return std::nullopt;
    }
    ProcessStatus status;
    std::istringstream(stat.substr(afterName + 1)) >> status.state >> status.parent;
    return status;
}

// The processes whose parent is this one, running or ended and not yet reaped.
inline int children() {
    int count = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos) {
            const auto status = statusOf(name);
            count += status && status->parent == ::getpid() ? 1 : 0;
        }
    }
    return count;
}

}  // namespace quillory::testing
