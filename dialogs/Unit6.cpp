/*
 * Edits one frame timing value as text. m_frameTiming holds the last number read successfully,
 * kept up to date by Edit1Change while the user types.
 */
#include "Unit6.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "numeric_field.h"
#include "platform/show_status.h"
#include "ui_Unit6.h"

#include <QSignalBlocker>

namespace runivo {

namespace {
constexpr int kHelpContext = 7;
}

Tframetimingdialog::Tframetimingdialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::Tframetimingdialog) {
    setUpForm(*this, *ui, kHelpContext);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &Tframetimingdialog::Edit1Change);
}

Tframetimingdialog::~Tframetimingdialog() = default;

bool Tframetimingdialog::EditFrameTiming(std::uint16_t& frameTiming) {
    beginEdit(frameTiming);
    if (runCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(frameTiming);
    return true;
}

// With the field's signals blocked, Edit1Change does not run, so the member has to be set by hand
// below.
void Tframetimingdialog::beginEdit(std::uint16_t frameTiming) {
    {
        // The number shown is valid by construction; no reading is needed.
        const QSignalBlocker quiet(ui->Edit1);
        ui->Edit1->setText(QString::number(frameTiming));
    }
    m_frameTiming = frameTiming;
}

// Text that gives no integer is reported in the status and leaves the member alone: after 12, an
// unreadable entry still leaves 12.
void Tframetimingdialog::Edit1Change() {
    const QString text = ui->Edit1->text();
    if (const auto value = StrictInteger(ToCp932(text)))
        m_frameTiming = narrowToU16(*value);
    else
        ShowStatus(ErrorStatus("'" + text.toStdString() + "' は整数ではありません"));
}

} // namespace runivo
