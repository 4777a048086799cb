/*
 * Builds the child zero-sized, click-through and unfocusable, with no filled background.
 */
#include "ui/picture_area.h"

namespace ui {

PictureArea::PictureArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    resize(0, 0);
}

}  // namespace ui
