#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory::web {

// A request's target ("html/a%20b.html?x=1") taken apart: its path, percent-decoded, and the
// parameters of its query.
class RequestTarget {
  public:
    explicit RequestTarget(std::string_view target);

    // Nothing when the path holds a broken percent escape or an encoded NUL.
    const std::optional<std::string>& path() const { return path_; }
    // The first value of a query parameter, decoded; nothing when it is absent.
    std::optional<std::string> parameter(std::string_view name) const;

  private:
    std::optional<std::string> path_;
    std::string_view query_;
};

// "%41+b" as "A b" when `plusIsSpace` (a query), "A+b" otherwise (a path); nothing for a broken
// escape or an encoded NUL.
std::optional<std::string> percentDecoded(std::string_view text, bool plusIsSpace);

}  // namespace quillory::web
