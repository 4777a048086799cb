#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window of this size goes in a screen's available area: centred when
// it fits. Along a side where it does not fit (a small laptop screen scaled to
// 150 % or 200 %) it starts at the area's edge, so that its top-left corner
// and as much of it as fits stay on the screen, where a mouse can reach them.
QPoint placeInArea(QSize window, QRect available);

}  // namespace ui
