#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory::web {

// Writes JSON text straight into a string: the screen is described on every event, and this is
// several times quicker than building a document and dumping it. Commas are placed by the writer;
// the caller only opens, names and closes. Strings must already be UTF-8.
class JsonText {
  public:
    JsonText& beginObject();
    JsonText& endObject();
    JsonText& beginArray();
    JsonText& endArray();
    JsonText& key(std::string_view name);
    JsonText& value(std::string_view text);
    JsonText& value(const char* text) { return value(std::string_view(text)); }
    JsonText& value(const std::string& text) { return value(std::string_view(text)); }
    JsonText& value(const std::optional<std::string>& text);
    JsonText& value(long long number);
    JsonText& value(int number) { return value(static_cast<long long>(number)); }
    JsonText& value(double number);
    JsonText& value(bool flag);
    JsonText& null();
    // Text that is already JSON, such as an object written by another JsonText.
    JsonText& raw(std::string_view json);
    // Makes room for this many bytes, so that a long text is written without moving.
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

  private:
    void separate();
    // A number in its shortest form.
    template <typename Number>
    JsonText& writeNumber(Number number);

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace quillory::web
