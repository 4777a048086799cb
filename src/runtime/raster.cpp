/*
 * Turns lists of line operations into pixels. Each public entry point sizes or reuses a Raster,
 * fills it with a background and hands the operations to drawAll. drawAll resolves every colour
 * through the palette, splits boxes into their four edges and passes each segment to drawSegment.
 * drawSegment writes straight and 45-degree segments by a fixed pointer step when both ends lie
 * inside the raster, and otherwise falls back to a Bresenham walk whose plot drops outside pixels.
 * PixelBox arithmetic measures where lines lie, so rasteriseLines keeps only the box of drawn
 * pixels and changedBetween bounds what two lists draw differently.
 */
#include "runtime/raster.h"

#include <algorithm>
#include <cstdlib>

namespace runtime {

PixelBox PixelBox::united(const PixelBox& other) const
{
    // Without these checks an empty box's default -1 corners would leak into min and max: an empty
    // {0,0,-1,-1} united with {5,5,9,9} must stay {5,5,9,9}, not {0,0,9,9}.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::intersected(const PixelBox& other) const
{
    // Near edges take the max and far edges the min; for {0,0,4,4} and {6,0,9,4} left 6 exceeds
    // right 4.
    const PixelBox common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
    // Every empty overlap becomes the default box, so the defaulted operator== finds all empty
    // results equal.
    return common.isEmpty() ? PixelBox{} : common;
}

PixelBox PixelBox::grown(int pixels) const
{
    // Growing an empty box could make it non-empty, as {0,0,-1,-1} grown by 1 is {-1,-1,0,0}, so
    // an empty box is returned unchanged.
    return isEmpty() ? *this : PixelBox{left - pixels, top - pixels, right + pixels, bottom + pixels};
}

namespace {

PixelBox boxOf(const LineOp& op)
{
    // The two end points, ordered per axis; a Box operation's outline has the same corners, so one
    // formula serves both kinds.
    return {std::min(op.from.x, op.to.x), std::min(op.from.y, op.to.y), std::max(op.from.x, op.to.x),
            std::max(op.from.y, op.to.y)};
}

bool contains(const Raster& raster, Point p)
{
    // Right and bottom limits are exclusive because width and height count pixels from left and
    // top.
    return p.x >= raster.left && p.y >= raster.top && p.x < raster.left + raster.width &&
           p.y < raster.top + raster.height;
}

void plot(Raster& raster, int x, int y, Rgb colour)
{
    const Point p{x, y};
    // Coordinates are made relative to the raster's origin before indexing row by row; points
    // outside are dropped.
    if (contains(raster, p))
        raster.pixels[static_cast<std::size_t>((y - raster.top) * raster.width + (x - raster.left))] = colour;
}

// Bresenham's line, end points included.
void drawAnySegment(Raster& raster, Point from, Point to, Rgb colour)
{
    const int dx = std::abs(to.x - from.x);
    // dy is kept negative so that error = dx + dy weighs both axes: from (0,0) to (3,1), dx is 3,
    // dy is -1 and error starts at 2.
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    for (;;) {
        plot(raster, x, y, colour);
        // Tested after plotting, so the end point is drawn too.
        if (x == to.x && y == to.y)
            return;
        // Twice the error against dy and dx decides whether x, y or both step; the (0,0) to (3,1)
        // walk plots (0,0), (1,0), (2,1), (3,1).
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

// The picture's lines are horizontal, vertical or at 45 degrees, where every
// variant of Bresenham's line takes one step in x, in y or in both per pixel.
// Such a line with both ends inside the raster is walked without a check.
void drawSegment(Raster& raster, Point from, Point to, Rgb colour)
{
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool straightOrDiagonal = dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
    // Any other slope, or an end outside the raster, takes the checked walk; a straight or
    // diagonal walk between two inside ends stays inside.
    if (!straightOrDiagonal || !contains(raster, from) || !contains(raster, to)) {
        drawAnySegment(raster, from, to, colour);
        return;
    }
    const std::ptrdiff_t stride = raster.width;
    // One pixel's step along the line: the sign of dy in rows plus the sign of dx in columns, so
    // dx 5, dy -5 on a raster 400 wide gives -400 + 1 = -399.
    const std::ptrdiff_t offset = ((dy > 0) - (dy < 0)) * stride + ((dx > 0) - (dx < 0));
    Rgb* pixel = raster.pixels.data() + (from.y - raster.top) * stride + (from.x - raster.left);
    // n runs from the longer span down to 0, writing span + 1 pixels with both ends included; a
    // zero-length segment writes one pixel.
    for (int n = std::max(std::abs(dx), std::abs(dy)); n >= 0; --n, pixel += offset)
        *pixel = colour;
}

void drawAll(Raster& raster, std::span<const LineOp> operations, const Palette& palette)
{
    for (const LineOp& op : operations) {
        // Every pixel of the picture is opaque, whatever alpha the caller gave.
        const Rgb colour = palette.lineColour(op.colour) | 0xFF000000u;
        // A Box is drawn as four edges in turn from `from`, each corner written twice in the same
        // colour.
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
}

}  // namespace

// The backdrop is 0, transparent, while the lines still take classicPalette's colours.
Raster rasterise(std::span<const LineOp> operations, int width, int height)
{
    Raster raster{width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), 0u)};
    drawAll(raster, operations, classicPalette);
    return raster;
}

Raster rasterise(std::span<const LineOp> operations, int width, int height, const Palette& palette)
{
    // Unlike the overload above, the fill is the palette's backdrop.
    Raster raster{width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), palette.backdrop)};
    drawAll(raster, operations, palette);
    return raster;
}

namespace {

// The lines clipped to `area` on `fill`, into the raster's own buffer.
void drawArea(std::span<const LineOp> operations, const PixelBox& area, Rgb fill, Raster& raster,
              const Palette& palette)
{
    // The origin moves to the area's corner, so plot and Raster::at translate picture coordinates
    // by it.
    raster.left = area.left;
    raster.top = area.top;
    raster.width = area.width();
    raster.height = area.height();
    // assign keeps the vector's capacity when it suffices, so a smaller or equal area refills
    // without allocating; an empty area leaves no pixels and draws nothing.
    raster.pixels.assign(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height), fill);
    drawAll(raster, operations, palette);
}

}  // namespace

