#pragma once

namespace runtime {
class Canvas;
}

// The block of 1 cm cubes in the tank, its shadow on the floor and the water
// lines redrawn over it. A centimetre is 33 px across, 28 px up and down and
// 15 px along the depth axis.
namespace scene {

// The block's back face is (left, top)-(right, bottom); its front face lies
// slant pixels left of and below it.
struct BlockFrame
{
    int left;    // L: 40 px right of the tank's left wall
    int right;   // R = L + 33 x width
    int slant;   // S = 15 x depth
    int top;     // T: heightAboveWater above the water surface
    int bottom;  // B = T + 28 x height

    static BlockFrame of(int blockWidth, int blockDepth, int blockHeight, double heightAboveWater,
                         int waterOffset);
};

// The footprint on the floor 10 px in front of the back wall, hatched along the depth axis.
void DrawBlockShadow(runtime::Canvas& canvas, int blockWidth, int blockDepth);

// The outline and the edges of every cube on the front, top and right faces.
void DrawBlock(runtime::Canvas& canvas, int blockWidth, int blockDepth, int blockHeight,
               double heightAboveWater, int waterOffset);

// Draws the surface's 21 lines again so that at each crossing the line nearer
// to the viewer lies on top: a water line in front of the block is drawn whole,
// one at or behind its front face only from the block's right face onwards.
void RedrawWaterOverBlock(runtime::Canvas& canvas, int blockWidth, int blockDepth,
                          double heightAboveWater, int waterOffset);

}  // namespace scene
