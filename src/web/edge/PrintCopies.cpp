/*
 * Keeps printed pages numbered upward from 1, trimmed from the front so only the newest `kept_`
 * remain, and finds one by the decimal number that ends its address. Both sides take one mutex,
 * since keep and find run on different threads.
 */
#include "web/edge/PrintCopies.h"

#include <charconv>

namespace quillory::web {

std::string PrintCopies::keep(std::string bytes, std::string type) {
    std::lock_guard lock(mutex_);
    copies_.push_back({++lastNumber_, std::move(bytes), std::move(type)});
    // With kept 8, keeping copy 9 drops copy 1, and its address then finds nothing.
    while (copies_.size() > kept_) {
        copies_.pop_front();
    }
    return std::string(kAddressPrefix) + std::to_string(lastNumber_);
}

std::optional<PrintCopies::Copy> PrintCopies::find(std::string_view number) const {
    unsigned long long wanted = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    // A number with text after it, or one too large for the type, is refused before the lock is
    // taken.
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    for (const Copy& copy : copies_) {
        if (copy.number == wanted) {
            return copy;
        }
    }
    return std::nullopt;
}

}  // namespace quillory::web
