#pragma once

#include <QWidget>

namespace ui {

// The picture's text alternative. The picture is painted straight onto the
// window, so a screen reader finds nothing there; this empty child covers the
// picture's place and carries, as a graphic, the description a sighted pupil
// reads off the drawing. It paints nothing, lets every click through to the
// window and never takes the focus, so the window looks and tabs as before.
class PictureArea final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(QWidget* parent);
};

}  // namespace ui
