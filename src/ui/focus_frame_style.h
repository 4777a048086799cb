#pragma once

#include <QColor>
#include <QProxyStyle>

namespace ui {

// Fusion, which draws the controls in the window's own light palette on every
// desktop, with a focus frame that a keyboard user
// can find from the first moment: Fusion shows focus only after the first Tab
// and then as a one-pixel blue line of about 3:1 against the face colour. Here
// every focused button and text box also gets a two-pixel frame in the title's
// dark blue, over 6:1 against the face colour and the buttons' own face. An
// unfocused control looks exactly as Fusion draws it.
class FocusFrameStyle final : public QProxyStyle
{
public:
    static constexpr QColor frameColour{0, 0, 192};

    FocusFrameStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace ui
