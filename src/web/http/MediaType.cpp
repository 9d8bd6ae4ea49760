#include "web/http/MediaType.h"

#include <cctype>
#include <optional>
#include <string>

namespace quillory::web {

namespace {

bool isTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Reads a field from its start; every read either takes what it names or takes nothing.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool next(char c) const { return !rest_.empty() && rest_.front() == c; }
    void skipBlanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) {
            rest_.remove_prefix(1);
        }
    }
    bool take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }
    std::string_view token() {
        std::size_t length = 0;
        while (length < rest_.size() && isTokenChar(rest_[length])) {
            ++length;
        }
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }
    // A quoted string: printable characters, blanks and bytes above ASCII, any of them after a
    // backslash, '"' and '\' only so.
    bool quotedString() {
        if (!take('"')) {
            return false;
        }
        while (!rest_.empty()) {
            const auto c = static_cast<unsigned char>(rest_.front());
            rest_.remove_prefix(1);
            if (c == '"') {
                return true;
            }
            if (c == '\\') {
                if (rest_.empty()) {
                    return false;
                }
                const auto escaped = static_cast<unsigned char>(rest_.front());
                rest_.remove_prefix(1);
                if (escaped < 0x20 && escaped != '\t') {
                    return false;
                }
            } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
                return false;
            }
        }
        return false;
    }
    // Past the next `separator` outside a quoted string; false when there is none.
    bool skipPast(char separator) {
        while (!rest_.empty()) {
            if (next('"')) {
                quotedString();
            } else if (take(separator)) {
                return true;
            } else {
                rest_.remove_prefix(1);
            }
        }
        return false;
    }
    // "type/subtype" and its parameters, the type in lower case; nothing when malformed. Stops
    // before what follows: the field's end or a list's ",".
    std::optional<std::string> mediaType() {
        const std::string_view type = token();
        if (type.empty() || !take('/')) {
            return std::nullopt;
        }
        const std::string_view subtype = token();
        if (subtype.empty() || !parameters()) {
            return std::nullopt;
        }
        std::string lowered;
        for (const char c : std::string(type) + "/" + std::string(subtype)) {
            lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return lowered;
    }

  private:
    // *( OWS ";" OWS [ name "=" ( token / quoted-string ) ] )
    bool parameters() {
        for (;;) {
            skipBlanks();
            if (!take(';')) {
                return true;
            }
            skipBlanks();
            if (token().empty()) {
                continue;  // an empty parameter, as after a trailing ";"
            }
            if (!take('=') || (token().empty() && !quotedString())) {
                return false;
            }
        }
    }

    std::string_view rest_;
};

}  // namespace

bool isMediaType(std::string_view field, std::string_view type) {
    FieldReader reader(field);
    reader.skipBlanks();
    const auto named = reader.mediaType();
    reader.skipBlanks();
    return named == type && reader.atEnd();
}

bool acceptsMediaType(std::string_view field, std::string_view type) {
    FieldReader reader(field);
    do {
        reader.skipBlanks();
        const auto range = reader.mediaType();
        reader.skipBlanks();
        if (range == type && (reader.atEnd() || reader.next(','))) {
            return true;
        }
    } while (reader.skipPast(','));
    return false;
}

}  // namespace quillory::web
