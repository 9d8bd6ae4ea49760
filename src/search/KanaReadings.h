#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::search {

// The compound kana readings made ready, once, for the kana search, whose rule is KanaMatch's: a
// reading is found when it is not empty and stands inside the composed term followed by ", ",
// letter case ignored.
//
// Each distinct reading is kept case-folded, once, with the rows that hold it, and filed in a hash
// table by its length and a polynomial hash of its bytes. A search folds the term's text and
// hashes its prefixes once; the hash of any stretch of the text then takes one multiplication. At
// each place of the text the stretches are looked up at the lengths of the readings that begin
// with its byte, shortest first, and a reading found is confirmed byte by byte. The table also
// files each reading's beginnings at those lengths, marked when a longer reading goes on from
// them, so that the look-ups at a place stop as soon as no reading can begin there. A term is
// never tested against every reading.
class KanaReadings {
  public:
    struct Reading {
        int row;
        std::string_view kana;  // as stored
    };
    // Files the readings; an empty one can never be found and is left out.
    explicit KanaReadings(const std::vector<Reading>& readings);

    // The rows whose reading stands inside the composed term followed by ", ", letter case
    // ignored, in ascending order.
    std::vector<int> rowsWithin(std::string_view composedKana) const;

  private:
    // One text filed: a distinct reading, a beginning of one at a filed length, or both.
    struct Slot {
        std::uint64_t hash;
        std::uint32_t lengthAndLonger;  // the length, doubled, plus one if a longer reading
                                        // begins with this text
        std::int32_t reading;           // the distinct reading's number, kBeginningOnly or kEmpty
    };
    static constexpr std::int32_t kEmpty = -1;
    static constexpr std::int32_t kBeginningOnly = -2;

    std::string_view distinct(std::size_t number) const;
    std::size_t firstSlot(std::uint64_t hash) const;
    // Adds the distinct reading that is exactly these bytes of the folded text to `found`, if
    // there is one; tells whether a longer reading may begin with them.
    bool lookUp(std::uint64_t hash, std::string_view stretch,
                std::vector<std::int32_t>& found) const;

    std::string folded_;                    // the distinct readings, folded, end to end
    std::vector<std::uint32_t> starts_;     // where each begins, and the end
    std::vector<int> rows_;                 // the rows of each, in ascending order,
    std::vector<std::uint32_t> rowStarts_;  // from here, and the end
    std::vector<Slot> slots_;               // open addressing, a power of two in size
    std::vector<std::uint64_t> powers_;     // the hash's base to the power of each length
    std::array<std::vector<std::uint32_t>, 256> lengths_;  // by first folded byte, ascending
};

}  // namespace quillory::search
