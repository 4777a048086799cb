#include "ui/stand_in.h"

namespace ui {

StandIn::StandIn(QWidget* parent, QAccessible::Role role) : QWidget(parent), standsInAs(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    resize(0, 0);
}

}  // namespace ui
