/*
 * Edits an image's width and height in two text fields. The fields feed m_width and m_height
 * through their change slots, and writeBack copies those members out once the dialog is accepted.
 */
#include "Unit8.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "numeric_field.h"
#include "ui_Unit8.h"

namespace runivo {

namespace {
constexpr int kHelpContext = 22;

std::int16_t readSize(const QLineEdit* field) {
    return narrowTo16(NumericFieldFilter(ToCp932(field->text())));
}
} // namespace

Timagesizedialog::Timagesizedialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::Timagesizedialog) {
    setUpForm(*this, *ui, kHelpContext);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &Timagesizedialog::Edit1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &Timagesizedialog::Edit2Change);
}

Timagesizedialog::~Timagesizedialog() = default;

bool Timagesizedialog::EditImageSize(std::int16_t& width, std::int16_t& height) {
    beginEdit(width, height);
    if (runCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(width, height);
    return true;
}

// Edit1 holds the height and Edit2 the width: 32 by 48 shows "48" in Edit1. The members are also
// set directly, because setText emits no textChanged when the text stays the same.
void Timagesizedialog::beginEdit(std::int16_t width, std::int16_t height) {
    ui->Edit1->setText(QString::number(height));
    ui->Edit2->setText(QString::number(width));
    m_width = width;
    m_height = height;
}

void Timagesizedialog::writeBack(std::int16_t& width, std::int16_t& height) const {
    width = m_width;
    height = m_height;
}

void Timagesizedialog::Edit1Change() {
    m_height = readSize(ui->Edit1);
}
void Timagesizedialog::Edit2Change() {
    m_width = readSize(ui->Edit2);
}

} // namespace runivo
