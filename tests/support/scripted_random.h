#pragma once

#include "runtime/random.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

// Hands out the values of a script, in order, and remembers the seeds it was
// given. Running past the end throws, so a test that draws more than it
// scripted fails instead of looping.
class ScriptedRandom final : public runtime::RandomSource
{
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : script(values) {}

    void append(const std::vector<float>& values) { script.insert(script.end(), values.begin(), values.end()); }

    float RandomNext() override
    {
        if (draws >= script.size())
            throw std::out_of_range("the random script ran out");
        return script[draws++];
    }

    void RandomSeed(double x) override { seeds.push_back(x); }

    std::size_t draws = 0;
    std::vector<double> seeds;

private:
    std::vector<float> script;
};

// The real generator, counting its draws.
class CountingRandom final : public runtime::RandomSource
{
public:
    float RandomNext() override
    {
        ++draws;
        return generator.RandomNext();
    }

    void RandomSeed(double x) override { generator.RandomSeed(x); }

    std::size_t draws = 0;

private:
    runtime::SeededRandom generator;
};

// The r values that make the generator pick exactly this problem in one pass:
// nearest-integer picks get n / range, floor picks the middle of their step.
inline std::vector<float> scriptFor(int waterLevel, int width, int depth, int height,
                                    double heightAboveWater, int questionKind)
{
    const auto floorPick = [](int m) { return static_cast<float>((m + 0.5) / 99.0); };
    const int k = static_cast<int>(2 * heightAboveWater) - 1;
    return {static_cast<float>((waterLevel - 1) / 30.0), floorPick(width - 1), floorPick(depth - 1),
            floorPick(height - 1), floorPick(k), static_cast<float>((questionKind - 1) / 99.0)};
}
