#include "web/edge/Secrets.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace quillory::web {

namespace {

// `size` bytes from the kernel's random source, which waits once at boot until it is seeded and
// never after. A signal may cut a draw short or end it before it starts; the rest is drawn again.
std::vector<unsigned char> kernelRandomBytes(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    std::size_t drawn = 0;
    while (drawn < size) {
        const ssize_t got = ::getrandom(bytes.data() + drawn, size - drawn, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            const int reason = got < 0 ? errno : EIO;
            throw std::runtime_error(
                "Quillory did not start: it could not draw the random key that keeps its screen "
                "to you, because the system's random source failed (" +
                std::string(std::strerror(reason)) + ").");
        }
        drawn += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace

std::string drawSecret(std::size_t bits) {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string secret;
    for (const unsigned char byte : kernelRandomBytes((bits + 7) / 8)) {
        secret += kHexDigits[byte >> 4U];
        secret += kHexDigits[byte & 0xFU];
    }
    secret.resize(bits / 4);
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
