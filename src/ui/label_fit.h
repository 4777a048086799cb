#pragma once

#include <QRect>

class QLabel;

namespace ui {

// Grows a label whose text its box would cut, as a Japanese font with taller
// lines or wider glyphs than the one the window was laid out for does (Noto
// Sans CJK cuts the title's foot, Droid Sans Fallback the legend's end).
// Starting from the box the window's description gives, the label grows
// down, then to the right, just enough for its text, and never over another
// control, past the window's edge or below lowestBottom. A text that fits
// leaves the described box exactly as it is.
//
// A wrapping label first uses the room below for more lines, then widens
// until its lines fit that height.
void fitLabel(QLabel& label, const QRect& described, int lowestBottom);

}  // namespace ui
