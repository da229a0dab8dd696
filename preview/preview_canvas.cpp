// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_canvas.h"

#include "playback/page_painter.h"

#include <algorithm>
#include <QPainter>
#include <QResizeEvent>

namespace runivo {

namespace {
// Draws a page with its character and trail, centred in a widget and never enlarged. New state is
// stored and a repaint asked for; painting works out place and scale afresh from the widget and
// page sizes, so a resize leaves nothing stale. The page's contents are drawn in page coordinates,
// the surround and border in widget coordinates.
constexpr int kMargin = 4;
const QColor kOutside(96, 96, 96);
const QColor kPage(Qt::white);
const QColor kBorder(Qt::black);
const QColor kTrail(40, 90, 220, 70);
} // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paint must cover the whole widget, as its first
    // fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
}

QSize PreviewCanvas::sizeHint() const {
    return {800 + 2 * kMargin, 600 + 2 * kMargin};
}

void PreviewCanvas::setPageSize(QSize size) {
    // At least 1 by 1, because scale() divides by both sides.
    m_page = size.expandedTo(QSize(1, 1));
    update();
}

void PreviewCanvas::setCharacter(const CharacterState& character,
                                 const std::deque<QPointF>& trail) {
    m_character = character;
    m_trail = trail;
    update();
}

void PreviewCanvas::setTrailShown(bool shown) {
    m_trailShown = shown;
    update();
}

QSize PreviewCanvas::fittingPageSize() const {
    return (size() - QSize(2 * kMargin, 2 * kMargin)).expandedTo(QSize(1, 1));
}

double PreviewCanvas::scale() const {
    const double sx = double(width() - 2 * kMargin) / m_page.width();
    const double sy = double(height() - 2 * kMargin) / m_page.height();
    // The tighter side wins: a 648 by 308 widget leaves 640 by 300 inside the margins, so an 800
    // by 600 page gets min(0.8, 0.5) = 0.5. The lower bound keeps the scale positive when the
    // margins use up the widget.
    return std::clamp(std::min(sx, sy), 0.01, 1.0);
}

QRectF PreviewCanvas::pageRect() const {
    const QSizeF shown = QSizeF(m_page) * scale();
    return {(width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
            shown.height()};
}

void PreviewCanvas::paint(QPainter& painter) const {
    painter.fillRect(rect(), kOutside);
    const QRectF page = pageRect();
    painter.fillRect(page, kPage);
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale(), scale());
    painter.setClipRect(QRect(QPoint(0, 0), m_page));
    if (m_trailShown)
        paintTrail(painter);
    if (m_character.visible)
        PaintCharacter(painter, m_character, m_pictures);
    // Ends the page's scale and clip first, as the border lies just outside the page and keeps its
    // line width at every scale.
    painter.restore();
    painter.setPen(kBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void PreviewCanvas::paintTrail(QPainter& painter) const {
    // Half the character's present size is added to old points too: at 40 by 60 every dot moves by
    // (20, 30).
    const QPointF centre(m_character.size.width() / 2.0, m_character.size.height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrail);
    for (const QPointF& at : m_trail)
        painter.drawEllipse(at + centre, 3.0, 3.0);
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter);
}

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(event->size());
}

} // namespace runivo
