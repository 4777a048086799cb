#pragma once

#include "runtime/canvas.h"

#include <span>
#include <vector>

namespace runtime {

// A picture as rows of 0xAARRGGBB pixels, top row first; 0 is transparent.
struct Raster
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Draws the operations, in order, as one-pixel lines without anti-aliasing into
// a transparent raster of the given size: a later line replaces the pixels of
// earlier ones, and both end points of every line are drawn. Pixels outside the
// raster are dropped.
Raster rasterise(std::span<const LineOp> operations, int width, int height);

}  // namespace runtime
