// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit6_frame_timing_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "numeric_field.h"
#include "platform/show_status.h"
#include "ui_unit6_frame_timing_dialog.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace runivo {

namespace {
// Edits one 16-bit frame timing in a modal dialog. beginEdit fills the field and a working value,
// each later change of the text either replaces that value or reports an error, and writeBack
// hands it to the caller only after OK.
constexpr int kHelpContext = 7;
}

Tframetimingdialog::Tframetimingdialog(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::Tframetimingdialog) {
    SetUpForm(*this, *m_ui, kHelpContext);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &Tframetimingdialog::Edit1Change);
}

Tframetimingdialog::~Tframetimingdialog() = default;

bool Tframetimingdialog::EditFrameTiming(std::uint16_t& frameTiming) {
    beginEdit(frameTiming);
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(frameTiming);
    return true;
}

void Tframetimingdialog::beginEdit(std::uint16_t frameTiming) {
    {
        // The number shown is valid by construction; no reading is needed.
        const QSignalBlocker quiet(m_ui->Edit1);
        m_ui->Edit1->setText(QString::number(frameTiming));
    }
    // The blocked signal keeps Edit1Change from running, so the working value has to be set here
    // as well.
    m_frameTiming = frameTiming;
}

// Rejected text stays visible in the field: after 120 and then 120x, OK still returns 120.
void Tframetimingdialog::Edit1Change() {
    const QString text = m_ui->Edit1->text();
    if (const auto value = StrictInteger(ToCp932(text)))
        m_frameTiming = NarrowToU16(*value);
    else
        ShowStatus(ErrorStatus(
            QCoreApplication::translate("FrameTimingDialog", "'%1' は整数ではありません")
                .arg(text)
                .toStdString()));
}

} // namespace runivo
