#include "search/KanaReadings.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "search/Matching.h"

namespace quillory::search {

namespace {

// The hash of a text is the polynomial of its bytes in this odd base, modulo 2^64.
constexpr std::uint64_t kBase = 0x100000001B3ULL;

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0;
    for (const char character : text) {
        hash = hash * kBase + static_cast<unsigned char>(character);
    }
    return hash;
}

}  // namespace

KanaReadings::KanaReadings(const std::vector<Reading>& readings) {
    std::unordered_map<std::string, std::int32_t> numbers;  // each distinct folded reading's
    std::vector<std::vector<int>> rowsOf;
    std::string key;
    for (const Reading& reading : readings) {
        if (reading.kana.empty()) {
            continue;
        }
        key.clear();
        appendFolded(key, reading.kana);
        const auto [place, fresh] =
            numbers.try_emplace(key, static_cast<std::int32_t>(rowsOf.size()));
        if (fresh) {
            starts_.push_back(static_cast<std::uint32_t>(folded_.size()));
            folded_.append(key);
            rowsOf.emplace_back();
        }
        rowsOf[static_cast<std::size_t>(place->second)].push_back(reading.row);
    }
    starts_.push_back(static_cast<std::uint32_t>(folded_.size()));

    rowStarts_.reserve(rowsOf.size() + 1);
    for (std::vector<int>& rows : rowsOf) {
        std::sort(rows.begin(), rows.end());
        rowStarts_.push_back(static_cast<std::uint32_t>(rows_.size()));
        rows_.insert(rows_.end(), rows.begin(), rows.end());
    }
    rowStarts_.push_back(static_cast<std::uint32_t>(rows_.size()));

    // What is filed: each distinct reading, and each of its beginnings at the lengths of the
    // readings that begin with its first byte, the beginning marked as going on.
    std::size_t longest = 0;
    for (std::size_t number = 0; number < rowsOf.size(); ++number) {
        const std::string_view reading = distinct(number);
        longest = std::max(longest, reading.size());
        lengths_[static_cast<unsigned char>(reading.front())].push_back(
            static_cast<std::uint32_t>(reading.size()));
    }
    for (std::vector<std::uint32_t>& lengths : lengths_) {
        std::sort(lengths.begin(), lengths.end());
        lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    }
    struct Filed {
        std::int32_t reading = kBeginningOnly;
        bool longer = false;
    };
    std::unordered_map<std::string_view, Filed> filed;
    for (std::size_t number = 0; number < rowsOf.size(); ++number) {
        filed[distinct(number)].reading = static_cast<std::int32_t>(number);
    }
    for (std::size_t number = 0; number < rowsOf.size(); ++number) {
        const std::string_view reading = distinct(number);
        for (const std::uint32_t length : lengths_[static_cast<unsigned char>(reading.front())]) {
            if (length >= reading.size()) {
                break;
            }
            filed[reading.substr(0, length)].longer = true;
        }
    }

    slots_.assign(std::bit_ceil(std::max<std::size_t>(2 * filed.size(), 2)), Slot{0, 0, kEmpty});
    for (const auto& [text, what] : filed) {
        const std::uint64_t hash = hashOf(text);
        std::size_t slot = firstSlot(hash);
        while (slots_[slot].reading != kEmpty) {
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = {hash, static_cast<std::uint32_t>(2 * text.size() + (what.longer ? 1 : 0)),
                        what.reading};
    }
    powers_.resize(longest + 1);
    powers_[0] = 1;
    for (std::size_t length = 1; length <= longest; ++length) {
        powers_[length] = powers_[length - 1] * kBase;
    }
}

std::string_view KanaReadings::distinct(std::size_t number) const {
    return std::string_view(folded_).substr(starts_[number], starts_[number + 1] - starts_[number]);
}

std::size_t KanaReadings::firstSlot(std::uint64_t hash) const {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32U) & (slots_.size() - 1);
}

bool KanaReadings::lookUp(std::uint64_t hash, std::string_view stretch,
                          std::vector<std::int32_t>& found) const {
    bool longer = false;
    for (std::size_t slot = firstSlot(hash); slots_[slot].reading != kEmpty;
         slot = (slot + 1) & (slots_.size() - 1)) {
        const Slot& filed = slots_[slot];
        if (filed.hash != hash || filed.lengthAndLonger / 2 != stretch.size()) {
            continue;
        }
        // Another text of the same hash and length may be filed too: only the bytes tell.
        longer = longer || filed.lengthAndLonger % 2 != 0;
        if (filed.reading >= 0 && distinct(static_cast<std::size_t>(filed.reading)) == stretch) {
            found.push_back(filed.reading);
        }
    }
    return longer;
}

std::vector<int> KanaReadings::rowsWithin(std::string_view composedKana) const {
    std::string text;
    text.reserve(composedKana.size() + kKanaTermEnd.size());
    appendFolded(text, composedKana);
    text.append(kKanaTermEnd);

    // prefixes[i] is the hash of the text's first i bytes.
    std::vector<std::uint64_t> prefixes(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        prefixes[i + 1] = prefixes[i] * kBase + static_cast<unsigned char>(text[i]);
    }

    std::vector<std::int32_t> found;
    for (std::size_t place = 0; place < text.size(); ++place) {
        const std::size_t room = text.size() - place;
        for (const std::uint32_t length : lengths_[static_cast<unsigned char>(text[place])]) {
            if (length > room) {
                break;
            }
            const std::uint64_t hash = prefixes[place + length] - prefixes[place] * powers_[length];
            // No reading that begins here is longer: the look-ups at this place are over.
            if (!lookUp(hash, std::string_view(text).substr(place, length), found)) {
                break;
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());

    std::vector<int> rows;
    for (const std::int32_t reading : found) {
        const auto number = static_cast<std::size_t>(reading);
        rows.insert(rows.end(), rows_.begin() + rowStarts_[number],
                    rows_.begin() + rowStarts_[number + 1]);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace quillory::search
