#include "platform/AccountNames.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quillory::platform {

namespace {

// Looks the entry up with `lookup` (getpwuid_r or getgrgid_r), growing its buffer where the
// entry needs more room; the name, or nothing where the system knows none.
template <typename Entry, typename Lookup, typename Id>
std::string nameOf(Lookup lookup, Id id, int sizeQuestion) {
    const long suggested = ::sysconf(sizeQuestion);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    // Far past any real entry, so that a broken name service cannot make it grow for ever.
    constexpr std::size_t kLargest = 1 << 20;
    while (true) {
        Entry entry = {};
        Entry* found = nullptr;
        const int error = lookup(id, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < kLargest) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr) {
            return {};
        }
        if constexpr (requires { found->pw_name; }) {
            return found->pw_name != nullptr ? found->pw_name : "";
        } else {
            return found->gr_name != nullptr ? found->gr_name : "";
        }
    }
}

}  // namespace

std::string nameOfAccount(uid_t account) {
    const std::string name = nameOf<passwd>(::getpwuid_r, account, _SC_GETPW_R_SIZE_MAX);
    return name.empty() ? "the account of user id " + std::to_string(account)
                        : "the account \"" + name + "\"";
}

std::string nameOfGroup(gid_t group) {
    const std::string name = nameOf<struct group>(::getgrgid_r, group, _SC_GETGR_R_SIZE_MAX);
    return name.empty() ? "the group of group id " + std::to_string(group)
                        : "the group \"" + name + "\"";
}

}  // namespace quillory::platform
