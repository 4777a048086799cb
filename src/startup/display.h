#pragma once

namespace startup {

// Whether the display that Qt is about to open answers. It follows Qt's own
// choice of platform: QT_QPA_PLATFORM's list if set, otherwise X11 (with
// Wayland first in a Wayland session). Platforms that need no display server,
// such as offscreen, always count as reachable.
bool displayReachable();

}  // namespace startup
