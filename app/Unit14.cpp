#include "Unit14.h"

#include "dialogs/dialog_support.h"
#include "generator/author_credit.h"
#include "ui_Unit14.h"

#include <QPixmap>

namespace runivo {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    // Only OK, and no help topic: the about box has no Cancel and no Help.
    setUpButtons(*this, {ui->OKButton, nullptr, nullptr}, 0);
    // An icon missing from the resources leaves the picture empty.
    ui->Image1->setPixmap(QPixmap(QStringLiteral(":/runivo/runivo.png")));
    // The credit reads "author <contact>": the author on the first line, the contact below.
    const QString credit = QString::fromUtf8(AuthorCredit);
    const qsizetype contact = credit.indexOf(QLatin1Char('<'));
    if (contact > 0) {
        ui->Copyright->setText(credit.left(contact).trimmed());
        ui->Comments->setText(credit.mid(contact).trimmed());
    } else {
        ui->Copyright->setText(credit);
    }
}

TAboutBox::~TAboutBox() = default;

} // namespace runivo
