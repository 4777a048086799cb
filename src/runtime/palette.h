#pragma once

#include "runtime/canvas.h"

namespace runtime {

// The entries the picture uses.
enum PaletteIndex { Black = 0, Magenta = 5, LightCyan = 11, BrightWhite = 15 };

// Entry n (0 to 15) of the classic 16-colour palette, opaque. An n outside the
// palette gives black.
Rgb PaletteColour(int n);

}  // namespace runtime
