#include "web/edge/KeyRefusal.h"

#include <string>
#include <string_view>

#include "web/http/HttpAnswers.h"
#include "web/http/MediaType.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

constexpr std::string_view kSentence =
    "Open Quillory with the address it printed in the terminal where it was started.";

// Its own style, inline, and nothing else: no script, no other file, no form, no frame.
constexpr std::string_view kPagePolicy =
    "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

std::string refusalPage() {
    return std::string(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quillory: open the address it printed</title>
<style>
body { margin: 0; background: #d4d0c8; color: #000; font: 16px/1.5 system-ui, sans-serif; }
main { max-width: 34em; margin: 12vh auto 0; padding: 1.25em 1.75em; background: #fff;
       border: 1px solid #808080; }
h1 { margin: 0 0 0.5em; font-size: 1.3em; }
p { margin: 0; }
</style>
</head>
<body>
<main>
<h1>Quillory</h1>
<p>)") + std::string(kSentence) +
           R"(</p>
</main>
</body>
</html>
)";
}

}  // namespace

Response keyRefusal(const RequestHead& request) {
    Response refusal = acceptsMediaType(request[http::field::accept], "text/html")
                           ? answer(403, refusalPage(), "text/html; charset=utf-8")
                           : textAnswer(403, kSentence);
    refusal.set("Content-Security-Policy", kPagePolicy);
    // The two answers differ by what was accepted, never by the address asked for.
    refusal.set(http::field::vary, "Accept");
    return refusal;
}

}  // namespace quillory::web
