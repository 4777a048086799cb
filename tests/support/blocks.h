#pragma once

#include "drill/problem.h"

#include <vector>

// A problem with this block and question, at the first water level.
inline drill::Problem problemOf(int width, int depth, int height, double aboveWater, int kind)
{
    drill::Problem problem;
    problem.blockWidth = width;
    problem.blockDepth = depth;
    problem.blockHeight = height;
    problem.heightAboveWater = aboveWater;
    problem.questionKind = kind;
    return problem;
}

// Every block the generator can make: widths 1 to 6, depths 1 to 4, heights
// 2 to 4 with 0.5, 1 or 1.5 cm above water and more than half below, as
// problems of the first kind at the first water level (4 x 6 x (1 + 2 + 3) = 144).
inline std::vector<drill::Problem> everyBlock()
{
    std::vector<drill::Problem> blocks;
    for (int width = 1; width <= 6; ++width)
        for (int depth = 1; depth <= 4; ++depth)
            for (int height = 2; height <= 4; ++height)
                for (const double above : {0.5, 1.0, 1.5})
                    if (above < height / 2.0)
                        blocks.push_back(problemOf(width, depth, height, above, 1));
    return blocks;
}
