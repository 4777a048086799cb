#include "ui/placement.h"

namespace ui {

namespace {

int placeAlong(int length, int start, int room)
{
    return length > room ? start : start + (room - length) / 2;
}

}  // namespace

QPoint placeInArea(QSize window, QRect available)
{
    return {placeAlong(window.width(), available.left(), available.width()),
            placeAlong(window.height(), available.top(), available.height())};
}

}  // namespace ui
