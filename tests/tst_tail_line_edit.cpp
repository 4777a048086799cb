#include "ui/tail_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TailLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void tailBoxKeepsAHugeTextWhole_data();
    void tailBoxKeepsAHugeTextWhole();
    void tailBoxBringsTheStartBackAsItsEndIsDeleted();
    void tailBoxEditsOrdinaryTextAsALineEdit_data();
    void tailBoxEditsOrdinaryTextAsALineEdit();
    void tailBoxShowsTheEndOfAHugeText();
};

namespace {

enum class Way { SetWhole, SetText, Paste, PasteOverASelection, PasteBeforeTheEnd, TypeAfterIt };

// Characters outside the Basic Multilingual Plane and one digit after them:
// the split that leaves a round number of code units at the end falls in the
// middle of a surrogate pair.
QString hugeEmojiText()
{
    QString text;
    for (int i = 0; i < 100'000; ++i)
        text += u"😀"_s;
    return text + u'1';
}

}  // namespace

void TailLineEditTest::tailBoxKeepsAHugeTextWhole_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");

    const QString digits(10 << 20, u'9');
    const QString emoji = hugeEmojiText();
    QTest::newRow("ten megabytes set whole") << Way::SetWhole << digits;
    QTest::newRow("ten megabytes set as the line edit's text") << Way::SetText << digits;
    QTest::newRow("ten megabytes pasted") << Way::Paste << digits;
    QTest::newRow("emoji set whole") << Way::SetWhole << emoji;
    QTest::newRow("emoji pasted") << Way::Paste << emoji;
    QTest::newRow("emoji pasted over a selection") << Way::PasteOverASelection << emoji;
    QTest::newRow("emoji pasted before the end") << Way::PasteBeforeTheEnd << emoji;
    QTest::newRow("typed after emoji") << Way::TypeAfterIt << emoji;
    QTest::newRow("one past what is laid out") << Way::SetText << QString(ui::TailLineEdit::shownAtMost + 1, u'7');
}

void TailLineEditTest::tailBoxKeepsAHugeTextWhole()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    ui::TailLineEdit box;
    QString expected = text;

    switch (way) {
    case Way::SetWhole:
        box.setWholeText(text);
        break;
    case Way::SetText:
        box.setText(text);
        break;
    case Way::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::PasteOverASelection:
        box.setText(u"1234"_s);
        box.setSelection(1, 2);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        expected = u'1' + text + u'4';
        break;
    case Way::PasteBeforeTheEnd:  // as the context menu pastes
        box.setText(u"12"_s);
        box.setCursorPosition(1);
        QApplication::clipboard()->setText(text);
        box.paste();
        expected = u'1' + text + u'2';
        break;
    case Way::TypeAfterIt:
        box.setWholeText(text);
        QTest::keyClicks(&box, u"34"_s);
        expected = text + u"34"_s;
        break;
    }

    QCOMPARE(box.wholeText().size(), expected.size());
    QVERIFY(box.wholeText() == expected);
    QVERIFY(box.holds(expected));
    QVERIFY(box.text().size() <= ui::TailLineEdit::shownAtMost);
    QVERIFY(box.text().size() >= ui::TailLineEdit::shownAtLeast);
    QVERIFY(!box.text().front().isLowSurrogate());
    QVERIFY(box.cursorPosition() > 0);
}

void TailLineEditTest::tailBoxBringsTheStartBackAsItsEndIsDeleted()
{
    ui::TailLineEdit box;
    const QString text = hugeEmojiText();
    box.setWholeText(text);
    const qsizetype shown = box.text().size();

    // Select what the line edit holds and delete it: the next stretch comes into view.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.wholeText(), text.first(text.size() - shown));
    QVERIFY(box.text().size() >= ui::TailLineEdit::shownAtLeast);

    for (int i = 0; i < 3000; ++i)
        QTest::keyClick(&box, Qt::Key_Backspace);
    QVERIFY(box.holds(text.first(box.wholeText().size())));
    QVERIFY(text.size() - box.wholeText().size() >= shown + 3000);  // an emoji goes with one backspace
    QVERIFY(!box.text().front().isLowSurrogate());

    box.setWholeText(u"5"_s);
    QCOMPARE(box.asideLength(), 0);
    QCOMPARE(box.text(), u"5"_s);
}

void TailLineEditTest::tailBoxEditsOrdinaryTextAsALineEdit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys");

    // Keys as QKeySequence spells them; a single character is typed.
    QTest::newRow("typing in the middle") << u"1 2"_s << QStringList{u"Left"_s, u"Left"_s, u"."_s, u"5"_s};
    QTest::newRow("select all and type") << u"abc"_s << QStringList{u"Ctrl+A"_s, u"9"_s};
    QTest::newRow("select to the start and delete")
        << u" 1. 5"_s << QStringList{u"Left"_s, u"Shift+Home"_s, u"Backspace"_s};
    QTest::newRow("undo and redo") << u" 4"_s << QStringList{u"2"_s, u"Ctrl+Z"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s};
    QTest::newRow("cut and paste back") << u"12345"_s
                                        << QStringList{u"Shift+Left"_s, u"Shift+Left"_s, u"Ctrl+X"_s, u"Home"_s, u"Ctrl+V"_s};
    QTest::newRow("emoji deleted whole") << u"1😀"_s << QStringList{u"Backspace"_s, u"2"_s};
    QTest::newRow("typed up to the limit of what is laid out")
        << QString(ui::TailLineEdit::shownAtMost - 2, u'8') << QStringList{u"Home"_s, u"1"_s, u"End"_s, u"2"_s};
}

// The same keys on a plain line edit and on the tail box give the same text,
// cursor and selection, as long as the text is of ordinary length.
void TailLineEditTest::tailBoxEditsOrdinaryTextAsALineEdit()
{
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QLineEdit plain;
    ui::TailLineEdit tail;
    for (QLineEdit* box : {&plain, static_cast<QLineEdit*>(&tail)}) {
        box->setText(start);
        for (const QString& key : keys) {
            const QKeyCombination combination = QKeySequence(key)[0];
            QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
        }
    }
    QCOMPARE(tail.text(), plain.text());
    QCOMPARE(tail.wholeText(), plain.text());
    QCOMPARE(tail.cursorPosition(), plain.cursorPosition());
    QCOMPARE(tail.selectedText(), plain.selectedText());
    QCOMPARE(tail.asideLength(), 0);
}

// A line edit wider than about 8 million pixels drew the wrong stretch of its
// text and no later keypad press: the end of a huge text must look exactly
// like the same end held alone.
void TailLineEditTest::tailBoxShowsTheEndOfAHugeText()
{
    const QString end = u" 1 2 3"_s;
    const auto looks = [](const QString& text) {
        ui::TailLineEdit box;
        box.setAlignment(Qt::AlignRight);
        box.resize(145, 33);
        box.setWholeText(text);
        return box.grab().toImage();
    };
    const QString shownEnd = QString(ui::TailLineEdit::shownAfterSplit - end.size(), u'9') + end;
    QCOMPARE(looks(QString(2 << 20, u'9') + end), looks(shownEnd));
}

QTEST_MAIN(TailLineEditTest)
#include "tst_tail_line_edit.moc"
