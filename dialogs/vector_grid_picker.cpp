// SPDX-License-Identifier: GPL-3.0-or-later
#include "vector_grid_picker.h"

#include "codec/cp932_codec.h"
#include "grid_drawing.h"
#include "grid_geometry.h"
#include "grid_image.h"
#include "grid_ruler.h"
#include "numeric_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace runivo {

namespace {
// Keeps a two-component vector in step with its edit fields, check boxes and a drawn grid. Typing,
// ticking and dragging each change the values and lead to redraw, which repaints the whole canvas
// and then calls the owner's figure. Text set by the picker comes back through editChanged, so
// code that sets several widgets raises m_holdRedraw first and redraws once at the end.
const QColor kAxisGray(128, 128, 128);
const QColor kGridSilver(192, 192, 192);
} // namespace

VectorGridPicker::VectorGridPicker(const Controls& controls, Figure figure)
    : m_ui(controls), m_figure(std::move(figure)) {}

const QImage& VectorGridPicker::image() const {
    return m_ui.image->image();
}

void VectorGridPicker::open(std::int16_t x, std::int16_t y, std::int16_t boxWidth,
                            std::int16_t boxHeight, bool useX, bool useY,
                            const std::function<void()>& beforeDraw) {
    // The widget changes below echo back through the dialog's handlers; holding redraws keeps a
    // half-filled state from being drawn.
    m_holdRedraw = true;
    m_scale = 1;
    m_dragging = false;
    m_ui.ruler->setGridSection(32);
    setGridWidth(32);
    m_boxWidth = boxWidth;
    m_boxHeight = boxHeight;
    m_ui.editX->setText(QString::number(x));
    m_ui.editY->setText(QString::number(y));
    m_ui.checkX->setChecked(useX);
    m_ui.checkY->setChecked(useY);
    // toggled fires only when a box changes state, so the rule is applied explicitly for boxes
    // that already matched. A component whose flag is false therefore opens as 0, whatever x or y
    // held.
    applyAxisRule(Axis::X);
    applyAxisRule(Axis::Y);
    if (beforeDraw)
        beforeDraw();
    m_holdRedraw = false;
    redraw();
}

AxisEditResult VectorGridPicker::result(bool accepted) const {
    return {m_ui.checkX->isChecked(), m_ui.checkY->isChecked(), accepted};
}

QCheckBox* VectorGridPicker::check(Axis axis) const {
    return axis == Axis::X ? m_ui.checkX : m_ui.checkY;
}

QLineEdit* VectorGridPicker::edit(Axis axis) const {
    return axis == Axis::X ? m_ui.editX : m_ui.editY;
}

void VectorGridPicker::editChanged(Axis axis) {
    const std::int16_t value = NarrowTo16(NumericFieldFilter(ToCp932(edit(axis)->text())));
    (axis == Axis::X ? m_valueX : m_valueY) = value;
    redraw();
}

// Unticking discards the number: the value and the text both become 0, and ticking again starts
// from 0. The value is set directly because a field that already reads 0 sends no change signal.
void VectorGridPicker::applyAxisRule(Axis axis) {
    const bool on = check(axis)->isChecked();
    if (!on) {
        (axis == Axis::X ? m_valueX : m_valueY) = 0;
        edit(axis)->setText(QStringLiteral("0"));
    }
    edit(axis)->setEnabled(on);
}

void VectorGridPicker::checkClicked(Axis axis) {
    applyAxisRule(axis);
    redraw();
}

void VectorGridPicker::setGridWidth(int sectionWidth) {
    m_gridWidth = static_cast<std::int16_t>(GridWidthFor(sectionWidth, m_scale));
    m_ui.gridWidthLabel->setText(QString::number(m_gridWidth));
}

void VectorGridPicker::rulerSized(int width) {
    setGridWidth(width);
    redraw();
}

void VectorGridPicker::setScale(int scale) {
    m_scale = scale;
    // The ruler section keeps its width, so the grid width has to be derived again under the new
    // scale.
    setGridWidth(m_ui.ruler->gridSection());
    redraw();
}

// Positions become signed offsets from the centre, with y growing downwards: if the centre is
// pixel 128, a pointer at (133,118) gives (5,-10). An unticked axis stays 0 throughout a drag.
void VectorGridPicker::setFromPointer(QPoint pixel) {
    // The offsets are plain image pixels, whatever the display scale.
    m_valueX = m_ui.checkX->isChecked() ? static_cast<std::int16_t>(pixel.x() - kGridCentre) : 0;
    m_valueY = m_ui.checkY->isChecked() ? static_cast<std::int16_t>(pixel.y() - kGridCentre) : 0;
    m_holdRedraw = true; // the fields read back the same values; draw once
    m_ui.editX->setText(QString::number(m_valueX));
    m_ui.editY->setText(QString::number(m_valueY));
    m_holdRedraw = false;
    redraw();
}

void VectorGridPicker::pointerPressed(QPoint pixel) {
    m_dragging = true;
    // A press already sets the vector, so a click without movement is enough.
    setFromPointer(pixel);
}

void VectorGridPicker::pointerMoved(QPoint pixel) {
    // Unlike the stored values, the readout is multiplied by the scale: 10 pixels right of the
    // centre reads 20 at scale 2. It follows the pointer with or without a drag.
    m_ui.readout->setText(QStringLiteral("(%1,%2)")
                              .arg((pixel.x() - kGridCentre) * m_scale)
                              .arg((pixel.y() - kGridCentre) * m_scale));
    if (m_dragging)
        setFromPointer(pixel);
}

void VectorGridPicker::pointerReleased() {
    m_dragging = false;
}

void VectorGridPicker::redraw() {
    if (m_holdRedraw)
        return;
    QImage& canvas = m_ui.image->canvas();
    QPainter painter(&canvas);
    painter.fillRect(canvas.rect(), Qt::white);
    // In line order: the later silver lines cross the gray axes and cover them there.
    const std::vector<int> offsets = GridLineOffsets(m_gridWidth, m_scale);
    // Each offset is mirrored about the centre in both directions, so an offset of 32 draws four
    // lines, 32 pixels to either side. The first offset gets the axis colour.
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const QColor& colour = i == 0 ? kAxisGray : kGridSilver;
        VerticalLine(painter, kGridCentre + offsets[i], 1, colour);
        VerticalLine(painter, kGridCentre - offsets[i], 1, colour);
        HorizontalLine(painter, kGridCentre + offsets[i], 1, colour);
        HorizontalLine(painter, kGridCentre - offsets[i], 1, colour);
    }
    // The figure comes last so that no grid line covers it. The test matters because calling an
    // empty std::function throws.
    if (m_figure)
        m_figure(painter);
    // Painting on the image ends before the widget is asked to show it.
    painter.end();
    m_ui.image->update();
}

} // namespace runivo
