// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit13_flag_set_dialog.h"
#include "model/anime_script.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace runivo;

namespace {
// Checks how the flag dialog ties three radio buttons to an operation and a value. Button n stands
// for mode n - 1, and the value field is enabled only with RadioButton3, the set mode. One test
// loads modes with beginEdit() and reads them back with writeBack(); the other goes through the
// modal EditFlag() three times in a row, each opening starting from what the one before left in op
// and value.
QRadioButton* radio(QWidget& d, int n) {
    return d.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
}
QLineEdit* field(QWidget& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
}
} // namespace

class FlagDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void openingSelectsByMode_data();
    void openingSelectsByMode();
    void radioRulesAndRoundTrip();
};

void FlagDialogTest::openingSelectsByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("fieldEnabled");
    QTest::newRow("increment") << 0 << 1 << false;
    QTest::newRow("decrement") << 1 << 2 << false;
    QTest::newRow("set") << 2 << 3 << true;
    // Mode 9 has no button, so RadioButton3 stays selected and writing back gives mode 2, not 9.
    QTest::newRow("unknown keeps the last selection") << 9 << 3 << true;
}

void FlagDialogTest::openingSelectsByMode() {
    QFETCH(int, mode);
    QFETCH(int, selected);
    QFETCH(bool, fieldEnabled);
    FakePlatform fake;
    Tflagsetdialog d;
    // This first opening selects RadioButton3, giving the row with the unknown mode a known
    // selection to keep.
    d.beginEdit(FlagOperation::Set, 1);
    d.beginEdit(static_cast<std::uint8_t>(mode), 5);
    QVERIFY(radio(d, selected)->isChecked());
    QCOMPARE(field(d)->isEnabled(), fieldEnabled);
    // The value is shown even when the field is disabled.
    QCOMPARE(field(d)->text(), QStringLiteral("5"));
    std::uint8_t op = 0;
    std::int16_t value = 0;
    d.writeBack(op, value);
    QCOMPARE(int(op), selected - 1); // the mode is always that of the selected button
    QCOMPARE(value, std::int16_t(5));
}

void FlagDialogTest::radioRulesAndRoundTrip() {
    FakePlatform fake;
    Tflagsetdialog d;

    // Mode 2 with value 5, then RadioButton1 and OK: mode 0, the value stays 5.
    std::uint8_t op = FlagOperation::Set;
    std::int16_t value = 5;
    test::whenModalShown([](QWidget* w) {
        radio(*w, 1)->click();
        // OK writes the value although its field is disabled in this mode, so 5 survives the
        // change of operation.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditFlag(op, value));
    QCOMPARE(int(op), int(FlagOperation::Increment));
    QCOMPARE(value, std::int16_t(5));

    // Choosing RadioButton3 reads the field; typing then updates the value, wrapping at 16 bits.
    bool enabledAfterChoice = false;
    test::whenModalShown([&](QWidget* w) {
        radio(*w, 3)->click();
        enabledAfterChoice = field(*w)->isEnabled();
        // 40000 does not fit a signed 16-bit value and becomes 40000 - 65536 = -25536.
        field(*w)->setText(QStringLiteral("40000"));
        // Leaving RadioButton3 disables the field but keeps the value typed into it.
        radio(*w, 2)->click();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditFlag(op, value));
    QVERIFY(enabledAfterChoice);
    QCOMPARE(int(op), int(FlagOperation::Decrement));
    QCOMPARE(value, std::int16_t(-25536));
    QVERIFY(!field(d)->isEnabled());

    // Both the button and the text are changed before Cancel, so either one leaking to the caller
    // would show in the checks below.
    test::whenModalShown([](QWidget* w) {
        radio(*w, 3)->click();
        field(*w)->setText(QStringLiteral("7"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    QVERIFY(!d.EditFlag(op, value));
    QCOMPARE(int(op), int(FlagOperation::Decrement));
    QCOMPARE(value, std::int16_t(-25536));
}

QTEST_MAIN(FlagDialogTest)
#include "unit13_flag_set_dialog_test.moc"
