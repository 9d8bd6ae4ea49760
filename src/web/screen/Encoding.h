#pragma once

#include <string>
#include <string_view>

namespace quillory::web {

// The program's text is Windows-1252, one byte a character, with Japanese written as decimal
// character references ("&#20241"); the browser speaks UTF-8. These convert at that border.

// Windows-1252 to UTF-8, as the user should read it: character references become the characters
// they stand for.
std::string displayText(std::string_view windows1252);

// Windows-1252 to UTF-8, byte for byte: character references stay as they are written. For text
// the user edits, which must come back unchanged.
std::string editableText(std::string_view windows1252);

// UTF-8 typed by the user to Windows-1252; a character Windows-1252 cannot hold, and any byte
// that is not valid UTF-8, becomes "?".
std::string typedText(std::string_view utf8);

}  // namespace quillory::web
