// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_ring_style.h"

#include <QPainter>
#include <QStyleOption>

namespace runivo {

namespace {

constexpr int kRingWidth = 2;

void DrawRing(QPainter& painter, const QRect& rect, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen ring(palette.color(QPalette::Highlight), kRingWidth);
    ring.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ring);
    // A pen of two pixels straddles its line: the ring's outer edge stays on `rect`.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(palette.color(QPalette::Base), 1));
    painter.drawRect(rect.adjusted(kRingWidth, kRingWidth, -kRingWidth - 1, -kRingWidth - 1));
    painter.restore();
}

} // namespace

FocusRingStyle::FocusRingStyle() = default;

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect && option && painter) {
        DrawRing(*painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Some styles show a push button's focus only in its frame's colour, which is also how they
// mark the default button: the ring goes round the focused button's face.
void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel && option && painter && (option->state & State_HasFocus))
        DrawRing(*painter, option->rect, option->palette);
}

} // namespace runivo
