/*
 * Draws a line between two twip points by sizing the widget to the pixel bounding box of the
 * points, widened by the pen width, and painting the segment relative to that box.
 */
#include "shared/forms/line.h"

#include <QPainter>
#include <algorithm>

namespace vantrelisk {

Line::Line(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = ToPixels(x1);
    y1_ = ToPixels(y1);
    x2_ = ToPixels(x2);
    y2_ = ToPixels(y2);
    const QRect box =
        QRect(QPoint(std::min(x1_, x2_), std::min(y1_, y2_)), QPoint(std::max(x1_, x2_), std::max(y1_, y2_)))
            .adjusted(0, 0, borderWidth_, borderWidth_);
    setGeometry(box);
    update();
}

void Line::SetBorderColor(std::uint32_t colour) {
    colour_ = colour;
    update();
}

void Line::SetBorderWidth(int pixels) {
    borderWidth_ = std::max(1, pixels);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(colour_), borderWidth_));
    // The stored points are in the container's pixels, so subtracting the widget's top-left gives
    // widget coordinates.
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(x1_, y1_) - origin, QPoint(x2_, y2_) - origin);
}

}  // namespace vantrelisk
