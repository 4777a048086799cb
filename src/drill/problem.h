#pragma once

namespace drill {

// One problem of the drill: a block of 1 cm cubes standing in the water tank,
// and the question asked about it. Every double holds a whole number or a
// multiple of 0.5, so comparing them for equality is exact.
struct Problem
{
    int waterLevel = 1;            // 1 to 3: the surface lies 14 px per level below the rim
    int blockWidth = 1;            // cm, 1 to 6
    int blockDepth = 1;            // cm, 1 to 4
    int blockHeight = 2;           // cm, 2 to 4
    double heightAboveWater = 0.5; // cm, 0.5 to 1.5, always below half of blockHeight
    double expectedAnswer = 0.0;   // the volume under water, or the sunk depth for the pressure question
    int questionKind = 1;          // 1 buoyant force, 2 pressure, 3 force from the water, 4 volume under water

    // waterLevel 3 puts the surface 42 px below the rim: 14 px (half a centimetre) per level.
    int waterOffset() const { return 14 * waterLevel; }

    double sunkDepth() const { return blockHeight - heightAboveWater; }
};

// The question kinds, in the order of questionKind.
enum QuestionKind { BuoyantForce = 1, Pressure = 2, WaterForce = 3, SubmergedVolume = 4 };

}  // namespace drill
