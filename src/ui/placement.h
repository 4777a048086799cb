#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window of this size goes in a screen's available area: centred when
// it fits. Along a side where it does not fit it starts at the area's edge, so
// that its top-left corner and as much of it as fits stay on the screen, where
// a mouse can reach them.
QPoint placeInArea(QSize window, QRect available);

// The scale at which a window laid out at `client` fits the available area
// together with its frame: exactly 1 wherever it fits as it is, so that the
// layout is then the described one to the pixel; otherwise the largest scale
// at which all of it fits (a small laptop screen at 150 % or 200 %).
qreal scaleToFit(QSize client, QMargins frame, QRect available);

// A rectangle of the described layout at a scale, each edge rounded on its
// own, so that controls that meet or overlap by a pixel still do. Scale 1
// gives the rectangle itself.
QRect scaledRect(const QRect& rect, qreal scale);

}  // namespace ui
