#pragma once

#include <QRgb>

namespace runtime {

// Entry n (0 to 15) of the classic 16-colour palette; the picture uses
// 0 black, 5 magenta, 11 light cyan and 15 bright white. An n outside the
// palette gives black.
QRgb PaletteColour(int n);

}  // namespace runtime
