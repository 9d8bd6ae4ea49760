#pragma once

#include <cstdint>
#include <random>

#include "ui/Services.h"

namespace quillory::ui {

// A generator over one Mersenne Twister engine. It keeps its sequence from the seed it was made
// with until reseed() starts a new one from the clock, so a run (or a test, with a fixed seed)
// draws from one sequence.
class EngineRandom : public RandomSource {
  public:
    explicit EngineRandom(std::uint32_t seed) : engine_(seed) {}
    // A seed from the high-resolution clock, which differs between two quick clicks.
    static std::uint32_t clockSeed();

    void reseed() override;
    double next() override;
    int below(int n) override;

  private:
    std::mt19937 engine_;
};

}  // namespace quillory::ui
