// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit3_speed_dialog.h"

#include "dialog_support.h"
#include "grid_drawing.h"
#include "grid_geometry.h"
#include "ui_unit3_speed_dialog.h"

#include <QPainter>

namespace runivo {

namespace {
// Picks a speed on the shared vector grid, adding to the base dialog only its own form and figure.
// beginEdit opens the picker with the present speeds and box size, drawFigure reads them back
// while the user picks, and the inherited writeBack delivers the result.
constexpr int kHelpContext = 5;
const QColor kRestBlue(0, 0, 255);
const QColor kMovedRed(255, 0, 0);
} // namespace

Txyspeeddialog::Txyspeeddialog(QWidget* parent)
    : VectorGridDialog(parent), m_ui(std::make_unique<Ui::Txyspeeddialog>()) {
    setUpForm(*m_ui, kHelpContext);
}

Txyspeeddialog::~Txyspeeddialog() = default;

AxisEditResult Txyspeeddialog::EditSpeed(std::int16_t& speedX, std::int16_t& speedY,
                                         std::int16_t boxWidth, std::int16_t boxHeight, bool flagX,
                                         bool flagY) {
    beginEdit(speedX, speedY, boxWidth, boxHeight, flagX, flagY);
    // The result is kept as a flag and handed to writeBack, which is called after Cancel too, so
    // the AxisEditResult comes from there in both cases.
    const bool accepted = RunCentred(*this) == QDialog::Accepted;
    return writeBack(accepted, speedX, speedY);
}

void Txyspeeddialog::beginEdit(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                               std::int16_t boxHeight, bool flagX, bool flagY) {
    gridPicker().open(speedX, speedY, boxWidth, boxHeight, flagX, flagY);
}

void Txyspeeddialog::drawFigure(QPainter& painter) const {
    const VectorGridPicker& p = picker();
    OutlineBox(painter, RestingBox(p.boxWidth(), p.boxHeight()), kRestBlue);
    // Drawn second, so red covers blue wherever the two outlines share pixels.
    OutlineBox(painter, MovedBox(p.valueX(), p.valueY(), p.boxWidth(), p.boxHeight()), kMovedRed);
}

} // namespace runivo
