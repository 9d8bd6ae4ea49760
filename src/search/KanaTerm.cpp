#include "search/KanaTerm.h"

#include <array>
#include <bit>

#include "search/Matching.h"

namespace quillory::search {

namespace {

constexpr std::string_view kTail = ", ";

// The case fold as a table, so that a row's test makes no call per character.
const std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (std::size_t i = 0; i < fold.size(); ++i) {
        fold[i] = foldCase(static_cast<unsigned char>(i));
    }
    return fold;
}();

unsigned char folded(char character) {
    return kFold[static_cast<unsigned char>(character)];
}

}  // namespace

KanaTerm::KanaTerm(std::string_view composedKana) {
    text_.reserve(composedKana.size() + kTail.size());
    for (const char character : composedKana) {
        text_.push_back(static_cast<char>(folded(character)));
    }
    text_.append(kTail);
    if (text_.size() < kKeyLength) {
        return;
    }
    const std::size_t places = text_.size() - kKeyLength + 1;
    first_.assign(std::bit_ceil(places * 2), -1);
    keys_.resize(places);
    nextKeys_.assign(places, kNoKey);
    next_.resize(places);
    for (std::size_t place = places; place-- > 0;) {
        keys_[place] = key(text_.data() + place);
        if (place + kNextKeyAt < places) {
            nextKeys_[place] = keys_[place + kNextKeyAt];
        }
        std::int32_t& head = first_[slot(keys_[place])];
        next_[place] = head;
        head = static_cast<std::int32_t>(place);
    }
}

std::uint64_t KanaTerm::key(const char* text) {
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        result = (result << 8U) | folded(text[i]);
    }
    return result;
}

std::size_t KanaTerm::slot(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32U) & (first_.size() - 1);
}

bool KanaTerm::holdsFrom(std::size_t place, std::string_view kanaValue) const {
    if (place + kanaValue.size() > text_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kanaValue.size(); ++i) {
        if (folded(kanaValue[i]) != static_cast<unsigned char>(text_[place + i])) {
            return false;
        }
    }
    return true;
}

bool KanaTerm::holds(std::string_view kanaValue) const {
    if (kanaValue.empty() || kanaValue.size() > text_.size()) {
        return false;
    }
    if (kanaValue.size() < kKeyLength) {
        for (std::size_t place = 0; place + kanaValue.size() <= text_.size(); ++place) {
            if (holdsFrom(place, kanaValue)) {
                return true;
            }
        }
        return false;
    }
    const std::uint64_t wanted = key(kanaValue.data());
    const bool longReading = kanaValue.size() >= kNextKeyAt + kKeyLength;
    std::uint64_t wantedNext = kNoKey;  // worked out at the first place that starts right
    for (std::int32_t place = first_[slot(wanted)]; place >= 0;) {
        const auto at = static_cast<std::size_t>(place);
        if (keys_[at] == wanted) {
            if (longReading && wantedNext == kNoKey) {
                wantedNext = key(kanaValue.data() + kNextKeyAt);
            }
            if ((!longReading || nextKeys_[at] == wantedNext) && holdsFrom(at, kanaValue)) {
                return true;
            }
        }
        place = next_[at];
    }
    return false;
}

}  // namespace quillory::search
