#pragma once

namespace startup {

// Names the running program to the desktop: the application name that the
// window's class is made from, the version, the desktop entry that the
// window belongs to, and the window icon, which follows the first frame. Call
// it once the QApplication exists.
void applyIdentity();

}  // namespace startup
