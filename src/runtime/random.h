#pragma once

#include <cstdint>
#include <random>

namespace runtime {

// The program's one pseudo-random sequence. The drill takes its values through
// this interface so that tests can script them.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // The next value r of the sequence, uniform, 0 <= r < 1.
    virtual float RandomNext() = 0;

    // Restarts the sequence from x: the same x always gives the same sequence.
    virtual void RandomSeed(double x) = 0;
};

class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(double seed = 0.0);

    float RandomNext() override;
    void RandomSeed(double x) override;

private:
    std::mt19937 engine;
};

}  // namespace runtime
