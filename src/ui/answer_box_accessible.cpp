/*
 * Presents a QLineEdit to a screen reader as its text without the keypad's blanks: spoken() drops
 * every character for which leftOutOfEntryValue holds, and every offset given or returned is an
 * offset in that shorter text. toSpoken maps a box position to a spoken offset by counting kept
 * characters before it, while startInBox and endInBox map back to the box position before, or just
 * after, a kept character. The selection, cursor, geometry and editing calls all pass through
 * these mappings and then act on the line edit itself.
 */
#include "ui/answer_box_accessible.h"

#include "session/spoken.h"
#include "ui/qt_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

bool kept(QChar c)
{
    return !session::spoken::leftOutOfEntryValue(c.unicode());
}

}  // namespace

AnswerBoxAccessible::AnswerBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* AnswerBoxAccessible::box() const
{
    return static_cast<QLineEdit*>(widget());
}

QString AnswerBoxAccessible::spoken() const
{
    return toQString(session::spoken::entryValue(toU16(box()->text())));
}

// Counts the kept characters before boxOffset, clamped to the text: in " 2. 5", box offset 3 gives
// 2.
int AnswerBoxAccessible::toSpoken(int boxOffset) const
{
    const QString shown = box()->text();
    const auto end = shown.cbegin() + std::clamp<qsizetype>(boxOffset, 0, shown.size());
    return static_cast<int>(std::count_if(shown.cbegin(), end, kept));
}

// Box index of the kept character at spokenOffset, counted from 0: in " 2. 5", 2 gives 4. A
// negative offset, or one past the last kept character, gives the box's length.
int AnswerBoxAccessible::startInBox(int spokenOffset) const
{
    const QString shown = box()->text();
    int seen = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!kept(shown[i]))
            continue;
        if (seen == spokenOffset)
            return static_cast<int>(i);
        ++seen;
    }
    return static_cast<int>(shown.size());
}

// Box index just after the spokenOffset-th kept character, counted from 1, so a range ends after
// its last character rather than before the next blank: in " 2. 5", 2 gives 3, not 4. Zero or less
// gives the place before the first kept character, 1 in that example.
int AnswerBoxAccessible::endInBox(int spokenOffset) const
{
    if (spokenOffset <= 0)
        return startInBox(0);
    const QString shown = box()->text();
    int seen = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (kept(shown[i]) && ++seen == spokenOffset)
            return static_cast<int>(i + 1);
    }
    return static_cast<int>(shown.size());
}

std::pair<int, int> AnswerBoxAccessible::rangeInBox(int startOffset, int endOffset) const
{
    // An empty or reversed range collapses to a single place, just after the startOffset-th kept
    // character.
    if (endOffset <= startOffset) {
        const int at = endInBox(startOffset);
        return {at, at};
    }
    return {startInBox(startOffset), endInBox(endOffset)};
}

QString AnswerBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return spoken();
    return QAccessibleWidget::text(t);
}

QAccessible::State AnswerBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

// These two casts are how Qt finds the text and editable-text interfaces this class implements, on
// top of the widget's own.
void* AnswerBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AnswerBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // No selection, or any index but 0, reports the empty range 0 to 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = toSpoken(box()->selectionStart());
    *endOffset = toSpoken(box()->selectionEnd());
}

int AnswerBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AnswerBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AnswerBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AnswerBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const auto [from, to] = rangeInBox(startOffset, endOffset);
    // QLineEdit takes a start and a length, not an end.
    box()->setSelection(from, to - from);
}

int AnswerBoxAccessible::cursorPosition() const
{
    return toSpoken(box()->cursorPosition());
}

void AnswerBoxAccessible::setCursorPosition(int position)
{
    // endInBox puts the cursor after the position-th kept character: in " 2. 5", position 2 lands
    // at box index 3, before the blank.
    box()->setCursorPosition(endInBox(position));
}

QString AnswerBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = spoken();
    // -1 stands for the end of the text.
    const qsizetype end = endOffset < 0 ? whole.size() : std::min<qsizetype>(endOffset, whole.size());
    // The start is clamped into 0 to end, so a start past the end gives an empty string rather
    // than a failed slice.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, end);
    return whole.sliced(start, end - start);
}

int AnswerBoxAccessible::characterCount() const
{
    return static_cast<int>(spoken().size());
}

// Where a character stands on the screen, worked out from the font as the
// line edit lays its text out: inside its contents less a margin of 2 px
// across and 1 px down, with 1 px kept for the cursor after the text; the end
// in view when the text is wider than the box.
QRect AnswerBoxAccessible::characterRect(int offset) const
{
    const QLineEdit* edit = box();
    const QString shown = edit->text();
    const int at = startInBox(offset);
    // An offset past the last kept character has no rectangle.
    if (at >= shown.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    // Without the frame width, subElementRect would not give the contents rectangle inside the
    // frame.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect line = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    const QFontMetrics metrics = edit->fontMetrics();
    const int width = metrics.horizontalAdvance(shown) + 1;
    int left = line.left();
    if (edit->alignment() & Qt::AlignRight)
        left = line.right() - width;
    else if (edit->alignment() & Qt::AlignHCenter)
        left = line.left() + (line.width() - width) / 2;
    // Text wider than the box is shifted left so that its end is in view: with a right edge of 100
    // and a width of 150, left becomes -50.
    left = std::min(left, line.right() - width);
    const int x = left + metrics.horizontalAdvance(shown.first(at));
    // The character is centred vertically in the line, one font height tall and as wide as its own
    // advance.
    const QRect character(x, line.top() + (line.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown[at]), metrics.height());
    // The rectangle is returned in screen coordinates, the same ones offsetAtPoint receives.
    return QRect(edit->mapToGlobal(character.topLeft()), character.size());
}

// The character under the point: the line edit gives the nearest place
// between two characters, which has one on either side.
int AnswerBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    // near is the spoken offset of the nearest gap; the characters on either side of it are
    // tested, and near itself is the fallback when neither contains the point.
    const int near = toSpoken(box()->cursorPositionAt(box()->mapFromGlobal(point)));
    for (const int offset : {near - 1, near})
        if (offset >= 0 && offset < characterCount() && characterRect(offset).contains(point))
            return offset;
    return near;
}

void AnswerBoxAccessible::scrollToSubstring(int, int endIndex)
{
    // Scrolling is done by moving the cursor, which the line edit keeps in view.
    setCursorPosition(endIndex);
}

QString AnswerBoxAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are given, as a single run covering the whole spoken text.
    return {};
}

void AnswerBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AnswerBoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AnswerBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // As a selection replaced by typing: the box's undo and its change signals follow.
    QLineEdit* edit = box();
    // Offsets are mapped as in setSelection, so inserting empty text deletes the range, blanks
    // included.
    const auto [from, to] = rangeInBox(startOffset, endOffset);
    edit->setSelection(from, to - from);
    edit->insert(text);
}

}  // namespace ui
