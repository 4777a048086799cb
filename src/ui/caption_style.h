#pragma once

#include <QProxyStyle>

namespace ui {

// The style of the window's labels: Fusion, but a caption is drawn without
// clipping it at its text rectangle. A glyph may stand out of its line (IPA's
// reach a pixel above the font's ascent, Droid Sans Fallback's full-width
// letters below the descent of the Latin font they are drawn with), and
// fitLabel makes room for it inside the label instead of cutting it off.
class CaptionStyle final : public QProxyStyle
{
public:
    CaptionStyle();

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override;
};

}  // namespace ui
