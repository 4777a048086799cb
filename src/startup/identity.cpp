#include "startup/identity.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace startup {

using namespace Qt::StringLiterals;

void applyIdentity()
{
    // X11 makes the window's class from the application name; the desktop
    // entry's StartupWMClass names the same class, whatever argv[0] was.
    QApplication::setApplicationName(u"buoyancy-drill"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(BUOYANCY_DRILL_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(BUOYANCY_DRILL_APPLICATION_ID));

    // The same drawings as the installed icon theme's, built into the program
    // so that the window shows them wherever the program runs from.
    QIcon icon;
    QDirIterator renditions(u":/icons"_s, {u"*.png"_s}, QDir::Files);
    while (renditions.hasNext())
        icon.addFile(renditions.next());
    QApplication::setWindowIcon(icon);
}

}  // namespace startup
