#include "runtime/raster.h"

#include <cstdlib>

namespace runtime {

namespace {

void plot(QImage& image, int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

// Bresenham's line, end points included. The picture's lines are horizontal,
// vertical or at 45 degrees, where every variant of the algorithm agrees.
void drawSegment(QImage& image, QPoint from, QPoint to, QRgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    for (;;) {
        plot(image, x, y, colour);
        if (x == to.x() && y == to.y())
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

QImage rasterise(std::span<const LineOp> operations, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const LineOp& op : operations) {
        const QRgb colour = qRgb(qRed(op.colour), qGreen(op.colour), qBlue(op.colour));
        if (op.kind == LineOp::Kind::Box) {
            const QPoint topRight(op.to.x(), op.from.y());
            const QPoint bottomLeft(op.from.x(), op.to.y());
            drawSegment(image, op.from, topRight, colour);
            drawSegment(image, topRight, op.to, colour);
            drawSegment(image, op.to, bottomLeft, colour);
            drawSegment(image, bottomLeft, op.from, colour);
        } else {
            drawSegment(image, op.from, op.to, colour);
        }
    }
    return image;
}

}  // namespace runtime
