#pragma once

namespace ui {

// Tells a screen reader what Qt cannot tell from a widget's class: the
// picture's stand-in is a graphic, the announcer a notification, and the
// program is called 浮力の練習. Installing more than once does nothing more.
void installAccessibleRoles();

}  // namespace ui
