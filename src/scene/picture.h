#pragma once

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

}  // namespace scene
