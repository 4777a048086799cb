// The Qt window against the table of the window's controls that the web page
// is built from: every control at the table's place, with its caption, font,
// state, colours and focus order, so the two front ends cannot drift apart.

#include "fixed_clock.h"
#include "form/controls.h"
#include "runtime/random.h"
#include "ui/form1.h"
#include "ui/qt_text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(const form::Control*)

class ControlsTableTest : public QObject
{
    Q_OBJECT

private slots:
    void controlMatchesTheTable_data();
    void controlMatchesTheTable();
    void focusMovesInTheTablesOrder();
    void titleHasTheTablesColoursAndBorder();

private:
    runtime::SeededRandom random{0.0};
    FixedClock clock{u"10:20:37"_s};
};

void ControlsTableTest::controlMatchesTheTable_data()
{
    QTest::addColumn<const form::Control*>("control");
    for (const form::Control& control : form::controls())
        QTest::newRow(form::objectName(control).c_str()) << &control;
}

void ControlsTableTest::controlMatchesTheTable()
{
    QFETCH(const form::Control*, control);
    // Loaded but not yet shown: the score row placed and numbered, no problem asked.
    ui::Form1 window(random, clock);
    const auto* widget = window.findChild<QWidget*>(QString::fromStdString(form::objectName(*control)));
    QVERIFY(widget);

    const form::Rect place = form::placeAfterLoad(*control);
    QCOMPARE(widget->pos(), QPoint(place.left, place.top));
    QCOMPARE(widget->width(), place.width);
    // A caption that wraps may take more lines than its box shows: it may grow, never shrink.
    if (control->wordWrap)
        QVERIFY(widget->height() >= place.height);
    else
        QCOMPARE(widget->height(), place.height);

    const QFont font = widget->font();
    QCOMPARE(font.pointSizeF(), control->points);
    QVERIFY(font.bold());
    QCOMPARE(font.fixedPitch(), control->face == form::Face::FixedPitch);
    QCOMPARE(widget->isEnabled(), control->enabled);

    const QString caption = ui::toQString(form::textAfterLoad(*control));
    const Qt::Alignment horizontal = control->align == form::Align::Left ? Qt::AlignLeft
        : control->align == form::Align::Right                          ? Qt::AlignRight
                                                                        : Qt::AlignHCenter;
    switch (control->kind) {
    case form::Kind::Label: {
        const auto* label = qobject_cast<const QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(label->wordWrap(), control->wordWrap);
        break;
    }
    case form::Kind::TextBox: {
        const auto* box = qobject_cast<const QLineEdit*>(widget);
        QVERIFY(box);
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        break;
    }
    case form::Kind::Button: {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        break;
    }
    }
}

void ControlsTableTest::focusMovesInTheTablesOrder()
{
    ui::Form1 window(random, clock);
    // Labels and disabled boxes never take the focus; the rest follow their numbers.
    QStringList expected;
    for (const form::Control& control : form::controls()) {
        if (control.kind != form::Kind::Label && control.enabled)
            expected << QString::fromStdString(form::objectName(control));
    }
    QStringList chain;
    QWidget* widget = window.findChild<QWidget*>(expected.first());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        chain << widget->objectName();
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled());
    }
    QCOMPARE(chain, expected);
}

void ControlsTableTest::titleHasTheTablesColoursAndBorder()
{
    ui::Form1 window(random, clock);
    const form::Control* title = form::find("Label1");
    QVERIFY(title && title->colours && title->border);
    const auto* label = window.findChild<QLabel*>(u"Label1"_s);
    QVERIFY(label);
    QCOMPARE(label->palette().color(QPalette::Window).rgba(), title->colours->background);
    QCOMPARE(label->palette().color(QPalette::WindowText).rgba(), title->colours->text);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->frameShape(), QFrame::Box);
}

QTEST_MAIN(ControlsTableTest)
#include "tst_controls_table.moc"
