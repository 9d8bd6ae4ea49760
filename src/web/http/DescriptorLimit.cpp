#include "web/http/DescriptorLimit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quillory::web {

namespace {

// A browser opens up to six connections to a server for one page, and the person may keep a few
// tabs open; fewer places than this and the page stalls on its own requests.
constexpr std::size_t kLeastConnections = 16;
// Descriptors kept for what is not a connection (the standard streams, the listening socket and
// the server's own event descriptors, the page folder and its lock, the pages being written and
// read, the pipes of the signal watch): what the program holds, with room to spare, and what it
// keeps when descriptors are plenty.
constexpr std::size_t kLeastOtherDescriptors = 32;
constexpr std::size_t kOtherDescriptors = 64;

rlimit currentLimit() {
    rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return limit;
}

const rlimit& limitAtStart() {
    static const rlimit atStart = currentLimit();
    return atStart;
}

}  // namespace

std::size_t raiseDescriptorLimit() {
    rlimit limit = limitAtStart();
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return limit.rlim_cur == RLIM_INFINITY ? static_cast<std::size_t>(-1)
                                           : static_cast<std::size_t>(limit.rlim_cur);
}

rlimit descriptorLimitAtStart() {
    return limitAtStart();
}

std::size_t connectionCapacity(std::size_t descriptorLimit, std::size_t wanted) {
    if (descriptorLimit < kLeastConnections + kLeastOtherDescriptors) {
        throw std::runtime_error("Quillory needs to open at least " +
                                 std::to_string(kLeastConnections + kLeastOtherDescriptors) +
                                 " files at once, but this system allows it only " +
                                 std::to_string(descriptorLimit) +
                                 " (the hard limit of open files, ulimit -Hn).");
    }
    const std::size_t spare = descriptorLimit - std::min(descriptorLimit, kOtherDescriptors);
    return std::min(wanted, std::max(kLeastConnections, spare));
}

}  // namespace quillory::web
