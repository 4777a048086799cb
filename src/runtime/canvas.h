#pragma once

#include <cstdint>
#include <vector>

namespace runtime {

// A colour as 0xAARRGGBB, the layout both front ends draw from.
using Rgb = std::uint32_t;

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// One drawing operation as it was called. A LineTo records the current
// position it started from, so every operation knows both of its ends.
struct LineOp
{
    enum class Kind { Line, LineTo, Box };

    Kind kind;
    Point from;
    Point to;
    Rgb colour;

    friend bool operator==(const LineOp&, const LineOp&) = default;
};

// The window's drawing surface as an ordered list of line operations. It draws
// nothing itself: each front end rasterises the list when it paints, so the
// picture survives any repaint.
class Canvas
{
public:
    // Erases every operation; the picture shows the bare background.
    void ClearSurface();

    // A segment; the current position moves to (x2, y2).
    void DrawLine(int x1, int y1, int x2, int y2, Rgb colour);

    // A segment from the current position; the current position moves to (x2, y2).
    void DrawLineTo(int x2, int y2, Rgb colour);

    // The outline of the upright rectangle with these opposite corners, corners
    // included; the current position moves to (x2, y2).
    void DrawBox(int x1, int y1, int x2, int y2, Rgb colour);

    const std::vector<LineOp>& operations() const { return recorded; }

private:
    std::vector<LineOp> recorded;
    Point current;
};

}  // namespace runtime
