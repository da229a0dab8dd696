// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour prepareDialog gives a form: its size is fixed before its window appears,
// however it is shown, and runCentred centres it at that fixed size.
#include "dialogs/dialog_support.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <memory>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace runivo;

namespace {

// A form laid out like the editor's dialogs: a label whose text decides the width.
std::unique_ptr<QDialog> makeForm() {
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(
        new QLabel(QStringLiteral("キャラクタの初期位置を設定してください"), dialog.get()));
    auto* help = new QPushButton(QStringLiteral("ヘルプ"), dialog.get());
    layout->addWidget(help);
    PrepareDialog(*dialog, 4, help);
    return dialog;
}

bool fixedAt(const QWidget& w, QSize size) {
    return w.minimumSize() == size && w.maximumSize() == size && w.size() == size &&
           w.windowHandle() && w.windowHandle()->minimumSize() == size &&
           w.windowHandle()->maximumSize() == size;
}

} // namespace

class DialogSupportTest : public QObject {
    Q_OBJECT

  private slots:
    void showFixesTheLaidOutSize();
    void runCentredCentresTheFixedSize();
    void aFormThatDropsTheFixedBorderStaysResizable();
};

void DialogSupportTest::showFixesTheLaidOutSize() {
    auto d = makeForm();
    const QSize laidOut = d->sizeHint();
    d->show();
    QVERIFY(fixedAt(*d, laidOut));
    // Shown again, it keeps the same fixed size.
    d->hide();
    d->show();
    QVERIFY(fixedAt(*d, laidOut));
}

void DialogSupportTest::runCentredCentresTheFixedSize() {
    FakePlatform fake;
    auto d = makeForm();
    const QSize laidOut = d->sizeHint();
    bool fixed = false;
    QPoint centre;
    test::whenModalShown([&](QWidget* w) {
        fixed = fixedAt(*w, laidOut);
        centre = w->frameGeometry().center();
        static_cast<QDialog*>(w)->accept();
    });
    QCOMPARE(RunCentred(*d), int(QDialog::Accepted));
    QVERIFY(fixed);
    const QPoint screenCentre = d->screen()->availableGeometry().center();
    // Rounding of odd sizes and the frame may move it a pixel or two, no more.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

void DialogSupportTest::aFormThatDropsTheFixedBorderStaysResizable() {
    auto d = makeForm();
    d->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    d->show();
    d->resize(d->sizeHint() + QSize(100, 80));
    QCOMPARE(d->size(), d->sizeHint() + QSize(100, 80));
    QCOMPARE(d->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

QTEST_MAIN(DialogSupportTest)
#include "dialog_support_test.moc"
