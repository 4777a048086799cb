#pragma once

#include <QFont>

namespace ui {

// Every control's face: bold, proportional, with Japanese fallbacks for
// machines that lack the first family.
QFont proportionalFont(qreal pointSize);

// The mark boxes' face: bold and fixed-pitch, so "○" and "×" take the same width.
QFont fixedPitchFont(qreal pointSize);

}  // namespace ui
