// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/entry_operations.h"

#include <cstdint>
#include <functional>
#include <QPoint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QImage;

namespace runivo {

class GridImage;
class GridRuler;

// The grid picker shared by the speed and acceleration dialogs: a vector set by dragging
// on a 257 x 257 image whose centre is the origin, a ruler for the grid spacing, and one
// check box and edit field per component. The dialog owns the widgets and forwards their
// events; the picker keeps the values and draws the grid, then the dialog's figure.
class VectorGridPicker {
  public:
    enum class Axis { X, Y };

    struct Controls {
        GridImage* image;
        GridRuler* ruler;
        QLabel* gridWidthLabel;
        QLabel* readout;
        QCheckBox* checkX;
        QLineEdit* editX;
        QCheckBox* checkY;
        QLineEdit* editY;
    };
    using Figure = std::function<void(QPainter&)>;

    VectorGridPicker(const Controls& controls, Figure figure);

    // The opening steps: scale 1 with a 32-pixel grid, the box size, the components and
    // the axis flags, then one redraw. `beforeDraw` runs just before that redraw.
    void open(std::int16_t x, std::int16_t y, std::int16_t boxWidth, std::int16_t boxHeight,
              bool useX, bool useY, const std::function<void()>& beforeDraw = {});
    AxisEditResult result(bool accepted) const;

    // Events forwarded by the dialog.
    void editChanged(Axis axis);
    void checkClicked(Axis axis);
    void rulerSized(int width);
    void pointerPressed(QPoint pixel);
    void pointerMoved(QPoint pixel);
    void pointerReleased();
    void setScale(int scale);

    void redraw();

    std::int16_t valueX() const { return m_valueX; }
    std::int16_t valueY() const { return m_valueY; }
    std::int16_t boxWidth() const { return m_boxWidth; }
    std::int16_t boxHeight() const { return m_boxHeight; }
    std::int16_t gridWidth() const { return m_gridWidth; }
    int scale() const { return m_scale; }
    bool dragging() const { return m_dragging; }
    const QImage& image() const;

  private:
    void applyAxisRule(Axis axis);
    void setGridWidth(int sectionWidth);
    void setFromPointer(QPoint pixel);
    QCheckBox* check(Axis axis) const;
    QLineEdit* edit(Axis axis) const;

    Controls m_ui;
    Figure m_figure;
    std::int16_t m_valueX = 0;
    std::int16_t m_valueY = 0;
    std::int16_t m_boxWidth = 32;
    std::int16_t m_boxHeight = 32;
    std::int16_t m_gridWidth = 32;
    int m_scale = 1;
    bool m_dragging = false;
    bool m_holdRedraw = false;
};

} // namespace runivo
