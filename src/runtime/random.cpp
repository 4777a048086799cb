#include "runtime/random.h"

#include <cstring>

namespace runtime {

SeededRandom::SeededRandom(double seed)
{
    RandomSeed(seed);
}

float SeededRandom::RandomNext()
{
    // 24 random bits over 2^24 is exact in single precision and never reaches
    // 1.0, which std::uniform_real_distribution<float> can return after rounding.
    constexpr float twoToThe24 = 16777216.0f;
    return static_cast<float>(engine() >> 8) / twoToThe24;
}

void SeededRandom::RandomSeed(double x)
{
    // Adding 0.0 folds -0.0 into 0.0, so equal seeds give equal sequences.
    // memcpy rather than std::bit_cast, which the libc++ of the web build lacks.
    const double folded = x + 0.0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &folded, sizeof bits);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine.seed(sequence);
}

}  // namespace runtime
