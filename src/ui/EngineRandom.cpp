#include "ui/EngineRandom.h"

#include <chrono>

namespace quillory::ui {

std::uint32_t EngineRandom::clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

void EngineRandom::reseed() {
    engine_.seed(clockSeed());
}

double EngineRandom::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int EngineRandom::below(int n) {
    if (n <= 1) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace quillory::ui
