#pragma once

#include <string_view>

#include "dictionary/Store.h"

namespace quillory {

// Builds a share of the dictionary by its name, when this build holds its content.
void buildShare(dictionary::Store& store, std::string_view name);

}  // namespace quillory
