#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillory::web {

// What only the program and the person it shows itself to may know: drawn from the kernel's
// random source (getrandom), never from a generator of the processor's own, whose output no one
// can check, and compared so that the time taken tells nothing of them.

// `bits` random bits, a multiple of four, as lowercase hexadecimal digits. Throws, with the
// sentence that tells the person the program cannot start, when the kernel gives none.
std::string drawSecret(std::size_t bits);

// Whether `given` is `secret`. Every byte is compared whatever the first difference; only a
// difference of length, which every address shows, is told at once.
bool sameSecret(std::string_view given, std::string_view secret);

}  // namespace quillory::web
