// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_rects.h"

#include <algorithm>
#include <cstring>

namespace runivo {

// Finds tight bounds in 32-bit pictures: around the pixels opaque enough to count, or around those
// that differ between two pictures. Both searches keep inclusive edges that start inverted (left
// at the width, right at -1), so the first pixel found sets them and later ones can just widen
// them. Neither checks the pixel format, and the comparison reads both pictures by the second
// one's size, so callers must pass 32-bit pictures of equal size.
QRect VisibleRect(const QImage& frame, int fromAlpha) {
    int left = frame.width(), right = -1, top = frame.height(), bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(row[x]) >= fromAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect ChangedRect(const QImage& before, const QImage& after) {
    const int width = after.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // Whole rows are compared as bytes, over the width's pixels alone, so padding after a row
    // cannot count as a change.
    const auto differs = [&](int y) {
        return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) != 0;
    };
    int top = 0;
    while (top < after.height() && !differs(top))
        ++top;
    if (top == after.height())
        return {};
    int bottom = after.height() - 1;
    // Needs no lower bound: row `top` is known to differ, so the search stops there at the latest.
    while (!differs(bottom))
        --bottom;
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        // Columns from `left` on cannot widen the rectangle, so each row is read just up to it:
        // with `left` at 5, a row first differing at 2 moves it to 2.
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace runivo
