#include "web/edge/Secrets.h"

#include <random>

namespace quillory::web {

std::string drawSecret(std::size_t bits) {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::random_device source;
    std::string secret;
    while (secret.size() * 4 < bits) {
        const auto word = source();
        for (unsigned shift = 0; shift < 32 && secret.size() * 4 < bits; shift += 4) {
            secret += kHexDigits[(word >> shift) & 0xFU];
        }
    }
    return secret;
}

bool sameSecret(std::string_view given, std::string_view secret) {
    if (given.size() != secret.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
    }
    return difference == 0;
}

}  // namespace quillory::web
