#pragma once

class QWidget;

namespace ui {

// Ends the program: closes its one window and has the event loop return with
// exit code 0 as soon as the current handler is done. The caller returns right
// after the call, so nothing of the handler follows it.
void EndProgram(QWidget& window);

}  // namespace ui
