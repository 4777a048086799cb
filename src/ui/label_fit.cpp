#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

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

int drawFlags(const QLabel& label)
{
    return int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) |
        (label.wordWrap() ? Qt::TextWordWrap : 0);
}

}  // namespace

QRect textRect(const QLabel& label)
{
    QRect rect = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

QMargins inkOverflow(const QLabel& label)
{
    if (label.text().isEmpty())
        return {};
    // Drawn at the screen's ratio, since hinting and rounding there decide
    // the glyphs' last pixels; a border of a line's height catches what
    // stands out of the label.
    const qreal ratio = label.devicePixelRatioF();
    const int border = label.fontMetrics().height();
    const QRect text = textRect(label);
    const QRect room = label.rect().marginsRemoved(QMargins(1, 1, 1, 1) * label.frameWidth());
    QImage image(((label.size() + QSize(2 * border, 2 * border)) * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(text.translated(border, border), drawFlags(label) | Qt::TextDontClip, label.text());
    }
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // The ink's device pixels, outwards to whole window pixels, against the room inside the frame.
    const auto low = [&](int device) { return int(std::floor(device / ratio)) - border; };
    const auto high = [&](int device) { return int(std::ceil((device + 1) / ratio)) - border; };
    return {std::max(0, room.left() - low(left)), std::max(0, room.top() - low(top)),
            std::max(0, high(right) - (room.right() + 1)), std::max(0, high(bottom) - (room.bottom() + 1))};
}

void fitLabel(QLabel& label, const QRect& described, int lowestBottom)
{
    // A QFrame keeps its frame as contents margins; a shift left by a caption before goes.
    const QMargins frame = QMargins(1, 1, 1, 1) * label.frameWidth();
    label.setContentsMargins(frame);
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

    const QMargins overflow = inkOverflow(label);
    if (overflow.isNull())
        return;
    label.setContentsMargins(frame + QMargins(overflow.left(), overflow.top(), 0, 0));
    const int grownHeight = box.height() + overflow.top() + overflow.bottom();
    const int grownWidth = box.width() + overflow.left() + overflow.right();
    box.setHeight(std::min(grownHeight, std::max(box.height(), tallest)));
    box.setWidth(std::min(grownWidth, std::max(box.width(), roomRight(box, others, windowWidth))));
    label.setGeometry(box);
}

}  // namespace ui
