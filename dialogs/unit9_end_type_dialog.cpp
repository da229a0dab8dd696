// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit9_end_type_dialog.h"

#include "dialog_support.h"
#include "ui_unit9_end_type_dialog.h"

namespace runivo {

namespace {
// Edits a yes-or-no end type shown as two radio buttons. beginEdit sets the buttons and a working
// flag, clicks update the flag, and the caller's value changes only after OK.
constexpr int kHelpContext = 11;
}

Tendtypedialog::Tendtypedialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::Tendtypedialog) {
    SetUpForm(*this, *m_ui, kHelpContext);
    connect(m_ui->RadioButton1, &QRadioButton::clicked, this, &Tendtypedialog::RadioGroup1Click);
    connect(m_ui->RadioButton2, &QRadioButton::clicked, this, &Tendtypedialog::RadioGroup1Click);
}

Tendtypedialog::~Tendtypedialog() = default;

bool Tendtypedialog::EditEndType(bool& endErase) {
    beginEdit(endErase);
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(endErase);
    return true;
}

void Tendtypedialog::beginEdit(bool endErase) {
    (endErase ? m_ui->RadioButton1 : m_ui->RadioButton2)->setChecked(true);
    // setChecked does not emit clicked, so the handler does not run and the flag must be set here.
    m_erase = endErase;
}

// Serves both buttons; reading RadioButton1 alone is enough because exactly one of the two is
// meant to be checked.
void Tendtypedialog::RadioGroup1Click() {
    m_erase = m_ui->RadioButton1->isChecked();
}

} // namespace runivo
