#pragma once

#include <string>
#include <string_view>

#include "web/http/HttpTypes.h"

namespace quillory::web {

// The answers the front end sends, each with the headers every answer carries: never cached,
// never sniffed for another type, never naming where the page came from.
Response answer(unsigned status, std::string body, std::string_view type);
// A refusal or failure in the program's own words, as plain text.
Response textAnswer(unsigned status, std::string_view sentence);
// The answer to a request the program failed to finish; the reason goes to standard error
// through reportFailure, and the program goes on.
Response failureAnswer();
void reportFailure(std::string_view reason);

inline constexpr std::string_view kJsonType = "application/json";
inline constexpr std::string_view kScriptType = "text/javascript; charset=utf-8";

}  // namespace quillory::web
