#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// The list from its first installed family on. Qt asks fontconfig for
// substitutes of every family it cannot find, once per font and script; a list
// that starts with an installed family is drawn with the same glyphs without
// that search. A list with no installed family is left for Qt to substitute.
QStringList fromFirstInstalled(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (qsizetype i = 0; i < families.size(); ++i)
        if (installed.contains(families[i], Qt::CaseInsensitive))
            return {families[i]};
    return families;
}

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

// Each first choice appears under its Japanese and its English name: font
// files list both, and the font database may know either.
QFont proportionalFont(qreal pointSize)
{
    static const QStringList families = fromFirstInstalled(
        {u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s, u"Noto Sans CJK JP"_s});
    return boldFont(families, QFont::SansSerif, pointSize);
}

QFont fixedPitchFont(qreal pointSize)
{
    static const QStringList families = fromFirstInstalled(
        {u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s, u"Noto Sans Mono CJK JP"_s});
    QFont font = boldFont(families, QFont::Monospace, pointSize);
    font.setFixedPitch(true);
    return font;
}

}  // namespace ui
