// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit14_about_box.h"

#include "dialogs/dialog_support.h"
#include "generator/author_credit.h"
#include "ui_unit14_about_box.h"

#include <QPixmap>

namespace runivo {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TAboutBox>()) {
    m_ui->setupUi(this);
    // Only OK, and no help topic: the about box has no Cancel and no Help.
    SetUpButtons(*this, {m_ui->OKButton, nullptr, nullptr}, 0);
    // An icon missing from the resources leaves the picture empty.
    m_ui->Image1->setPixmap(QPixmap(QStringLiteral(":/runivo/runivo.png")));
    m_ui->Copyright->setText(QString::fromUtf8(AuthorCredit));
}

TAboutBox::~TAboutBox() = default;

} // namespace runivo
