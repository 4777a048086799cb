#include "scene/block.h"

#include "runtime/canvas.h"
#include "runtime/palette.h"

#include <cmath>

namespace scene {

using runtime::PaletteColour;

namespace {
constexpr int shadowY = 320;  // the floor 10 px in front of the back wall

// heightAboveWater is a multiple of 0.5 cm, so this is a whole multiple of 14 px.
int pixelsUp(double centimetres)
{
    return static_cast<int>(std::lround(28.0 * centimetres));
}
}  // namespace

Footprint Footprint::of(int blockWidth, int blockDepth)
{
    constexpr int left = 130;
    return {left, left + 33 * blockWidth, 15 * blockDepth};
}

int blockTop(double heightAboveWater, int waterOffset)
{
    return 160 + waterOffset - pixelsUp(heightAboveWater);
}

void DrawBlockShadow(runtime::Canvas& canvas, int blockWidth, int blockDepth)
{
    const auto colour = PaletteColour(runtime::Black);
    const Footprint f = Footprint::of(blockWidth, blockDepth);
    canvas.DrawLine(f.left, shadowY, f.right, shadowY, colour);
    canvas.DrawLineTo(f.right - f.slant, shadowY + f.slant, colour);
    canvas.DrawLineTo(f.left - f.slant, shadowY + f.slant, colour);
    canvas.DrawLineTo(f.left, shadowY, colour);
    for (int i = 3; i <= 33 * blockWidth; i += 3)
        canvas.DrawLine(f.left + i, shadowY, f.left - f.slant + i, shadowY + f.slant, colour);
}

void DrawBlock(runtime::Canvas& canvas, int blockWidth, int blockDepth, int blockHeight,
               double heightAboveWater, int waterOffset)
{
    const auto colour = PaletteColour(runtime::Magenta);
    const auto [L, R, S] = Footprint::of(blockWidth, blockDepth);
    const int T = blockTop(heightAboveWater, waterOffset);
    const int B = T + 28 * blockHeight;

    canvas.DrawLine(L, T, R, T, colour);
    canvas.DrawLineTo(R, B, colour);
    canvas.DrawLineTo(R - S, B + S, colour);
    canvas.DrawLineTo(L - S, B + S, colour);
    canvas.DrawLineTo(L - S, T + S, colour);
    canvas.DrawLineTo(L, T, colour);

    // Between cube columns: across the top face, then down the front face.
    for (int i = 1; i <= blockWidth; ++i) {
        canvas.DrawLine(L + 33 * i, T, L - S + 33 * i, T + S, colour);
        canvas.DrawLine(L - S + 33 * i, T + S, L - S + 33 * i, B + S, colour);
    }
    // Between cube rows: across the top face, then down the right face.
    for (int i = 1; i < blockDepth; ++i) {
        canvas.DrawLine(L - 15 * i, T + 15 * i, R - 15 * i, T + 15 * i, colour);
        canvas.DrawLine(R - 15 * i, T + 15 * i, R - 15 * i, B + 15 * i, colour);
    }
    // Between cube layers: across the right face, then across the front face.
    for (int i = 1; i <= blockHeight; ++i) {
        canvas.DrawLine(R, B - 28 * i, R - S, B + S - 28 * i, colour);
        canvas.DrawLine(R - S, B + S - 28 * i, L - S, B + S - 28 * i, colour);
    }
}

void RedrawWaterOverBlock(runtime::Canvas& canvas, int blockWidth, int blockDepth,
                          double heightAboveWater, int waterOffset)
{
    const auto colour = PaletteColour(runtime::LightCyan);
    const Footprint f = Footprint::of(blockWidth, blockDepth);
    // Where the surface meets the block's front face: S px below where it meets the back face.
    const int frontFaceWaterY = blockTop(heightAboveWater, waterOffset) + f.slant + pixelsUp(heightAboveWater);

    // i is how far the line lies in front of the tank's back wall.
    for (int i = 0; i <= 80; i += 4) {
        const int y = 150 + waterOffset + i;
        if (y <= frontFaceWaterY)
            canvas.DrawLine(f.right + 10 - i, y, 390 - i, y, colour);
        else
            canvas.DrawLine(100 - i, y, 390 - i, y, colour);
    }
}

}  // namespace scene
