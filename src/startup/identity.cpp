#include "startup/identity.h"

#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace startup {

using namespace Qt::StringLiterals;

namespace {

// The same drawings as the installed icon theme's, built into the program so
// that the window shows them wherever the program runs from.
QIcon windowIcon()
{
    QIcon icon;
    QDirIterator renditions(u":/icons"_s, {u"*.png"_s}, QDir::Files);
    // Read as PNG by name: Qt then asks no image plugin whether it knows them.
    while (renditions.hasNext())
        icon.addPixmap(QPixmap::fromImage(QImage(renditions.next(), "PNG")));
    return icon;
}

// Decoding the renditions costs about a tenth of the program's start, and the
// window's class, which ties it to its desktop entry, does not wait for it:
// the icon comes once the first window has painted its first frame, so the
// drill is on the screen that much sooner.
class IconAfterFirstFrame final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the rest of this paint pass and its flush come first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A program that has already closed its windows needs no icon.
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    if (std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); }))
                        QApplication::setWindowIcon(windowIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void applyIdentity()
{
    // X11 makes the window's class from the application name; the desktop
    // entry's StartupWMClass names the same class, whatever argv[0] was.
    QApplication::setApplicationName(u"buoyancy-drill"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(BUOYANCY_DRILL_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(BUOYANCY_DRILL_APPLICATION_ID));

    QCoreApplication::instance()->installEventFilter(new IconAfterFirstFrame(QCoreApplication::instance()));
}

}  // namespace startup
