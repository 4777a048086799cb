#pragma once

#include <QAccessible>
#include <QWidget>

namespace ui {

// An empty child of the window that gives a screen reader something the
// window paints or says without a control of its own: the picture, painted
// straight onto the window, as a graphic with its description; a spoken
// message as a notification. It paints nothing, lets every click through and
// never takes the focus, so the window looks and tabs exactly as without it.
class StandIn : public QWidget
{
    Q_OBJECT

public:
    StandIn(QWidget* parent, QAccessible::Role role);

    QAccessible::Role role() const { return standsInAs; }

private:
    QAccessible::Role standsInAs;
};

}  // namespace ui
