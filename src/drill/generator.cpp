#include "drill/generator.h"

#include "runtime/random.h"

#include <cmath>

namespace drill {

namespace {

// One of 99 equally likely values, 0 to 98. The product is formed in double
// precision, where it is exact for a single-precision r.
int floorOf99(runtime::RandomSource& random)
{
    return static_cast<int>(std::floor(static_cast<double>(random.RandomNext()) * 99.0));
}

}  // namespace

int nearestEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return static_cast<int>(below) + 1;
    if (fraction < 0.5)
        return static_cast<int>(below);
    return static_cast<int>(std::fmod(below, 2.0) == 0.0 ? below : below + 1.0);
}

Problem makeProblem(runtime::RandomSource& random)
{
    Problem problem;

    // Nearest, not floor: r = 0.75 gives 22.5 -> 22 and waterLevel 2.
    problem.waterLevel = nearestEven(static_cast<double>(random.RandomNext()) * 30.0) % 3 + 1;
    problem.blockWidth = floorOf99(random) % 6 + 1;
    problem.blockDepth = floorOf99(random) % 4 + 1;

    // A block of height 1 never passes; exactly half above water does not either.
    do {
        problem.blockHeight = floorOf99(random) % 4 + 1;
        const int k = floorOf99(random) % (2 * problem.blockHeight);
        problem.heightAboveWater = (k + 1) / 2.0;
    } while (problem.blockHeight / 2.0 <= problem.heightAboveWater);

    const double baseArea = problem.blockDepth * problem.blockWidth;
    const double volume = baseArea * problem.sunkDepth();

    problem.questionKind = nearestEven(static_cast<double>(random.RandomNext()) * 99.0) % 4 + 1;
    // The pressure is the weight of the water over the base area: the sunk depth.
    problem.expectedAnswer = problem.questionKind == Pressure ? volume / baseArea : volume;
    return problem;
}

}  // namespace drill
