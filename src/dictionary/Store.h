#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Tables.h"

// The dictionary store: eleven tables, each a list of band or chunk arrays. An array is absent
// until its builder creates it with build(), whole, and never changes after that.
namespace quillory::dictionary {

// A text array as readers see it: its values in row order, views of bytes that live as long as
// the store.
class TextArray : public std::span<const std::string_view> {
  public:
    using std::span<const std::string_view>::span;
    // The value at `index`; throws std::out_of_range past the end.
    const std::string_view& at(std::size_t index) const;
};
using NumberArray = std::vector<std::int16_t>;

// One band or chunk array of one table.
struct ArrayId {
    Table table;
    int part;  // band for a kanji table, chunk for a compound table
    bool operator==(const ArrayId&) const = default;
};

class Store {
  public:
    Store();
    // Readers hold views into the store, which a copy would not own.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    Store(Store&&) = default;
    Store& operator=(Store&&) = default;

    // Build one array: the values in list order become the band's or chunk's array, of its size,
    // at once and whole. Text values are Windows-1252 bytes. Throws std::logic_error when the
    // table is of the other element type, the part or the number of values does not fit, or the
    // array was already built.
    //
    // From the constant content compiled into the program: the array and its bytes live as long
    // as the program, so the store keeps a view of them and copies nothing.
    void build(Table table, int part, std::span<const std::string_view> content);
    // From values the caller keeps only for the call: the store keeps its own copy of the
    // numbers, and of the views of the C strings (whose bytes must live as long as the store).
    void build(Table table, int part, std::span<const std::int16_t> values);
    void build(Table table, int part, std::span<const char* const> values);

    bool isBuilt(Table table, int part) const;

    // The whole array, or nullptr while it is absent (or the table holds the other type).
    const TextArray* textArray(Table table, int part) const;
    const NumberArray* numberArray(Table table, int part) const;

    // One value through the band rule (kanji tables) or the chunk rule (compound tables);
    // nothing when the index is out of range, the array is absent or of the other type.
    std::optional<std::string_view> kanjiText(Table table, int kanjiIndex) const;
    std::optional<std::int16_t> kanjiNumber(Table table, int kanjiIndex) const;
    std::optional<std::string_view> compoundText(Table table, int compoundRow) const;

    // Every array built so far, in the order it was built.
    const std::vector<ArrayId>& buildRecord() const { return buildRecord_; }
    // How often a reader asked for an array that was not built yet: zero in a sound start-up.
    int absentReads() const { return absentReads_; }

  private:
    struct Slot {
        std::optional<TextArray> text;
        std::optional<NumberArray> numbers;
    };
    Slot& freshSlot(Table table, int part, std::size_t valueCount, bool numbers);
    const Slot* slot(Table table, int part) const;

    std::vector<std::vector<Slot>> tables_;
    // The views of the C strings built from, which the text arrays of those builds show.
    std::vector<std::vector<std::string_view>> measured_;
    std::vector<ArrayId> buildRecord_;
    mutable int absentReads_ = 0;
};

}  // namespace quillory::dictionary
