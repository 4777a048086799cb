#pragma once

#include "ui/stand_in.h"

namespace ui {

// Brings a short message to a screen reader without moving the focus. Qt 6.4
// has no call for a spoken announcement, and a changed name or description of
// the focused control reaches AT-SPI without its new text, so Orca cannot
// speak it. What Orca does speak at once is a notification that starts
// showing: this stand-in is one, shown anew with each message as its name.
// It sits in a stand-in status bar, because Orca speaks the notification of
// a status bar as the bare message, without the word "notification" (通知)
// before each one.
class Announcer final : public StandIn
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
};

}  // namespace ui
