#pragma once

#include "runtime/canvas.h"

#include <QImage>
#include <QSize>

#include <span>

namespace runtime {

// Draws the operations, in order, as one-pixel lines without anti-aliasing into
// a transparent image of the given size: a later line replaces the pixels of
// earlier ones, and both end points of every line are drawn. Pixels outside the
// image are dropped.
QImage rasterise(std::span<const LineOp> operations, QSize size);

}  // namespace runtime
