#pragma once

#include "web/http/HttpTypes.h"

namespace quillory::web {

// The answer to a request without this run's key, or with another: 403, and the same for every
// such request, so that it tells nothing of the key. A browser's tab (a request that accepts
// HTML) gets a small page of its own, styled inline and running nothing; any other request, the
// program's page among them, gets the sentence alone as plain text.
Response keyRefusal(const RequestHead& request);

}  // namespace quillory::web
