/*
 * Sets up the application before its window is built: accessible roles first, then the focus-frame
 * style, then Qt's own Japanese texts when the locale is Japanese.
 */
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

void loadQtTranslations(QApplication& app)
{
    if (QLocale().language() != QLocale::Japanese)
        return;
    auto translator = std::make_unique<QTranslator>();
    // The unique_ptr owns the translator until loading succeeds, so a missing qtbase file deletes
    // it and installs nothing; from then on the application owns it.
    if (!translator->load(QLocale(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    translator->setParent(&app);
    QApplication::installTranslator(translator.release());
}

void prepareApplication(QApplication& app)
{
    installAccessibleRoles();
    QApplication::setStyle(new FocusFrameStyle);
    loadQtTranslations(app);
}

}  // namespace ui
