/*
 * Lets the user pick a speed on a grid and shows the character's box at rest and displaced by that
 * speed. EditSpeed runs the whole cycle: openEdit loads the picker, the modal run blocks, and
 * writeBack copies the outcome out. The slots hold no logic beyond passing events to m_picker,
 * which owns the values and switches being edited. Drawing goes the other way, with the picker
 * calling drawFigure, which reads the current values back from it.
 */
#include "Unit3.h"

#include "dialog_support.h"
#include "grid_drawing.h"
#include "grid_geometry.h"
#include "ui_Unit3.h"

#include <QPainter>

namespace runivo {

namespace {
constexpr int kHelpContext = 5;
const QColor kRestBlue(0, 0, 255);
const QColor kMovedRed(255, 0, 0);
} // namespace

// setupUi has to run before Controls reads the widget pointers, so it sits in the picker's own
// initialiser; this relies on ui being declared before m_picker.
Txyspeeddialog::Txyspeeddialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Txyspeeddialog>()),
      m_picker((ui->setupUi(this),
                VectorGridPicker::Controls{ui->Image1, ui->Header1, ui->Label2, ui->Label5,
                                           ui->CheckBox1, ui->Edit1, ui->CheckBox2, ui->Edit2}),
               [this](QPainter& painter) { drawFigure(painter); }) {
    prepareDialog(*this, kHelpContext, ui->HelpBtn);
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Image1, &GridImage::pressed, this, &Txyspeeddialog::Image1MouseDown);
    connect(ui->Image1, &GridImage::moved, this, &Txyspeeddialog::Image1MouseMove);
    connect(ui->Image1, &GridImage::released, this, &Txyspeeddialog::Image1MouseUp);
    connect(ui->Header1, &QHeaderView::sectionResized, this, &Txyspeeddialog::Header1Sizing);
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &Txyspeeddialog::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &Txyspeeddialog::CheckBox2Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &Txyspeeddialog::Edit1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &Txyspeeddialog::Edit2Change);
}

Txyspeeddialog::~Txyspeeddialog() = default;

AxisEditResult Txyspeeddialog::EditSpeed(std::int16_t& speedX, std::int16_t& speedY,
                                         std::int16_t boxWidth, std::int16_t boxHeight, bool flagX,
                                         bool flagY) {
    openEdit(speedX, speedY, boxWidth, boxHeight, flagX, flagY);
    const bool accepted = runCentred(*this) == QDialog::Accepted;
    return writeBack(accepted, speedX, speedY);
}

// The focus is put on OK at each opening, whichever control had it when the dialog was last
// closed.
void Txyspeeddialog::openEdit(std::int16_t speedX, std::int16_t speedY, std::int16_t boxWidth,
                              std::int16_t boxHeight, bool flagX, bool flagY) {
    m_picker.open(speedX, speedY, boxWidth, boxHeight, flagX, flagY);
    ui->OKBtn->setFocus();
}

// On cancel the speeds stay untouched, but a result is still returned; callers have to look at its
// accepted member before using the axis switches.
AxisEditResult Txyspeeddialog::writeBack(bool accepted, std::int16_t& speedX,
                                         std::int16_t& speedY) const {
    if (accepted) {
        speedX = m_picker.valueX();
        speedY = m_picker.valueY();
    }
    return m_picker.result(accepted);
}

// The moved box is drawn second, so where the two outlines cross or coincide the red one stays
// visible.
void Txyspeeddialog::drawFigure(QPainter& painter) const {
    outlineBox(painter, restingBox(m_picker.boxWidth(), m_picker.boxHeight()), kRestBlue);
    outlineBox(
        painter,
        movedBox(m_picker.valueX(), m_picker.valueY(), m_picker.boxWidth(), m_picker.boxHeight()),
        kMovedRed);
}

// The mouse button is ignored here: whichever press the image reports is passed on to the picker.
void Txyspeeddialog::Image1MouseDown(Qt::MouseButton, QPoint pixel) {
    m_picker.pointerPressed(pixel);
}

void Txyspeeddialog::Image1MouseMove(QPoint pixel) {
    m_picker.pointerMoved(pixel);
}

void Txyspeeddialog::Image1MouseUp() {
    m_picker.pointerReleased();
}

// Just the first section stands for the grid width, so size changes of the others are dropped.
void Txyspeeddialog::Header1Sizing(int section, int, int newWidth) {
    if (section == 0)
        m_picker.rulerSized(newWidth);
}

void Txyspeeddialog::CheckBox1Click() {
    m_picker.checkClicked(VectorGridPicker::Axis::X);
}

void Txyspeeddialog::CheckBox2Click() {
    m_picker.checkClicked(VectorGridPicker::Axis::Y);
}

void Txyspeeddialog::Edit1Change() {
    m_picker.editChanged(VectorGridPicker::Axis::X);
}

void Txyspeeddialog::Edit2Change() {
    m_picker.editChanged(VectorGridPicker::Axis::Y);
}

} // namespace runivo
