#pragma once

#include <sys/types.h>

#include <string>

namespace quillory::platform {

// An account as a sentence names it: "the account "alice"" where the system knows its name,
// otherwise "the account of user id 1001".
std::string nameOfAccount(uid_t account);

// A group as a sentence names it: "the group "staff"", or "the group of group id 1002".
std::string nameOfGroup(gid_t group);

}  // namespace quillory::platform
