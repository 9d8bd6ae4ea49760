#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::search {

// The hiragana pad's composed term made ready to test every compound's kana reading against it:
// a reading matches when it is not empty and stands inside the term followed by ", ", letter case
// ignored. The match text is folded once, and its places are filed by the few characters that
// start there, so a reading is compared only where its own first characters stand.
class KanaTerm {
  public:
    explicit KanaTerm(std::string_view composedKana);

    bool holds(std::string_view kanaValue) const;

  private:
    // How many characters a place is filed by: one reference without its ";". A place also
    // keeps the key of the reference after it, so that a longer reading passes over the places
    // where only its first kana stands without comparing them.
    static constexpr std::size_t kKeyLength = 7;
    static constexpr std::size_t kNextKeyAt = 8;
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};  // no key has its top byte set

    static std::uint64_t key(const char* text);
    std::size_t slot(std::uint64_t key) const;
    bool holdsFrom(std::size_t place, std::string_view kanaValue) const;

    std::string text_;                     // the term and ", ", folded
    std::vector<std::uint64_t> keys_;      // the key of each place
    std::vector<std::uint64_t> nextKeys_;  // the key kNextKeyAt further on, or kNoKey
    std::vector<std::int32_t> next_;       // the next place filed in the same slot, or -1
    std::vector<std::int32_t> first_;      // per slot, its first place, or -1
};

}  // namespace quillory::search
