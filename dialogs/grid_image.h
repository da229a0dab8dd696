// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace runivo {

// The picker's drawing surface: one reused 257 x 257 RGB32 image painted 1:1, with a
// cross-hair pointer and mouse tracking, forwarding the mouse in image pixel coordinates.
class GridImage : public QWidget {
    Q_OBJECT
  public:
    explicit GridImage(QWidget* parent = nullptr);

    QImage& canvas() { return m_image; }
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override { return m_image.size(); }

  signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    void moved(QPoint pixel);
    void released(Qt::MouseButton button, QPoint pixel);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage m_image;
};

} // namespace runivo
