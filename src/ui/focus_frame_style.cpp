/*
 * Draws controls as Fusion does, then paints a two-pixel frame in frameColour over a focused push
 * button or line-edit panel. Buttons pass through drawControl with the keyboard-focus flag forced
 * on. Line edits pass through drawPrimitive's panel element. drawFrame saves and restores the
 * painter, so its pen and brush never reach later drawing.
 */
#include "ui/focus_frame_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

bool hasFocus(const QStyleOption* option)
{
    return option && (option->state & QStyle::State_HasFocus);
}

void drawFrame(QPainter* painter, const QRect& rect)
{
    painter->save();
    // Antialiasing off keeps each line on whole pixels, not blurred across two.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(FocusFrameStyle::frameColour, 1));
    painter->setBrush(Qt::NoBrush);
    // Two nested one-pixel rectangles form the frame; the -1 and -2 keep the outer one's right and
    // bottom edges inside rect, since a one-pixel pen reaches one pixel past the rectangle's width
    // and height.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->drawRect(rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

}  // namespace

FocusFrameStyle::FocusFrameStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button || !hasFocus(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Fusion draws its own focus look only once the keyboard has moved the focus.
    QStyleOptionButton focused(*button);
    focused.state |= State_KeyboardFocusChange;
    QProxyStyle::drawControl(element, &focused, painter, widget);
    // Drawn after the button so the frame lies on top of its face.
    drawFrame(painter, option->rect);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && hasFocus(option))
        drawFrame(painter, option->rect);
}

}  // namespace ui
