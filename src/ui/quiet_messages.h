#pragma once

namespace ui {

// Keeps standard error free of a warning that Qt's text shaper prints for
// every font it tries on text of some scripts ("OpenType support missing for
// "IPAGothic", script 11"): one pasted word of Devanagari gives almost a
// hundred lines, though the text is drawn all the same. Qt logs it in its
// default category, so a logging rule would hide every other warning with it;
// instead, exactly that message is dropped and all others go on to the
// handler installed before. Call once, at start.
void silenceFontShapingWarnings();

}  // namespace ui
