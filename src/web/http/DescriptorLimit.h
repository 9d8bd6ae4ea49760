#pragma once

#include <sys/resource.h>

#include <cstddef>

namespace quillory::web {

// Raises this process's limit of open descriptors to the most the system allows it, and returns
// the limit it then has.
std::size_t raiseDescriptorLimit();

// The limits of open descriptors this process was started with, before any raise: what the
// programs it starts are given.
rlimit descriptorLimitAtStart();

// How many connections a server may hold at once under `descriptorLimit`, at most `wanted`: all
// but a reserve for the program's own files, and never fewer than a browser opens at once for one
// page. Throws std::runtime_error, naming the limit in words for the user, when the limit cannot
// give that many and the reserve besides: a page that half loads helps no one.
std::size_t connectionCapacity(std::size_t descriptorLimit, std::size_t wanted);

}  // namespace quillory::web
