#pragma once

#include <string_view>

namespace quillory::web {

// Media types as HTTP writes them (RFC 9110, 8.3.1 and 12.5.1): "type/subtype", each in any
// case, then parameters such as "; charset=utf-8", with optional blanks between. `type` is given
// in lower case ("application/json").

// Whether a Content-Type field names exactly `type`, parameters allowed and nothing else:
// neither another type that begins the same ("application/jsonp") nor a list.
bool isMediaType(std::string_view field, std::string_view type);
// Whether an Accept field names `type` itself among its media ranges.
bool acceptsMediaType(std::string_view field, std::string_view type);

}  // namespace quillory::web
