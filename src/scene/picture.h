#pragma once

#include "runtime/raster.h"

namespace runtime {
class Canvas;
}
namespace drill {
struct Problem;
}

namespace scene {

// Clears the canvas and draws the whole picture of the problem. The order is
// what settles every crossing: the tank's back wall first, then the water, the
// block's shadow, the block, the water lines over it, and the front wall last.
void drawPicture(runtime::Canvas& canvas, const drill::Problem& problem);

// Where the picture's two parts lie, whatever the problem: the legend cube,
// and the tank with the water and the block, whose top can stand 18 px above
// the rim (a block 4 cm high, 1.5 cm above the water at level 1). A front end
// that shows the parts apart cuts these out of the whole picture.
inline constexpr runtime::PixelBox legendCubeArea{32, 65, 80, 108};
inline constexpr runtime::PixelBox tankArea{20, 132, 390, 390};

}  // namespace scene
