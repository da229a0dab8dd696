/*
 * Chooses between two ways of ending, held as the flag m_erase, where RadioButton1 means true.
 */
#include "Unit9.h"

#include "dialog_support.h"
#include "ui_Unit9.h"

namespace runivo {

namespace {
constexpr int kHelpContext = 11;
}

Tendtypedialog::Tendtypedialog(QWidget* parent) : QDialog(parent), ui(new Ui::Tendtypedialog) {
    setUpForm(*this, *ui, kHelpContext);
    connect(ui->RadioButton1, &QRadioButton::clicked, this, &Tendtypedialog::RadioGroup1Click);
    connect(ui->RadioButton2, &QRadioButton::clicked, this, &Tendtypedialog::RadioGroup1Click);
}

Tendtypedialog::~Tendtypedialog() = default;

bool Tendtypedialog::EditEndType(bool& endErase) {
    beginEdit(endErase);
    if (runCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(endErase);
    return true;
}

// setChecked does not emit clicked, so RadioGroup1Click stays silent here and the member must be
// set as well; otherwise it would keep the previous use's choice.
void Tendtypedialog::beginEdit(bool endErase) {
    (endErase ? ui->RadioButton1 : ui->RadioButton2)->setChecked(true);
    m_erase = endErase;
}

void Tendtypedialog::RadioGroup1Click() {
    m_erase = ui->RadioButton1->isChecked();
}

} // namespace runivo
