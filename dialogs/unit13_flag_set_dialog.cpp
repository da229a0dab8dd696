// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit13_flag_set_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "model/anime_script.h"
#include "numeric_field.h"
#include "ui_unit13_flag_set_dialog.h"

namespace runivo {

namespace {
// Edits one flag action, made of an operation code and a 16-bit value, through three radio buttons
// and a number field. beginEdit loads the widgets, then the handlers keep m_mode and m_value in
// step with what the user does. writeBack copies just those two members and reads no widget.
// EditFlag leaves the caller's variables alone unless the dialog is accepted.
constexpr int kHelpContext = 10;
}

Tflagsetdialog::Tflagsetdialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::Tflagsetdialog) {
    SetUpForm(*this, *m_ui, kHelpContext);
    // "Becomes selected": choosing the button that is already selected does nothing.
    const auto onSelected = [this](QRadioButton* button, void (Tflagsetdialog::*handler)()) {
        // toggled fires for the button switching off as well as the one switching on, so the
        // handler runs only when on is true.
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSelected(m_ui->RadioButton1, &Tflagsetdialog::RadioButton1Click);
    onSelected(m_ui->RadioButton2, &Tflagsetdialog::RadioButton2Click);
    onSelected(m_ui->RadioButton3, &Tflagsetdialog::RadioButton3Click);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &Tflagsetdialog::Edit1Change);
}

Tflagsetdialog::~Tflagsetdialog() = default;

bool Tflagsetdialog::EditFlag(std::uint8_t& flagOperation, std::int16_t& flagValue) {
    beginEdit(flagOperation, flagValue);
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(flagOperation, flagValue);
    return true;
}

void Tflagsetdialog::beginEdit(std::uint8_t flagOperation, std::int16_t flagValue) {
    m_ui->Edit1->setEnabled(false);
    m_ui->Edit1->setText(QString::number(flagValue));
    // setText may already have run Edit1Change and parsed the text; this puts the caller's number
    // in m_value directly, whatever the parsing gave.
    m_value = flagValue;
    switch (flagOperation) {
    case FlagOperation::Increment:
        m_ui->RadioButton1->setChecked(true);
        break;
    case FlagOperation::Decrement:
        m_ui->RadioButton2->setChecked(true);
        break;
    case FlagOperation::Set:
        m_ui->RadioButton3->setChecked(true);
        break;
    default:
        break; // an unknown code keeps the buttons as they were
    }
    // The mode and the field follow the selected button even when it did not change.
    m_mode = m_ui->RadioButton3->isChecked()   ? FlagOperation::Set
             : m_ui->RadioButton2->isChecked() ? FlagOperation::Decrement
                                               : FlagOperation::Increment;
    // The field takes input only for Set; the other two operations leave it greyed with its number
    // still showing.
    m_ui->Edit1->setEnabled(m_mode == FlagOperation::Set);
}

void Tflagsetdialog::writeBack(std::uint8_t& flagOperation, std::int16_t& flagValue) const {
    flagOperation = m_mode;
    // The value is returned for every mode: opened with 5 and switched to Increment, the dialog
    // gives back Increment and 5.
    flagValue = m_value;
}

void Tflagsetdialog::modeSelected(std::uint8_t mode) {
    m_mode = mode;
    m_ui->Edit1->setEnabled(mode == FlagOperation::Set);
}

// The text passes through the numeric filter before it is narrowed, so m_value fits the caller's
// 16-bit variable whatever is typed.
void Tflagsetdialog::readValue() {
    m_value = NarrowTo16(NumericFieldFilter(ToCp932(m_ui->Edit1->text())));
}

void Tflagsetdialog::RadioButton1Click() {
    modeSelected(FlagOperation::Increment);
}
void Tflagsetdialog::RadioButton2Click() {
    modeSelected(FlagOperation::Decrement);
}

void Tflagsetdialog::RadioButton3Click() {
    // Reading the field again makes m_value match the text on show at the moment Set is chosen.
    readValue();
    modeSelected(FlagOperation::Set);
}

void Tflagsetdialog::Edit1Change() {
    readValue();
}

} // namespace runivo
