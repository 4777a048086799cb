#include "ui/fonts.h"

#include <QStringList>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

QFont boldFont(const QStringList& families, QFont::StyleHint hint, qreal pointSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

}  // namespace

QFont proportionalFont(qreal pointSize)
{
    return boldFont({u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s, u"Noto Sans CJK JP"_s},
                    QFont::SansSerif, pointSize);
}

QFont fixedPitchFont(qreal pointSize)
{
    QFont font = boldFont({u"ＭＳ ゴシック"_s, u"IPAGothic"_s, u"Noto Sans Mono CJK JP"_s},
                          QFont::Monospace, pointSize);
    font.setFixedPitch(true);
    return font;
}

}  // namespace ui
