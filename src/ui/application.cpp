#include "ui/application.h"

#include "ui/accessible_roles.h"
#include "ui/focus_frame_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// Qt's own texts (a text box's context menu) in Japanese when the locale is
// Japanese; Debian's qt6-translations-l10n installs them.
void loadQtTranslations(QApplication& app)
{
    if (QLocale().language() != QLocale::Japanese)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    translator->setParent(&app);
    QApplication::installTranslator(translator.release());
}

}  // namespace

void prepareApplication(QApplication& app)
{
    installAccessibleRoles();
    QApplication::setStyle(new FocusFrameStyle);
    loadQtTranslations(app);
}

}  // namespace ui
