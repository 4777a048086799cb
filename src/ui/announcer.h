#pragma once

#include <QWidget>

namespace ui {

// Brings a short message to a screen reader without moving the focus. Qt 6.4
// has no call for a spoken announcement, and a changed name or description of
// the focused control reaches AT-SPI without its new text, so Orca cannot
// speak it. What Orca does speak at once is a notification that appears: this
// empty child of the window is one, shown anew with each message as its name.
// It paints nothing, takes no clicks and no focus, so the window looks and
// tabs exactly as before; Orca also keeps the messages in its list of
// notifications.
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
};

}  // namespace ui
