/*
 * Checks for a font with Japanese glyphs and, when there is none, reports it twice: as one line on
 * the given stream and as a non-modal warning box over the window.
 */
#include "ui/font_check.h"

#include "session/spoken.h"
#include "ui/qt_text.h"

#include <QFontDatabase>
#include <QMessageBox>

#include <ostream>

namespace ui {

using namespace Qt::StringLiterals;

bool hasJapaneseFont()
{
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

bool reportMissingJapaneseFont(QWidget& window, std::ostream& err)
{
    if (hasJapaneseFont())
        return false;
    const QString japanese = u"日本語のフォントがありません。Debian のパッケージ fonts-ipafont-gothic か "
                             u"fonts-noto-cjk を入れてください。"_s;
    const QString english = u"No Japanese font is installed: install the Debian package fonts-ipafont-gothic "
                            u"or fonts-noto-cjk."_s;
    err << "buoyancy-drill: " << japanese.toStdString() << " / " << english.toStdString() << std::endl;

    auto* box = new QMessageBox(QMessageBox::Warning, toQString(session::spoken::windowName),
                                japanese + u"\n\n"_s + english, QMessageBox::Ok, &window);
    // The box frees itself when the pupil closes it; until then the window, its parent, holds it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return true;
}

}  // namespace ui
