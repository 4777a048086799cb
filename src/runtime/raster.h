#pragma once

#include "runtime/canvas.h"
#include "runtime/palette.h"

#include <span>
#include <vector>

namespace runtime {

// An upright rectangle of pixels, its edges included; empty when right < left.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool isEmpty() const { return right < left || bottom < top; }
    int width() const { return isEmpty() ? 0 : right - left + 1; }
    int height() const { return isEmpty() ? 0 : bottom - top + 1; }

    // The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& other) const;
    PixelBox intersected(const PixelBox& other) const;
    PixelBox grown(int pixels) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// A picture, or the part of it from (left, top) on, as rows of 0xAARRGGBB
// pixels, top row first; 0 is transparent, and so is every pixel outside.
struct Raster
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    int left = 0;
    int top = 0;

    // The pixel at (x, y) of the picture.
    Rgb at(int x, int y) const
    {
        x -= left;
        y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

// Draws the operations, in order, as one-pixel lines without anti-aliasing into
// a transparent raster of the given size: a later line replaces the pixels of
// earlier ones, and both end points of every line are drawn. Pixels outside the
// raster are dropped.
Raster rasterise(std::span<const LineOp> operations, int width, int height);

// The same lines in the palette's colours on its backdrop: every pixel is
// opaque, so the picture never depends on what lies under it.
Raster rasterise(std::span<const LineOp> operations, int width, int height, const Palette& palette);

// The same picture, width x height, but only the part that holds lines: the
// box of every drawn pixel, with a transparent border one pixel wide, so that
// scaling it never smears a line over the box's edge. The lines take the
// palette's colours; the backdrop is left to whoever shows the raster. The
// raster's pixel buffer is reused: it is reserved once for a whole picture,
// so that later pictures of that size never allocate, and only the box's
// pixels are written.
void rasteriseLines(std::span<const LineOp> operations, int width, int height, Raster& raster,
                    const Palette& palette = classicPalette);

// The part `area` of the picture that rasterise() gives in the palette, and
// nothing else: the lines clipped to the area on the palette's backdrop, so
// that a front end which keeps the picture it showed redraws only the box
// that changed. The raster's pixel buffer is reused as rasteriseLines()
// reuses it; `area` lies within the picture.
void rasteriseArea(std::span<const LineOp> operations, const PixelBox& area, Raster& raster, const Palette& palette);

// The box of every pixel the operations draw, wherever it lies.
PixelBox boundsOf(std::span<const LineOp> operations);

// Where the pictures of two operation lists can differ: the boxes of what each
// list draws after the start that both share. The shared start draws the same
// pixels in both, and a later operation changes pixels inside its box only.
PixelBox changedBetween(std::span<const LineOp> before, std::span<const LineOp> after);

}  // namespace runtime
