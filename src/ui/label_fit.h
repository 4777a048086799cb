#pragma once

#include <QMargins>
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
// until its lines fit that height. Last, glyphs that stand out of their line
// (IPA's reach above its ascent, Droid's full-width letters below the Latin
// font's descent), which CaptionStyle draws unclipped, get the room they
// need: the text moves in from the side they stand out of and the box grows
// by as much.
void fitLabel(QLabel& label, const QRect& described, int lowestBottom);

// Where QLabel draws a plain caption: its contents rectangle less the indent
// that Qt gives a framed label without one of its own, half an "x" on each
// side it is aligned to.
QRect textRect(const QLabel& label);

// How far the caption's glyphs, drawn at textRect as the label draws them at
// its device pixel ratio, reach out of the label's room inside its frame on
// each side; all zero when every glyph lies inside it.
QMargins inkOverflow(const QLabel& label);

}  // namespace ui
