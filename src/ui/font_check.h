#pragma once

#include <iosfwd>

class QWidget;

namespace ui {

// Whether any installed font has Japanese glyphs.
bool hasJapaneseFont();

// Without a Japanese font every caption is a row of empty boxes and nothing
// says why. Then this tells the pupil, in Japanese and in English, which
// Debian package brings one: in a message box over the window (not modal,
// the drill still runs) and as one line on err. Returns whether it told.
bool reportMissingJapaneseFont(QWidget& window, std::ostream& err);

}  // namespace ui
