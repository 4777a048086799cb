#pragma once

namespace runtime {
class Canvas;
}

// The parts of the picture that do not depend on the block: the legend cube,
// the tank and the water surface. The tank is seen obliquely: a point d pixels
// further back is drawn d pixels further right and d pixels higher. Its back
// wall spans (100, 150)-(390, 310), its front wall the same moved 80 px left
// and 80 px down. Thick edges are three one-pixel lines side by side.
namespace scene {

// The 1 cm cube beside the legend text, at x = 32..80, y = 65..108.
void DrawLegendCube(runtime::Canvas& canvas);

// The back wall and the edges of the left side; drawn first so that the water
// and the block lie over them.
void DrawTankBack(runtime::Canvas& canvas);

// The water surface waterOffset pixels below the rim, with its hatching, and
// the outline of the tank floor.
void DrawWater(runtime::Canvas& canvas, int waterOffset);

// The front wall and the edges of the right side; drawn last so that they lie
// over everything else.
void DrawTankFront(runtime::Canvas& canvas);

}  // namespace scene
