#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace ui {

namespace {

// The other controls of the label's window; stand-ins for a screen reader,
// which let clicks through and paint nothing, do not count.
QList<QRect> otherControls(const QLabel& label)
{
    QList<QRect> places;
    for (const QWidget* sibling : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != &label && !sibling->isWindow() && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents))
            places << sibling->geometry();
    return places;
}

bool overlapAcross(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }
bool overlapDown(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// How far the box may reach down before another control below it or the cap.
int roomBelow(const QRect& box, const QList<QRect>& others, int lowestBottom)
{
    int limit = lowestBottom;
    for (const QRect& other : others)
        if (overlapAcross(box, other) && other.top() > box.bottom())
            limit = std::min(limit, other.top());
    return limit - box.top();
}

// How far the box may reach right before another control beside it or the window's edge.
int roomRight(const QRect& box, const QList<QRect>& others, int windowWidth)
{
    int limit = windowWidth;
    for (const QRect& other : others)
        if (overlapDown(box, other) && other.left() > box.right())
            limit = std::min(limit, other.left());
    return limit - box.left();
}

}  // namespace

void fitLabel(QLabel& label, const QRect& described, int lowestBottom)
{
    const QList<QRect> others = otherControls(label);
    const int windowWidth = label.parentWidget()->width();
    QRect box = described;
    const int tallest = std::max(box.height(), roomBelow(box, others, lowestBottom));
    if (label.wordWrap()) {
        box.setHeight(std::clamp(label.heightForWidth(box.width()), box.height(), tallest));
        const int widest = std::max(box.width(), roomRight(box, others, windowWidth));
        while (box.width() < widest && label.heightForWidth(box.width()) > box.height())
            box.setWidth(box.width() + 1);
    } else {
        // The text's advance and line height, plus the label's frame and margins.
        const QFontMetrics metrics(label.font());
        const QSize needed = QSize(metrics.horizontalAdvance(label.text()), metrics.height())
            + (label.size() - label.contentsRect().size());
        box.setHeight(std::clamp(needed.height(), box.height(), tallest));
        const int widest = std::max(box.width(), roomRight(box, others, windowWidth));
        box.setWidth(std::clamp(needed.width(), box.width(), widest));
    }
    label.setGeometry(box);
}

}  // namespace ui
