// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit8_image_size_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "numeric_field.h"
#include "ui_unit8_image_size_dialog.h"

namespace runivo {

namespace {
// Edits a width and height pair in a modal dialog. Each field's change handler reads its text into
// a working member, and writeBack copies both members to the caller only after OK.
constexpr int kHelpContext = 22;

// Both fields share this reading, which reports no error to the user.
std::int16_t ReadSize(const QLineEdit* field) {
    return NarrowTo16(NumericFieldFilter(ToCp932(field->text())));
}
} // namespace

Timagesizedialog::Timagesizedialog(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::Timagesizedialog) {
    SetUpForm(*this, *m_ui, kHelpContext);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &Timagesizedialog::Edit1Change);
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &Timagesizedialog::Edit2Change);
}

Timagesizedialog::~Timagesizedialog() = default;

bool Timagesizedialog::EditImageSize(std::int16_t& width, std::int16_t& height) {
    beginEdit(width, height);
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(width, height);
    return true;
}

void Timagesizedialog::beginEdit(std::int16_t width, std::int16_t height) {
    m_ui->Edit1->setText(QString::number(height));
    m_ui->Edit2->setText(QString::number(width));
    // Assigned after the setText calls, whose signals run the handlers only when the text differs.
    // Coming last, these lines leave the caller's exact numbers in force whether or not a handler
    // ran.
    m_width = width;
    m_height = height;
}

void Timagesizedialog::writeBack(std::int16_t& width, std::int16_t& height) const {
    width = m_width;
    height = m_height;
}

void Timagesizedialog::Edit1Change() {
    m_height = ReadSize(m_ui->Edit1);
}
void Timagesizedialog::Edit2Change() {
    m_width = ReadSize(m_ui->Edit2);
}

} // namespace runivo
