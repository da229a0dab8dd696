// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit9_end_type_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace runivo;

// Checks that the end type dialog maps its two radio buttons to a bool, the first to true and the
// second to false, and writes it back only when accepted. One dialog object is opened three times
// with the same variable, so each opening starts from the value the previous one left.
class EndTypeDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip();
};

void EndTypeDialogTest::roundTrip() {
    FakePlatform fake;
    Tendtypedialog d;
    QCOMPARE(d.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->title(),
             QStringLiteral("終了"));

    // Opening on false selects the second item; OK without a click keeps false.
    bool erase = false;
    // Recorded in the callback and checked after the dialog closes, because a failing QVERIFY
    // inside the lambda would return from the lambda only.
    bool secondSelected = false;
    test::whenModalShown([&](QWidget* w) {
        secondSelected = w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditEndType(erase));
    QVERIFY(secondSelected);
    QVERIFY(!erase);

    // A click on the first item stores true; Cancel after a click stores nothing.
    test::whenModalShown([](QWidget* w) {
        w->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->click();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditEndType(erase));
    QVERIFY(erase);
    test::whenModalShown([](QWidget* w) {
        // The opposite of the stored true, so a value written despite Escape would be noticed.
        w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(!d.EditEndType(erase));
    QVERIFY(erase);
}

QTEST_MAIN(EndTypeDialogTest)
#include "unit9_end_type_dialog_test.moc"
