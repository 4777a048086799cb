#pragma once

namespace ui {

// Tells a screen reader what Qt cannot tell from a widget's class: what a
// stand-in stands in as (the picture as a graphic, the announcer as a
// notification), that the answer boxes read as the number without the
// keypad's blanks, and that the program is called 浮力の練習. Installing more
// than once does nothing more.
void installAccessibleRoles();

}  // namespace ui
