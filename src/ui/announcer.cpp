#include "ui/announcer.h"

namespace ui {

Announcer::Announcer(QWidget* window)
    : StandIn(new StandIn(window, QAccessible::StatusBar), QAccessible::Notification)
{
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
