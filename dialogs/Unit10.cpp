/*
 * Lets the user pick an acceleration on a grid and previews its effect from an adjustable start
 * speed. openEdit loads the values, the modal run blocks until the dialog closes, and writeBack
 * hands the outcome to the caller. The slots forward pointer, ruler, check box and field events to
 * m_picker, which holds the picked values; the two start speeds are kept here and serve the
 * drawing alone. The picker paints through the drawFigure callback, so a change to those speeds
 * has to be followed by a redraw.
 */
#include "Unit10.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "grid_drawing.h"
#include "grid_geometry.h"
#include "numeric_field.h"
#include "ui_Unit10.h"

#include <QPainter>

namespace runivo {

namespace {
constexpr int kHelpContext = 6;
const QColor kPathBlue(0, 0, 255);
const QColor kAccelRed(255, 0, 0);

// The filter works on code page 932 bytes, hence the conversion first; its result is then narrowed
// to fit the 16-bit preview members.
std::int16_t fieldValue(const QLineEdit* edit) {
    return narrowTo16(NumericFieldFilter(toCp932(edit->text())));
}
} // namespace

// The comma expression runs setupUi before Controls takes the widget pointers, which are not set
// until then. For the same reason ui has to be initialised before m_picker.
Txyacceleratedialog::Txyacceleratedialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Txyacceleratedialog>()),
      m_picker((ui->setupUi(this),
                VectorGridPicker::Controls{ui->Image1, ui->Header1, ui->Label2, ui->Label5,
                                           ui->CheckBox1, ui->Edit1, ui->CheckBox2, ui->Edit2}),
               [this](QPainter& painter) { drawFigure(painter); }) {
    prepareDialog(*this, kHelpContext, ui->HelpBtn);
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Image1, &GridImage::pressed, this, &Txyacceleratedialog::Image1MouseDown);
    connect(ui->Image1, &GridImage::moved, this, &Txyacceleratedialog::Image1MouseMove);
    connect(ui->Image1, &GridImage::released, this, &Txyacceleratedialog::Image1MouseUp);
    connect(ui->Header1, &QHeaderView::sectionResized, this, &Txyacceleratedialog::Header1Sizing);
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &Txyacceleratedialog::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &Txyacceleratedialog::CheckBox2Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit2Change);
    connect(ui->Edit3, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit3Change);
    connect(ui->Edit4, &QLineEdit::textChanged, this, &Txyacceleratedialog::Edit4Change);
    // A change of scale toggles two buttons, the one going off and the one going on. Testing
    // `checked` lets just the second reach setScale.
    for (QRadioButton* item : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        connect(item, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioGroup1Click();
        });
}

Txyacceleratedialog::~Txyacceleratedialog() = default;

// The caller's references are written in writeBack alone, after the dialog has closed; openEdit
// works on copies, so a cancel leaves both accelerations as they were.
AxisEditResult Txyacceleratedialog::EditAcceleration(std::int16_t& accelX, std::int16_t& accelY,
                                                     std::int16_t boxWidth, std::int16_t boxHeight,
                                                     std::int16_t startSpeedX,
                                                     std::int16_t startSpeedY, bool flagX,
                                                     bool flagY) {
    openEdit(accelX, accelY, boxWidth, boxHeight, startSpeedX, startSpeedY, flagX, flagY);
    const bool accepted = runCentred(*this) == QDialog::Accepted;
    return writeBack(accepted, accelX, accelY);
}

void Txyacceleratedialog::openEdit(std::int16_t accelX, std::int16_t accelY, std::int16_t boxWidth,
                                   std::int16_t boxHeight, std::int16_t startSpeedX,
                                   std::int16_t startSpeedY, bool flagX, bool flagY) {
    // Each use starts at scale 1. If the last one ended on RadioButton3, this emits toggled and
    // RadioGroup1Click takes the picker from 4 back to 1 before open runs.
    ui->RadioButton1->setChecked(true);
    // The start speeds are loaded by a callback given to open. It captures the parameters by
    // reference, so it must not be kept after this call returns.
    m_picker.open(accelX, accelY, boxWidth, boxHeight, flagX, flagY, [&] {
        ui->Edit3->setText(QString::number(startSpeedX));
        ui->Edit4->setText(QString::number(startSpeedY));
        // setText emits nothing when the text is unchanged, so read the fields here too.
        m_previewSpeedX = fieldValue(ui->Edit3);
        m_previewSpeedY = fieldValue(ui->Edit4);
    });
    ui->OKBtn->setFocus();
}

AxisEditResult Txyacceleratedialog::writeBack(bool accepted, std::int16_t& accelX,
                                              std::int16_t& accelY) const {
    if (accepted) {
        accelX = m_picker.valueX();
        accelY = m_picker.valueY();
    }
    return m_picker.result(accepted);
}

// With neither RadioButton3 nor RadioButton2 checked the scale is 1, so RadioButton1 needs no test
// of its own.
int Txyacceleratedialog::selectedScale() const {
    if (ui->RadioButton3->isChecked())
        return 4;
    if (ui->RadioButton2->isChecked())
        return 2;
    return 1;
}

void Txyacceleratedialog::drawFigure(QPainter& painter) const {
    for (const PixelBox& box :
         accelerationBoxes(m_previewSpeedX, m_previewSpeedY, m_picker.valueX(), m_picker.valueY(),
                           m_picker.boxWidth(), m_picker.boxHeight(), m_picker.scale()))
        outlineBox(painter, box, kPathBlue);
    // The boxes are computed with the picker's scale, but the line takes the picked values as they
    // are: (10, -5) ends 10 units right of the grid centre and 5 above it, since y grows
    // downwards.
    painter.setPen(QPen(kAccelRed, 1));
    painter.drawLine(kGridCentre, kGridCentre, kGridCentre + m_picker.valueX(),
                     kGridCentre + m_picker.valueY());
}

void Txyacceleratedialog::Image1MouseDown(Qt::MouseButton, QPoint pixel) {
    m_picker.pointerPressed(pixel);
}

void Txyacceleratedialog::Image1MouseMove(QPoint pixel) {
    m_picker.pointerMoved(pixel);
}

void Txyacceleratedialog::Image1MouseUp() {
    m_picker.pointerReleased();
}

// Section 0 is the one whose width sets the grid; resizing another section must not reach the
// picker.
void Txyacceleratedialog::Header1Sizing(int section, int, int newWidth) {
    if (section == 0)
        m_picker.rulerSized(newWidth);
}

void Txyacceleratedialog::CheckBox1Click() {
    m_picker.checkClicked(VectorGridPicker::Axis::X);
}

void Txyacceleratedialog::CheckBox2Click() {
    m_picker.checkClicked(VectorGridPicker::Axis::Y);
}

void Txyacceleratedialog::Edit1Change() {
    m_picker.editChanged(VectorGridPicker::Axis::X);
}

void Txyacceleratedialog::Edit2Change() {
    m_picker.editChanged(VectorGridPicker::Axis::Y);
}

void Txyacceleratedialog::RadioGroup1Click() {
    m_picker.setScale(selectedScale());
}

// The member is updated before the redraw because drawFigure reads the member, not the field.
void Txyacceleratedialog::Edit3Change() {
    m_previewSpeedX = fieldValue(ui->Edit3);
    m_picker.redraw();
}

void Txyacceleratedialog::Edit4Change() {
    m_previewSpeedY = fieldValue(ui->Edit4);
    m_picker.redraw();
}

} // namespace runivo
