#pragma once

namespace startup {

// Whether the display that Qt is about to open answers. It follows Qt's own
// choice of platform: QT_QPA_PLATFORM's list if set, otherwise X11 (with
// Wayland first in a Wayland session). Platforms that need no display server,
// such as offscreen, always count as reachable.
// An X server that answers is kept connected until releaseDisplayProbe(), to be
// called once the application has its own connection.
bool displayReachable();

void releaseDisplayProbe();

}  // namespace startup
