#pragma once

class QApplication;

namespace ui {

// Sets up what the whole program shares before its window is built: the
// program's name and roles as a screen reader knows them, the window's style
// with a visible focus frame, and Qt's own texts in Japanese under a Japanese
// locale.
void prepareApplication(QApplication& app);

}  // namespace ui
