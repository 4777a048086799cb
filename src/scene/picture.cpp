/*
 * Composes one problem's picture on the cleared canvas from the tank and block routines, feeding
 * each the problem's block sizes, its height above water and its water offset.
 */
#include "scene/picture.h"

#include "drill/problem.h"
#include "runtime/canvas.h"
#include "scene/block.h"
#include "scene/tank.h"

namespace scene {

void drawPicture(runtime::Canvas& canvas, const drill::Problem& p)
{
    canvas.ClearSurface();
    DrawLegendCube(canvas);
    DrawTankBack(canvas);
    DrawWater(canvas, p.waterOffset());
    DrawBlockShadow(canvas, p.blockWidth, p.blockDepth);
    DrawBlock(canvas, p.blockWidth, p.blockDepth, p.blockHeight, p.heightAboveWater, p.waterOffset());
    RedrawWaterOverBlock(canvas, p.blockWidth, p.blockDepth, p.heightAboveWater, p.waterOffset());
    DrawTankFront(canvas);
}

}  // namespace scene
