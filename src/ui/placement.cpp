/*
 * Fits the described layout to a screen: scaleToFit chooses one factor for the whole client area,
 * scaledRect maps every described rectangle by it, and placeInArea places the framed window.
 */
#include "ui/placement.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

int placeAlong(int length, int start, int room)
{
    // The odd pixel of spare room goes after the window: 500 in 683 from 0 starts at 91.
    return length > room ? start : start + (room - length) / 2;
}

}  // namespace

QPoint placeInArea(QSize window, QRect available)
{
    return {placeAlong(window.width(), available.left(), available.width()),
            placeAlong(window.height(), available.top(), available.height())};
}

qreal scaleToFit(QSize client, QMargins frame, QRect available)
{
    const QSize room = available.size().shrunkBy(frame);
    if (client.width() <= room.width() && client.height() <= room.height())
        return 1.0;
    // 792 x 573 in 683 x 384 (1366 x 768 at 200 %): 384 / 573, so the window
    // is 531 x 384 and just fills the screen's height.
    const qreal across = qreal(std::max(room.width(), 1)) / client.width();
    // An empty room counts as one pixel, so the scale stays above zero.
    const qreal down = qreal(std::max(room.height(), 1)) / client.height();
    return std::min(across, down);
}

QRect scaledRect(const QRect& rect, qreal scale)
{
    const auto at = [scale](int edge) { return int(std::lround(edge * scale)); };
    const int left = at(rect.left());
    const int top = at(rect.top());
    return {left, top, at(rect.left() + rect.width()) - left, at(rect.top() + rect.height()) - top};
}

}  // namespace ui
