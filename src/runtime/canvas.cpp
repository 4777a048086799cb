/*
 * Records each drawing call as a LineOp and tracks the current position that DrawLineTo starts
 * from.
 */
#include "runtime/canvas.h"

namespace runtime {

void Canvas::ClearSurface()
{
    recorded.clear();
    // Clearing also returns the current position to (0, 0), so a DrawLineTo before any other call
    // starts at the origin.
    current = {};
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    recorded.push_back({LineOp::Kind::Line, {x1, y1}, {x2, y2}, colour});
    current = {x2, y2};
}

void Canvas::DrawLineTo(int x2, int y2, Rgb colour)
{
    recorded.push_back({LineOp::Kind::LineTo, current, {x2, y2}, colour});
    current = {x2, y2};
}

void Canvas::DrawBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    // A box is stored by its two corners only, and the front end draws its four sides.
    recorded.push_back({LineOp::Kind::Box, {x1, y1}, {x2, y2}, colour});
    current = {x2, y2};
}

}  // namespace runtime
