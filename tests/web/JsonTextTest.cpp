#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "web/screen/JsonText.h"

namespace quillory::testing {
namespace {

// Every character a text may hold, at every place around the eight-byte blocks the writer looks
// at together, comes back from a JSON parser as it was.
TEST(JsonTextTest, EveryCharacterAnywhereInATextReadsBackAsItWas) {
    for (int character = 0; character < 0x80; ++character) {
        for (std::size_t at = 0; at < 18; ++at) {
            std::string text(18, 'a');
            text[at] = static_cast<char>(character);
            text += "\xC3\xA9";  // and UTF-8 beyond ASCII, which goes in as it is
            web::JsonText out;
            out.beginArray().value(text).endArray();
            const auto parsed = nlohmann::json::parse(out.text(), nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << character << " at " << at << ": " << out.text();
            EXPECT_EQ(parsed.at(0).get<std::string>(), text) << character << " at " << at;
        }
    }
}

}  // namespace
}  // namespace quillory::testing
