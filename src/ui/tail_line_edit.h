#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringView>

namespace ui {

// A line edit for text of any length that lays out only the end of it.
//
// QLineEdit shapes and measures its whole text on every change and on every
// blink of the cursor: a pasted megabyte freezes the window for seconds, keeps
// a core busy while the box has the focus, and past about 8 million pixels of
// width shows the wrong part. Only the end of a long text is ever in view
// (where the keypad writes and the cursor lands), so this box keeps the start
// of a text longer than a few thousand characters aside and gives the line
// edit only the rest. Nothing is cut: wholeText() is always all of it.
//
// QLineEdit's own text(), setText() and editing (typing, deleting, selecting,
// undo, pasting, dropping, input methods, a screen reader's edits) act on the
// part the line edit holds, which is all of any text of ordinary length.
// Deleting that part down to a few hundred characters brings the next stretch
// of the start back into it.
class TailLineEdit final : public QLineEdit
{
    Q_OBJECT

public:
    // The line edit holds at most shownAtMost characters of a text; a longer
    // one is split to leave it shownAfterSplit, and once it holds fewer than
    // shownAtLeast with more aside it takes shownAfterSplit back.
    static constexpr qsizetype shownAtMost = 2048;
    static constexpr qsizetype shownAfterSplit = 1024;
    static constexpr qsizetype shownAtLeast = 256;

    explicit TailLineEdit(QWidget* parent = nullptr);

    QString wholeText() const;
    bool holds(QStringView whole) const;
    // Replaces all of the text; the cursor goes to its end.
    void setWholeText(QStringView whole);

    // How many characters of the start are kept aside.
    qsizetype asideLength() const { return aside.size(); }

signals:
    // Any change of the whole text, by the learner or by setWholeText().
    void wholeTextChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class KeepsEndInView;
    friend class KeepsEndInView;

    // Every text the line edit is given passes here before it is laid out.
    void balance(QString& shown, int& cursor);

    QString aside;
};

}  // namespace ui
