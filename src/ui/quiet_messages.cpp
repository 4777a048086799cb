/*
 * Routes Qt's messages through one process-wide filter that drops a single shaping warning and
 * hands the rest to the earlier handler.
 */
#include "ui/quiet_messages.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace ui {

namespace {

QtMessageHandler handlerBefore = nullptr;

void dropFontShapingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Leading blanks are trimmed before the match, and any other message type passes even with
    // this text.
    if (type == QtWarningMsg && QStringView(message).trimmed().startsWith(u"OpenType support missing for"))
        return;
    if (handlerBefore)
        handlerBefore(type, context, message);
}

}  // namespace

void silenceFontShapingWarnings()
{
    // A second call would make the filter its own predecessor.
    static const bool installed = [] {
        handlerBefore = qInstallMessageHandler(dropFontShapingWarnings);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
