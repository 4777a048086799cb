#pragma once

namespace runtime {
class Canvas;
}

// The block of 1 cm cubes in the tank, its shadow on the floor and the water
// lines redrawn over it. A centimetre is 33 px across, 28 px up and down and
// 15 px along the depth axis.
namespace scene {

// Where the block stands across and in depth: its back face spans x = left..right
// and its front face lies slant pixels left of and below it. The back face is
// 10 px in front of the tank's back wall, its left face 40 px right of the
// tank's left wall.
struct Footprint
{
    int left;   // L
    int right;  // R = L + 33 x blockWidth
    int slant;  // S = 15 x blockDepth

    static Footprint of(int blockWidth, int blockDepth);
};

// T, the y of the block's back top edge: heightAboveWater above the water
// surface where it meets the back face, 160 + waterOffset.
int blockTop(double heightAboveWater, int waterOffset);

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
