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

// Views of the constant content compiled into the program, which lives as long as the program.
using TextArray = std::vector<std::string_view>;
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

    // Build one array: stores the values in list order into a new array of the band's or chunk's
    // size, which becomes that band's or chunk's array once complete. Text values are
    // Windows-1252 bytes that live as long as the program (the compiled-in content, whose
    // lengths the compiler has counted). Throws std::logic_error when the table is of the other
    // element type, the part or the number of values does not fit, or the array was already
    // built.
    void build(Table table, int part, std::span<const std::string_view> values);
    void build(Table table, int part, std::span<const std::int16_t> values);
    // The same from C strings, each measured here.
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
    std::vector<ArrayId> buildRecord_;
    mutable int absentReads_ = 0;
};

}  // namespace quillory::dictionary
