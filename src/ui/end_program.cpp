#include "ui/end_program.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

namespace ui {

void EndProgram(QWidget& window)
{
    window.close();
    // Leave the event loop now rather than waiting for Qt to notice that the
    // last window went. Without a running loop (before exec) there is none to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace ui
