// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_image.h"

#include "accessible_controls.h"
#include "grid_geometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace runivo {

// Keeps the widget exactly as large as its image and paints it unscaled from the top-left corner,
// so a widget position is also an image pixel. Drawing on canvas() alters only the image and shows
// at the next repaint.
GridImage::GridImage(QWidget* parent)
    : QWidget(parent), m_image(kGridImageSize, kGridImageSize, QImage::Format_RGB32) {
    InstallAccessibleControls();
    m_image.fill(Qt::white);
    setFixedSize(m_image.size());
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // The image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void GridImage::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->position().toPoint());
}

void GridImage::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint());
}

void GridImage::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), event->position().toPoint());
}

} // namespace runivo
