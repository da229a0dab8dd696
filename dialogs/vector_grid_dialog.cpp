// SPDX-License-Identifier: GPL-3.0-or-later
#include "vector_grid_dialog.h"

#include "dialog_support.h"
#include "grid_image.h"
#include "grid_ruler.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace runivo {

// Connects a form's grid controls to one picker and passes their events on to it. The picker does
// not exist after construction: a derived dialog must call setUpForm, which leads to setUpPicker,
// before anything uses the picker or writeBack. Redraws travel the other way, from the picker back
// into the derived dialog's drawFigure.
VectorGridDialog::VectorGridDialog(QWidget* parent) : QDialog(parent) {}

VectorGridDialog::~VectorGridDialog() = default;

void VectorGridDialog::setUpPicker(const VectorGridPicker::Controls& controls) {
    // Created before the connections, so no handler can meet an empty m_picker. The callback
    // captures this and reaches a virtual method, so whatever drawFigure reads must be ready
    // before the first redraw.
    m_picker.emplace(controls, [this](QPainter& painter) { drawFigure(painter); });
    connect(controls.image, &GridImage::pressed, this, &VectorGridDialog::Image1MouseDown);
    connect(controls.image, &GridImage::moved, this, &VectorGridDialog::Image1MouseMove);
    connect(controls.image, &GridImage::released, this, &VectorGridDialog::Image1MouseUp);
    connect(controls.ruler, &QHeaderView::sectionResized, this, &VectorGridDialog::Header1Sizing);
    connect(controls.checkX, &QCheckBox::toggled, this, &VectorGridDialog::CheckBox1Click);
    connect(controls.checkY, &QCheckBox::toggled, this, &VectorGridDialog::CheckBox2Click);
    // textChanged also fires when the picker itself sets the text, so its own writes come back
    // through Edit1Change and Edit2Change.
    connect(controls.editX, &QLineEdit::textChanged, this, &VectorGridDialog::Edit1Change);
    connect(controls.editY, &QLineEdit::textChanged, this, &VectorGridDialog::Edit2Change);
}

AxisEditResult VectorGridDialog::writeBack(bool accepted, std::int16_t& x, std::int16_t& y) const {
    if (accepted) {
        x = m_picker->valueX();
        y = m_picker->valueY();
    }
    // The axis flags are returned after Cancel too; the accepted member tells the caller which
    // case it has.
    return m_picker->result(accepted);
}

void VectorGridDialog::Image1MouseDown(Qt::MouseButton, QPoint pixel) {
    m_picker->pointerPressed(pixel);
}

void VectorGridDialog::Image1MouseMove(QPoint pixel) {
    m_picker->pointerMoved(pixel);
}

void VectorGridDialog::Image1MouseUp() {
    m_picker->pointerReleased();
}

void VectorGridDialog::Header1Sizing(int section, int, int newWidth) {
    // Only the width of the first section sets the grid spacing.
    if (section == 0)
        m_picker->rulerSized(newWidth);
}

void VectorGridDialog::CheckBox1Click() {
    m_picker->checkClicked(VectorGridPicker::Axis::X);
}

void VectorGridDialog::CheckBox2Click() {
    m_picker->checkClicked(VectorGridPicker::Axis::Y);
}

void VectorGridDialog::Edit1Change() {
    m_picker->editChanged(VectorGridPicker::Axis::X);
}

void VectorGridDialog::Edit2Change() {
    m_picker->editChanged(VectorGridPicker::Axis::Y);
}

} // namespace runivo
