#pragma once

#include <functional>
#include <string_view>

namespace quillory::web {

// Calls `found` with the value of every cookie named `name` in a Cookie header's value
// ("a=1; b=2"), until it returns true; returns whether one did.
bool anyCookie(std::string_view header, std::string_view name,
               const std::function<bool(std::string_view value)>& found);

}  // namespace quillory::web
