/*
 * Draws the fixed parts of the scene at absolute pixel coordinates: the legend cube, the tank's
 * back and front walls as thick outlines, and the water surface at a given offset below the rim.
 * Each routine takes one palette colour per part and issues its lines on the canvas; the order in
 * which the picture calls these routines decides which lines lie on top.
 */
#include "scene/tank.h"

#include "runtime/canvas.h"
#include "runtime/palette.h"

namespace scene {

using runtime::PaletteColour;

void DrawLegendCube(runtime::Canvas& canvas)
{
    const auto colour = PaletteColour(runtime::Magenta);
    canvas.DrawLine(32, 80, 65, 80, colour);
    canvas.DrawLineTo(80, 65, colour);
    canvas.DrawLine(32, 80, 47, 65, colour);
    canvas.DrawLineTo(80, 65, colour);
    canvas.DrawLineTo(80, 93, colour);
    canvas.DrawLineTo(65, 108, colour);
    canvas.DrawLineTo(32, 108, colour);
    canvas.DrawLineTo(32, 80, colour);
    canvas.DrawLine(65, 80, 65, 108, colour);
}

void DrawTankBack(runtime::Canvas& canvas)
{
    const auto colour = PaletteColour(runtime::BrightWhite);
    // Each pass moves the lines one pixel into the face they bound.
    for (int k = 0; k <= 2; ++k) {
        // For k = 0, 1, 2 the box's edges run at x 100..102 and 390..388, each pass one pixel
        // further inside the wall.
        canvas.DrawBox(100 + k, 150 + k, 390 - k, 310 - k, colour);
        canvas.DrawLine(100, 150 + k, 20, 230 + k, colour);
        canvas.DrawLine(20 + k, 230, 20 + k, 390, colour);
        canvas.DrawLine(100, 310 - k, 20, 390 - k, colour);
    }
}

void DrawWater(runtime::Canvas& canvas, int waterOffset)
{
    const auto water = PaletteColour(runtime::LightCyan);
    // The surface's front edge lies 80 px lower and 80 px further left than its back edge, x
    // 20..310 instead of 100..390.
    const int back = 150 + waterOffset;
    const int front = 230 + waterOffset;
    canvas.DrawLine(100, back, 390, back, water);
    canvas.DrawLine(390, back, 310, front, water);
    canvas.DrawLine(20, front, 100, back, water);
    canvas.DrawLine(20, front, 310, front, water);

    const auto tank = PaletteColour(runtime::BrightWhite);
    // The floor outline, drawn round from the back-left corner back to itself.
    canvas.DrawLine(100, 310, 390, 310, tank);
    canvas.DrawLineTo(310, 390, tank);
    canvas.DrawLineTo(20, 390, tank);
    canvas.DrawLineTo(100, 310, tank);

    // The surface's lines 4 px apart between its front edge (i = 0) and its back edge (i = 80).
    for (int i = 4; i <= 76; i += 4)
        canvas.DrawLine(20 + i, front - i, 310 + i, front - i, water);
}

void DrawTankFront(runtime::Canvas& canvas)
{
    const auto colour = PaletteColour(runtime::BrightWhite);
    for (int k = 0; k <= 2; ++k) {
        canvas.DrawBox(20 + k, 230 + k, 310 - k, 390 - k, colour);
        // The right side's three edges join each back corner to the matching front corner.
        canvas.DrawLine(390, 150 + k, 310, 230 + k, colour);
        canvas.DrawLine(310 + k, 230, 310 + k, 390, colour);
        canvas.DrawLine(390, 310 - k, 310, 390 - k, colour);
    }
}

}  // namespace scene
