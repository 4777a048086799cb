#pragma once

#include <QAccessibleWidget>

#include <utility>

class QLineEdit;

namespace ui {

// What a screen reader reads of the entry and the answer box: the number as
// the drill reads it, without the keypad's blanks, so " 2. 5" is read "2.5"
// and not as two sentences. Offsets, the cursor and selections count in that
// text and map onto the box's own; edits made through the screen reader edit
// the box as typing would. Nothing visible changes.
//
// Qt's own interface for a line edit cannot be extended (its class is not
// exported), so this one stands in for it whole.
class AnswerBoxAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface
{
public:
    explicit AnswerBoxAccessible(QLineEdit* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* box() const;
    QString spoken() const;
    // Offsets between the spoken text and the box's text. A spoken offset maps
    // to just before its character when a range starts there, and to just
    // after the character before it when a range ends there, so that a range
    // never takes in the blanks around it; the cursor, and text inserted,
    // go where typing would put them, right after the character before.
    int toSpoken(int boxOffset) const;
    int startInBox(int spokenOffset) const;
    int endInBox(int spokenOffset) const;
    std::pair<int, int> rangeInBox(int startOffset, int endOffset) const;
};

}  // namespace ui
