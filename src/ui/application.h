#pragma once

class QApplication;

namespace ui {

// Sets up what the whole program shares before its window is built: the
// program's name and roles as a screen reader knows them, the window's style
// with a visible focus frame, and Qt's own texts in Japanese under a Japanese
// locale.
void prepareApplication(QApplication& app);

// Qt's own texts (a text box's context menu) in Japanese when the default
// locale is Japanese; Debian's qt6-translations-l10n installs them.
void loadQtTranslations(QApplication& app);

}  // namespace ui
