#include "ui/stand_in.h"

namespace ui {

StandIn::StandIn(QWidget* parent, QAccessible::Role role) : QWidget(parent), standsInAs(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    // Nothing to paint, so no paint events either: a repaint of the picture
    // costs no more with the stand-in over it.
    setUpdatesEnabled(false);
    resize(0, 0);
}

}  // namespace ui
