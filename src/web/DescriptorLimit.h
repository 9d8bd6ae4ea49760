#pragma once

#include <cstddef>

namespace quillory::web {

// Raises this process's limit of open descriptors to the most the system allows it, and returns
// the limit it then has.
std::size_t raiseDescriptorLimit();

}  // namespace quillory::web
