#include "ui/announcer.h"

namespace ui {

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    resize(0, 0);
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
