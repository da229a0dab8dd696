// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit10_acceleration_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "grid_drawing.h"
#include "grid_geometry.h"
#include "numeric_field.h"
#include "ui_unit10_acceleration_dialog.h"

#include <QPainter>

namespace runivo {

namespace {
// Lets the user pick an acceleration on the grid while previewing the path it produces. The picker
// holds the acceleration, box size and scale; this class adds only the two preview start speeds,
// read from Edit3 and Edit4. A change of speed or scale goes to the picker, and drawFigure paints
// from the values held at that moment. An edit runs beginEdit, the modal loop and writeBack, in
// that order.
constexpr int kHelpContext = 6;
const QColor kPathBlue(0, 0, 255);
const QColor kAccelRed(255, 0, 0);

std::int16_t FieldValue(const QLineEdit* edit) {
    // Text that is no integer reads as 0, and larger numbers wrap to 16 bits: 70000 becomes 4464.
    return NarrowTo16(NumericFieldFilter(ToCp932(edit->text())));
}
} // namespace

Txyacceleratedialog::Txyacceleratedialog(QWidget* parent)
    : VectorGridDialog(parent), m_ui(std::make_unique<Ui::Txyacceleratedialog>()) {
    setUpForm(*m_ui, kHelpContext);
    connect(m_ui->Edit3, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit3Change);
    connect(m_ui->Edit4, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit4Change);
    for (QRadioButton* item : {m_ui->RadioButton1, m_ui->RadioButton2, m_ui->RadioButton3})
        connect(item, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled also fires for the button being switched off, so without this test one click
            // would set the scale twice.
            if (checked)
                RadioGroup1Click();
        });
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
Txyacceleratedialog::~Txyacceleratedialog() = default;

AxisEditResult Txyacceleratedialog::EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                                     std::int16_t boxWidth, std::int16_t boxHeight,
                                                     std::int16_t startSpeedX,
                                                     std::int16_t startSpeedY, bool flagX,
                                                     bool flagY) {
    beginEdit(accelX, accelY, boxWidth, boxHeight, startSpeedX, startSpeedY, flagX, flagY);
    const bool accepted = RunCentred(*this) == QDialog::Accepted;
    // Runs after a cancel too; the accepted flag tells writeBack which way the dialog closed.
    return writeBack(accepted, accelX, accelY);
}

void Txyacceleratedialog::beginEdit(std::int16_t accelX, std::int16_t accelY, std::int16_t boxWidth,
                                    std::int16_t boxHeight, std::int16_t startSpeedX,
                                    std::int16_t startSpeedY, bool flagX, bool flagY) {
    // Each edit starts again at scale 1, whatever scale the previous one ended with.
    m_ui->RadioButton1->setChecked(true);
    // The lambda captures the start speeds by reference, so it must not be kept beyond this call.
    gridPicker().open(accelX, accelY, boxWidth, boxHeight, flagX, flagY, [&] {
        m_ui->Edit3->setText(QString::number(startSpeedX));
        m_ui->Edit4->setText(QString::number(startSpeedY));
        // setText emits nothing when the text is unchanged, so read the fields here too.
        m_previewSpeedX = FieldValue(m_ui->Edit3);
        m_previewSpeedY = FieldValue(m_ui->Edit4);
    });
}

int Txyacceleratedialog::selectedScale() const {
    if (m_ui->RadioButton3->isChecked())
        return 4;
    if (m_ui->RadioButton2->isChecked())
        return 2;
    // Also the answer when no button is checked, so the scale is never 0 and can be divided by.
    return 1;
}

void Txyacceleratedialog::drawFigure(QPainter& painter) const {
    const VectorGridPicker& p = picker();
    // Scales 1, 2 and 4 give 9, 17 and 33 boxes, the first at the origin for frame 0.
    for (const PixelBox& box :
         AccelerationBoxes(m_previewSpeedX, m_previewSpeedY, p.valueX(), p.valueY(), p.boxWidth(),
                           p.boxHeight(), p.scale()))
        OutlineBox(painter, box, kPathBlue);
    // A zero acceleration has no line to show; Qt would still paint its one end point.
    if (p.valueX() == 0 && p.valueY() == 0)
        return;
    painter.setPen(QPen(kAccelRed, 1));
    // Drawn after the boxes so that it stays on top. Unlike them it is not divided by the scale:
    // an acceleration of (10, 0) ends at pixel (138, 128) at scale 4 too.
    painter.drawLine(kGridCentre, kGridCentre, kGridCentre + p.valueX(), kGridCentre + p.valueY());
}

void Txyacceleratedialog::RadioGroup1Click() {
    gridPicker().setScale(selectedScale());
}

void Txyacceleratedialog::Edit3Change() {
    // Update the member before redrawing, since drawFigure reads the member and not the field.
    m_previewSpeedX = FieldValue(m_ui->Edit3);
    gridPicker().redraw();
}

void Txyacceleratedialog::Edit4Change() {
    m_previewSpeedY = FieldValue(m_ui->Edit4);
    gridPicker().redraw();
}

} // namespace runivo
