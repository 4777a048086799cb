#include "runtime/raster.h"

#include <cstdlib>

namespace runtime {

namespace {

void plot(Raster& raster, int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < raster.width && y < raster.height)
        raster.pixels[static_cast<std::size_t>(y * raster.width + x)] = colour;
}

// Bresenham's line, end points included. The picture's lines are horizontal,
// vertical or at 45 degrees, where every variant of the algorithm agrees.
void drawSegment(Raster& raster, Point from, Point to, Rgb colour)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    for (;;) {
        plot(raster, x, y, colour);
        if (x == to.x && y == to.y)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

Raster rasterise(std::span<const LineOp> operations, int width, int height)
{
    Raster raster{width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), 0u)};
    for (const LineOp& op : operations) {
        // Every pixel of the picture is opaque, whatever alpha the caller gave.
        const Rgb colour = op.colour | 0xFF000000u;
        if (op.kind == LineOp::Kind::Box) {
            const Point topRight{op.to.x, op.from.y};
            const Point bottomLeft{op.from.x, op.to.y};
            drawSegment(raster, op.from, topRight, colour);
            drawSegment(raster, topRight, op.to, colour);
            drawSegment(raster, op.to, bottomLeft, colour);
            drawSegment(raster, bottomLeft, op.from, colour);
        } else {
            drawSegment(raster, op.from, op.to, colour);
        }
    }
    return raster;
}

}  // namespace runtime
