// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_drawing.h"

#include <QColor>
#include <QPainter>

namespace runivo {

void OutlineBox(QPainter& painter, const PixelBox& box, const QColor& colour) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0)
        return;
    painter.fillRect(box.left, box.top, width, 1, colour);
    if (height > 1)
        painter.fillRect(box.left, box.bottom - 1, width, 1, colour);
    if (height > 2) {
        painter.fillRect(box.left, box.top + 1, 1, height - 2, colour);
        if (width > 1)
            painter.fillRect(box.right - 1, box.top + 1, 1, height - 2, colour);
    }
}

// A line of `width` pixels is centred on its coordinate the way a wide pen is: a 2-pixel
// line at x covers x - 1 and x.
void VerticalLine(QPainter& painter, int x, int width, const QColor& colour) {
    painter.fillRect(x - width / 2, 0, width, kGridImageSize, colour);
}

void HorizontalLine(QPainter& painter, int y, int width, const QColor& colour) {
    painter.fillRect(0, y - width / 2, kGridImageSize, width, colour);
}

} // namespace runivo
