// What a screen reader finds in the window: plain names for the spaced and
// full-width captions, boxes named by what they hold, marks named by question
// and result, and the picture described in words. No visible text changes.

#include "ui/form1.h"

#include "session/keyboard.h"
#include "session/spoken.h"
#include "ui/placement.h"
#include "ui/qt_text.h"
#include "ui/stand_in.h"
#include "ui/tail_line_edit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace ui {

namespace {

// The smallest rectangle holding every line of the picture.
QRect pictureBounds(const runtime::Canvas& canvas)
{
    QRect bounds;
    for (const runtime::LineOp& op : canvas.operations())
        bounds |= QRect(QPoint(std::min(op.from.x, op.to.x), std::min(op.from.y, op.to.y)),
                        QPoint(std::max(op.from.x, op.to.x), std::max(op.from.y, op.to.y)));
    return bounds;
}

}  // namespace

void Form1::nameControls()
{
    setAccessibleName(toQString(session::spoken::windowName));
    Label2->setAccessibleName(toQString(session::spoken::legendName));
    for (qint16 index = 0; index <= session::keyboard::pointKey; ++index)
        Command2->button(index)->setAccessibleName(toQString(session::spoken::keyName(index)));
    Command3->setAccessibleName(toQString(session::spoken::submitName));
    Command5->setAccessibleName(toQString(session::spoken::nextName));
    Command1->setAccessibleName(toQString(session::spoken::quitName));
    pictureArea->setAccessibleName(toQString(session::spoken::pictureName));
    for (qint16 i = Text2.first; i <= Text2.last; ++i)
        nameMark(i);
    nameQuestion();
}

void Form1::nameQuestion()
{
    const int kind = drill.hasProblem() ? drill.problem().questionKind : 0;
    Text7->setAccessibleName(toQString(session::spoken::entryName(kind)));
    Text3->setAccessibleName(toQString(session::spoken::submittedName(kind)));
    if (drill.hasProblem()) {
        pictureArea->setGeometry(scaledRect(pictureBounds(drill.picture()), scale));
        // Orca's flat review speaks only an image's name, so the name carries
        // what the picture shows as well.
        const QString description = toQString(session::spoken::pictureDescription(drill.problem()));
        pictureArea->setAccessibleName(toQString(session::spoken::pictureName) + QChar(u'、') + description);
        pictureArea->setAccessibleDescription(description);
    }
}

void Form1::nameMark(qint16 question)
{
    Text2[question]->setAccessibleName(toQString(session::spoken::markName(question, drill.mark(question))));
}

}  // namespace ui
