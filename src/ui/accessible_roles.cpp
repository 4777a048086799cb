#include "ui/accessible_roles.h"

#include "session/spoken.h"
#include "ui/answer_box_accessible.h"
#include "ui/qt_text.h"
#include "ui/stand_in.h"
#include "ui/tail_line_edit.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace ui {

namespace {

// Qt names the program by its application name, which stays the short name
// the desktop knows the window's class by; a display name would instead be
// appended to the window's caption.
class NamedApplication final : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return toQString(session::spoken::windowName);
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* standIn = qobject_cast<StandIn*>(object))
        return new QAccessibleWidget(standIn, standIn->role());
    if (auto* box = qobject_cast<TailLineEdit*>(object))
        return new AnswerBoxAccessible(box);
    if (object && object == QCoreApplication::instance())
        return new NamedApplication;
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
