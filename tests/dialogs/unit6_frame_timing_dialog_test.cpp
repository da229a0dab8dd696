// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit6_frame_timing_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

// Checks how the frame timing dialog turns its text field into a 16-bit number. The first test
// never opens the dialog modally: it fills the field with beginEdit, edits it, and reads the
// result with writeBack. The second goes through EditFrameTiming, which returns only once the
// dialog is closed, so the code that presses the buttons is handed to whenModalShown beforehand.
class FrameTimingDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void invalidKeystrokesAreReportedAndKeepLastValue();
    void okStoresAndCancelDoesNot();
};

void FrameTimingDialogTest::invalidKeystrokesAreReportedAndKeepLastValue() {
    // Declared before the dialog so that it is destroyed after it.
    FakePlatform fake;
    Tframetimingdialog d;
    d.beginEdit(100);
    auto* field = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QCOMPARE(field->text(), QStringLiteral("100"));
    QVERIFY(fake.shown.empty());

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace); // the field is empty
    QTest::keyClicks(field, QStringLiteral("250x"));
    QTest::keyClick(field, Qt::Key_Space);
    QCOMPARE(field->text(), QStringLiteral("250x "));
    // One message for each change that leaves invalid text: the emptied field, the x and the
    // trailing space. The intermediate 2, 25 and 250 parse, so they add none.
    QCOMPARE(fake.errors(), QStringList({QStringLiteral("'' は整数ではありません。"),
                                         QStringLiteral("'250x' は整数ではありません。"),
                                         QStringLiteral("'250x ' は整数ではありません。")}));
    std::uint16_t timing = 1;
    d.writeBack(timing);
    QCOMPARE(timing, std::uint16_t(250));

    // Valid forms, including ones that wrap at 16 bits.
    for (const auto& [text, value] : std::initializer_list<std::pair<const char*, int>>{
             {"$1F", 31}, {"65536", 0}, {"-1", 65535}, {"  7", 7}}) {
        field->setText(QString::fromLatin1(text));
        d.writeBack(timing);
        QCOMPARE(int(timing), value);
    }
    // Still the three messages from the typing above: the wrapped values count as valid input.
    QCOMPARE(fake.errors().size(), 3);
}

void FrameTimingDialogTest::okStoresAndCancelDoesNot() {
    FakePlatform fake;
    Tframetimingdialog d;
    std::uint16_t timing = 100;
    test::whenModalShown([](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("40"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    QVERIFY(!d.EditFrameTiming(timing));
    QCOMPARE(timing, std::uint16_t(100));

    test::whenModalShown([](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        field->setText(QStringLiteral("250"));
        // The last valid value was 250, so OK stores that although the field shows 250a.
        field->setText(QStringLiteral("250a"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditFrameTiming(timing));
    QCOMPARE(timing, std::uint16_t(250));
}

QTEST_MAIN(FrameTimingDialogTest)
#include "unit6_frame_timing_dialog_test.moc"