void rasteriseLines(std::span<const LineOp> operations, int width, int height, Raster& raster,
                    const Palette& palette)
{
    // With the whole picture reserved, no later area within it has to grow the buffer.
    raster.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Bounds of the drawn pixels, widened by one for the transparent border, then clipped to the
    // picture: a lone line (10,10)-(20,10) at 400x400 gives {9,9,21,11}, 13 by 3 pixels.
    drawArea(operations, boundsOf(operations).grown(1).intersected({0, 0, width - 1, height - 1}), 0u, raster,
             palette);
}

void rasteriseArea(std::span<const LineOp> operations, const PixelBox& area, Raster& raster, const Palette& palette)
{
    // Filled with the backdrop rather than 0, so the area matches the same area of the
    // four-argument rasterise.
    drawArea(operations, area, palette.backdrop, raster, palette);
}

PixelBox boundsOf(std::span<const LineOp> operations)
{
    PixelBox bounds;
    // united ignores the empty starting box, so an empty list yields an empty box.
    for (const LineOp& op : operations)
        bounds = bounds.united(boxOf(op));
    return bounds;
}

PixelBox changedBetween(std::span<const LineOp> before, std::span<const LineOp> after)
{
    // std::mismatch stops at the first unequal pair or at the shorter list's end: for [a,b,c] and
    // [a,b,d,e] the boxes of c, d and e are united, and equal lists give an empty box.
    const auto [firstBefore, firstAfter] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    return boundsOf({firstBefore, before.end()}).united(boundsOf({firstAfter, after.end()}));
}

}  // namespace runtime
