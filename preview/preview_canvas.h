// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/preview_session.h"

#include <deque>
#include <QPointF>
#include <QSize>
#include <QWidget>

class QPainter;

namespace runivo {

class PictureStore;

// The page as the preview shows it: the client area with its border, scaled down to fit
// the widget (aspect kept) when it is larger, the character at its place with its size,
// a labelled placeholder for a picture that could not be read, and the faint trail.
class PreviewCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit PreviewCanvas(QWidget* parent = nullptr);

    void setPageSize(QSize size);
    void setPictures(const PictureStore* pictures) { m_pictures = pictures; }
    void setCharacter(const CharacterState& character, const std::deque<QPointF>& trail);
    void setTrailShown(bool shown);

    // The page's rectangle in widget coordinates and its scale (at most 1).
    QRectF pageRect() const;
    double scale() const;
    // The page size that fills the widget (for "fit to the window").
    QSize fittingPageSize() const;

    // Paints the whole canvas; paintEvent and the benchmark use it.
    void paint(QPainter& painter) const;

    QSize sizeHint() const override;

  signals:
    void resized(QSize size);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void paintTrail(QPainter& painter) const;

    QSize m_page{800, 600};
    const PictureStore* m_pictures = nullptr;
    CharacterState m_character;
    std::deque<QPointF> m_trail;
    bool m_trailShown = false;
};

} // namespace runivo
