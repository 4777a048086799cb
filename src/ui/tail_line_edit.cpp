#include "ui/tail_line_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// Moves a split point off the middle of a surrogate pair, so that a character
// outside the Basic Multilingual Plane stays whole on one side.
qsizetype offSurrogatePair(QStringView text, qsizetype split)
{
    if (split > 0 && split < text.size() && text[split].isLowSurrogate() && text[split - 1].isHighSurrogate())
        return split - 1;
    return split;
}

}  // namespace

// QLineEdit validates every new text (typed, pasted, dropped, set) before it
// lays it out, and lets the validator change it: the one place where a huge
// text can be split before it costs anything. The text is always acceptable.
class TailLineEdit::KeepsEndInView final : public QValidator
{
public:
    explicit KeepsEndInView(TailLineEdit& box) : QValidator(&box), box(box) {}

    State validate(QString& input, int& cursor) const override
    {
        box.balance(input, cursor);
        return Acceptable;
    }

private:
    TailLineEdit& box;
};

TailLineEdit::TailLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // QLineEdit would cut a paste at 32767 characters before the split could take it.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new KeepsEndInView(*this));
    connect(this, &QLineEdit::textChanged, this, &TailLineEdit::wholeTextChanged);
}

QString TailLineEdit::wholeText() const
{
    return aside + text();
}

bool TailLineEdit::holds(QStringView whole) const
{
    const QString shown = text();
    return whole.size() == aside.size() + shown.size() && whole.startsWith(aside) && whole.endsWith(shown);
}

void TailLineEdit::setWholeText(QStringView whole)
{
    const qsizetype split = whole.size() > shownAtMost ? offSurrogatePair(whole, whole.size() - shownAfterSplit) : 0;
    const QStringView start = whole.first(split);
    const bool asideChanges = aside != start;
    const bool shownChanges = text() != whole.sliced(split);
    aside = start.toString();
    setText(whole.sliced(split).toString());
    if (asideChanges && !shownChanges)
        emit wholeTextChanged();
}

void TailLineEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit records a paste character by character for its undo, which for
    // a pasted megabyte costs more than all the rest and is dropped as soon as
    // the text is split. A long paste from the keys replaces the selection as
    // one new text instead; the cursor ends at the end of the text.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (pasted.size() > shownAtMost) {
            const QString shown = text();
            const int from = hasSelectedText() ? selectionStart() : cursorPosition();
            const int to = hasSelectedText() ? selectionEnd() : from;
            setText(shown.first(from) + pasted + shown.sliced(to));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Called by QLineEdit, which also calls it to check the text it already holds:
// a text already in balance must come back unchanged, aside included.
void TailLineEdit::balance(QString& shown, int& cursor)
{
    if (shown.size() > shownAtMost) {
        // Keep the cursor, and a little before it, in the line edit.
        constexpr qsizetype beforeCursor = 64;
        const qsizetype split = offSurrogatePair(
            shown, std::clamp<qsizetype>(cursor - beforeCursor, 0, shown.size() - shownAfterSplit));
        aside += QStringView(shown).first(split);
        shown.remove(0, split);
        cursor -= static_cast<int>(split);
    } else if (shown.size() < shownAtLeast && !aside.isEmpty()) {
        const qsizetype wanted = shownAfterSplit - shown.size();
        const qsizetype split = offSurrogatePair(aside, std::max<qsizetype>(0, aside.size() - wanted));
        shown.prepend(QStringView(aside).sliced(split));
        cursor += static_cast<int>(aside.size() - split);
        aside.truncate(split);
    }
}

}  // namespace ui
