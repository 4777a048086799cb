#pragma once

#include "drill/problem.h"

namespace runtime {
class RandomSource;
}

namespace drill {

// Makes the next problem from six kinds of pick, in a fixed order: water level,
// width, depth, then height and height above water together until more than
// half of the block is under water, then the question kind. The pair is picked
// anew without limit, so a problem takes 4 + 2p values for p passes.
Problem makeProblem(runtime::RandomSource& random);

// The integer nearest to x, a value exactly halfway going to the even neighbour.
int nearestEven(double x);

}  // namespace drill
