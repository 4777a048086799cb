/*
 * A Fusion proxy for the window's labels that adds Qt::TextDontClip to each item text it draws, so
 * glyphs reaching past the text rectangle are painted whole.
 */
#include "ui/caption_style.h"

#include <QStyleFactory>

namespace ui {

using namespace Qt::StringLiterals;

CaptionStyle::CaptionStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

void CaptionStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text, textRole);
}

}  // namespace ui
