#include "ui/announcer.h"

namespace ui {

Announcer::Announcer(QWidget* window)
    : StandIn(new StandIn(window, QAccessible::StatusBar), QAccessible::Notification)
{
    // The status bar stays shown: a place of one pixel in the window's
    // corner, as every shown child of the window lies within it.
    parentWidget()->resize(1, 1);
    hide();
}

void Announcer::announce(const QString& message)
{
    // A notification is spoken when it starts showing, so each message hides
    // the last one first; the same message twice (two wrong submits) is
    // spoken twice.
    hide();
    setAccessibleName(message);
    show();
}

}  // namespace ui
