// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"
#include "dialogs/unit5_event_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace runivo;

namespace {

// Checks the event condition dialog: four rows of variable, value and comparison, two buttons for
// the combinator and a run count. Tests load a record with beginEdit(), act on the widgets and
// compare the dialog's working copy; writeBack() or the modal EditCondition() then shows what
// reaches the record. A row can be edited when the row before it is in use, a rule
// checkInvariants() compares across widgets and copy. Modal tests register their script before the
// call, which returns after the dialog closes.
constexpr std::uint8_t kNone = ConditionVariable::None;

// Fills the first count rows, 0 to 4, and leaves the others as BlankRecord() made them. Row values
// differ so that mixed-up rows show: a count of 2 gives variable 0 with "100" and variable 1 with
// "200". Variable 0 counts as in use; kNone marks a free row.
EventRecord withRowsInUse(int count) {
    EventRecord r = BlankRecord();
    for (int k = 0; k < count; ++k) {
        r.conditions[static_cast<std::size_t>(k)].variable = static_cast<std::uint8_t>(k);
        r.conditions[static_cast<std::size_t>(k)].value = std::to_string(100 * (k + 1));
        r.conditions[static_cast<std::size_t>(k)].comparison = static_cast<std::uint8_t>(k % 4);
    }
    return r;
}

using test::child;

// Rows count from 0, while the drop-down lists are numbered in pairs from 1: row 0 has ComboBox1
// and ComboBox2, row 3 has ComboBox7 and ComboBox8. The temporary name lives until the lookup has
// finished.
QComboBox* variableList(QWidget& d, int row) {
    return child<QComboBox>(d,
                            QByteArray("ComboBox" + QByteArray::number(2 * row + 1)).constData());
}
// Rows 0 to 3 map to Edit1 to Edit4; Edit5 is the run count.
QLineEdit* valueField(QWidget& d, int row) {
    return child<QLineEdit>(d, QByteArray("Edit" + QByteArray::number(row + 1)).constData());
}
QComboBox* comparisonList(QWidget& d, int row) {
    return child<QComboBox>(d,
                            QByteArray("ComboBox" + QByteArray::number(2 * row + 2)).constData());
}

// What the user does when picking an item from a drop-down list.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    // Qt sends activated() for a user's choice but not for setCurrentIndex(), so it is sent by
    // hand.
    emit list->activated(index);
}

bool rowEnabled(QWidget& d, int row) {
    const bool v = variableList(d, row)->isEnabled();
    // The three widgets of a row must be switched together. The QtTest macros return without a
    // value on failure and cannot be used in a function returning bool, hence qFatal, which ends
    // the run.
    if (valueField(d, row)->isEnabled() != v || comparisonList(d, row)->isEnabled() != v)
        qFatal("row %d is partly enabled", row + 1);
    return v;
}

// The rules that hold after every step on a record built by the editor.
void checkInvariants(Teventdialog& d) {
    // A failing check returns from this helper alone; the calling test is marked as failed but
    // runs on.
    const auto& c = d.working().conditions;
    for (int k = 1; k < 4; ++k) {
        if (!c[static_cast<std::size_t>(k - 1)].inUse())
            QVERIFY2(!c[static_cast<std::size_t>(k)].inUse(), "a row in use after one out of use");
        // Row k opens when row k - 1 is in use, whether or not row k has a variable yet. So there
        // is at most one open row without a variable.
        QCOMPARE(rowEnabled(d, k), c[static_cast<std::size_t>(k - 1)].inUse());
        QCOMPARE(variableList(d, k)->currentIndex(), int(c[static_cast<std::size_t>(k)].variable));
    }
    QVERIFY(rowEnabled(d, 0));
    // The combinator joins conditions, so its buttons need a second row in use; by the rule above,
    // the first is then in use too.
    QCOMPARE(child<QRadioButton>(d, "RadioButton1")->isEnabled(), c[1].inUse());
    QCOMPARE(child<QRadioButton>(d, "RadioButton2")->isEnabled(), c[1].inUse());
    QCOMPARE(child<QLineEdit>(d, "Edit5")->isEnabled(),
             child<QRadioButton>(d, "RadioButton3")->isChecked());
}

} // namespace

// A test function makes its own FakePlatform before its dialog, so nothing carries over between
// tests. Where a test calls beginEdit() twice on one dialog, the state left by the first opening
// is part of what it checks.
class ConditionDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void newEventOpensWithLaterRowsOff();
    void openingLeavesWorkingCopyAsRecord();
    void cascade_data();
    void cascade();
    void valueTextIsCutButFieldKeepsIt();
    void runCount_data();
    void runCount();
    void labelClickSelectsCountAndFocusesField();
    void okWritesConditionsOnly();
    void cancelAndNoneRowOneWriteNothing();
    void okRefusesValuesOutsideArithmetic();
    void helpShowsTopicAndStaysOpen();
    void rowsAreNamedAndTabbedInReadingOrder();
};

void ConditionDialogTest::newEventOpensWithLaterRowsOff() {
    FakePlatform fake;
    Teventdialog d;
    const EventRecord record = BlankRecord();
    d.beginEdit(record);
    // Loading the widgets must not change the copy, so it still equals the condition part of the
    // record.
    QVERIFY(d.working() == ConditionFields::of(record));
    for (int k = 1; k < 4; ++k)
        QVERIFY(!rowEnabled(d, k));
    QVERIFY(child<QRadioButton>(d, "RadioButton1")->isChecked());
    QVERIFY(child<QRadioButton>(d, "RadioButton3")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "Edit5")->text(), QStringLiteral("1"));
    QCOMPARE(variableList(d, 0)->currentText(), QStringLiteral("(なし)"));
    checkInvariants(d);
}

void ConditionDialogTest::openingLeavesWorkingCopyAsRecord() {
    FakePlatform fake;
    Teventdialog d;
    EventRecord first = withRowsInUse(4);
    // Puts "7" into Edit5. The second opening has a count of 0 and must leave that text standing.
    first.runCount = 7;
    d.beginEdit(first);

    // Every control changes on this opening; none of those changes may reach the copy.
    EventRecord second = withRowsInUse(2);
    second.combinator = "||";
    second.runCount = 0;
    second.conditions[0].value = "x+1";
    second.conditions[1].comparison = 9; // a code outside the list shows no item
    d.beginEdit(second);
    // The copy must keep codes and texts the widgets cannot show: the comparison stays 9 although
    // its list has no current item.
    QVERIFY(d.working() == ConditionFields::of(second));
    QCOMPARE(comparisonList(d, 1)->currentIndex(), -1);
    QCOMPARE(valueField(d, 0)->text(), QStringLiteral("x+1"));
    QVERIFY(child<QRadioButton>(d, "RadioButton2")->isChecked());
    QVERIFY(child<QRadioButton>(d, "RadioButton4")->isChecked());
    // A zero count leaves the field as the previous call left it, disabled.
    QCOMPARE(child<QLineEdit>(d, "Edit5")->text(), QStringLiteral("7"));
    QVERIFY(!child<QLineEdit>(d, "Edit5")->isEnabled());
    // Row 2 is in use, so row 3 is open for input; row 3 itself is free, so row 4 stays closed.
    QVERIFY(rowEnabled(d, 2));
    QVERIFY(!rowEnabled(d, 3));
}

void ConditionDialogTest::cascade_data() {
    QTest::addColumn<int>("rowsInUse");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("variable");
    // The 7s in these lists are kNone, the code of a row without a variable.
    QTest::addColumn<QList<int>>("variablesAfter");
    QTest::addColumn<QList<bool>>("enabledAfter");

    // Clearing a row takes the variable from all rows after it too; without that, a row in use
    // could follow a free one.
    QTest::newRow("none in row 1 clears rows 2-4")
        << 3 << 0 << int(kNone) << QList<int>{7, 7, 7, 7} << QList<bool>{true, false, false, false};
    QTest::newRow("none in row 2 clears rows 3-4")
        << 4 << 1 << int(kNone) << QList<int>{0, 7, 7, 7} << QList<bool>{true, true, false, false};
    // The next row is opened but gets no variable of its own, so row 3 stays closed.
    QTest::newRow("variable in row 1 opens row 2 only")
        << 0 << 0 << 4 << QList<int>{4, 7, 7, 7} << QList<bool>{true, true, false, false};
    QTest::newRow("variable in row 2 opens row 3")
        << 1 << 1 << 5 << QList<int>{0, 5, 7, 7} << QList<bool>{true, true, true, false};
    // There is no row after this one, so neither the other variables nor any enabled state
    // changes.
    QTest::newRow("row 4 changes only itself")
        << 4 << 3 << int(kNone) << QList<int>{0, 1, 2, 7} << QList<bool>{true, true, true, true};
}

void ConditionDialogTest::cascade() {
    QFETCH(int, rowsInUse);
    QFETCH(int, row);
    QFETCH(int, variable);
    QFETCH(QList<int>, variablesAfter);
    QFETCH(QList<bool>, enabledAfter);

    FakePlatform fake;
    Teventdialog d;
    const EventRecord record = withRowsInUse(rowsInUse);
    d.beginEdit(record);
    checkInvariants(d);
    // The invariants are checked on both sides of this step, so a failure shows whether loading or
    // choosing broke them.
    choose(variableList(d, row), variable);
    checkInvariants(d);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(int(d.working().conditions[static_cast<std::size_t>(k)].variable),
                 variablesAfter[k]);
        QCOMPARE(rowEnabled(d, k), enabledAfter[k]);
        // Values and comparisons of the rows cleared stay in the fields and the copy.
        QCOMPARE(d.working().conditions[static_cast<std::size_t>(k)].value,
                 record.conditions[static_cast<std::size_t>(k)].value);
        // The record holds code page 932 bytes while the field shows Unicode text, hence the
        // conversion.
        QCOMPARE(valueField(d, k)->text(),
                 FromCp932(record.conditions[static_cast<std::size_t>(k)].value.view()));
        QCOMPARE(d.working().conditions[static_cast<std::size_t>(k)].comparison,
                 record.conditions[static_cast<std::size_t>(k)].comparison);
    }
    EventRecord target = record;
    // writeBack() refuses when row 1 has no variable, even though its first argument is true, and
    // the target must then be unchanged.
    const bool written = d.writeBack(true, target);
    QCOMPARE(written, variablesAfter[0] != int(kNone));
    QVERIFY(written || target == record);
}

void ConditionDialogTest::valueTextIsCutButFieldKeepsIt() {
    FakePlatform fake;
    Teventdialog d;
    d.beginEdit(withRowsInUse(1));
    // The field already holds "100" from the record. Eleven typed digits make 14 characters, of
    // which the copy keeps the first ten bytes, "1001234567".
    QTest::keyClicks(valueField(d, 0), QStringLiteral("12345678901"), Qt::NoModifier);
    QCOMPARE(valueField(d, 0)->text(), QStringLiteral("10012345678901"));
    QCOMPARE(d.working().conditions[0].value, std::string_view("1001234567"));

    // A double-byte character that would straddle the tenth byte is left out whole.
    valueField(d, 1)->setText(QStringLiteral("あいうえおか"));
    QCOMPARE(d.working().conditions[1].value,
             std::string_view(ToCp932(QStringLiteral("あいうえお"))));
    // 1 + 5 * 2 = 11 bytes. The last character would take bytes 10 and 11, so 1 + 4 * 2 = 9 bytes
    // are stored and the tenth stays unused.
    valueField(d, 1)->setText(QStringLiteral("1あいうえお"));
    QCOMPARE(d.working().conditions[1].value,
             std::string_view(ToCp932(QStringLiteral("1あいうえ"))));
}

void ConditionDialogTest::runCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("0 means any number of times") << "0" << 0;
    // The count is kept in one byte: 300 - 256 = 44, and -1 + 256 = 255 in the next row.
    QTest::newRow("300 wraps") << "300" << 44;
    QTest::newRow("-1 wraps") << "-1" << 255;
    // Text that is not a number counts as 0, the same as an empty field, and so means no limit.
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void ConditionDialogTest::runCount() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    FakePlatform fake;
    Teventdialog d;
    // Row 1 has to be in use, or writeBack() below would refuse and the count would not reach the
    // record.
    EventRecord record = withRowsInUse(1);
    d.beginEdit(record);
    child<QLineEdit>(d, "Edit5")->setText(text);
    QCOMPARE(int(d.working().runCount), stored);
    QVERIFY(d.writeBack(true, record));
    QCOMPARE(int(record.runCount), stored);
}

void ConditionDialogTest::labelClickSelectsCountAndFocusesField() {
    FakePlatform fake;
    Teventdialog d;
    EventRecord counted = withRowsInUse(1);
    counted.runCount = 12;
    // The first opening leaves "12" in Edit5; the second, with count 0, keeps that text but
    // switches the field off. This is the state the label click starts from.
    d.beginEdit(counted);
    EventRecord unlimited = withRowsInUse(1);
    unlimited.runCount = 0;
    d.beginEdit(unlimited);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    checkInvariants(d);
    QCOMPARE(int(d.working().runCount), 0);

    QTest::mouseClick(child<QLabel>(d, "Label2"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(d, "RadioButton3")->isChecked());
    // Selecting RadioButton3 takes the count from the text still in Edit5, so 0 becomes 12 without
    // typing.
    QCOMPARE(int(d.working().runCount), 12);
    checkInvariants(d);
    // Focus depends on the window becoming active, which may take a few rounds of the event loop,
    // so this check is repeated until it holds or times out.
    QTRY_VERIFY(child<QLineEdit>(d, "Edit5")->hasFocus());

    // RadioButton4 again: the count is 0 and the field is off.
    QRadioButton* unlimitedButton = child<QRadioButton>(d, "RadioButton4");
    // A radio button reacts on its indicator and text, not on its whole area. The default click at
    // the centre could miss them, so this one aims near the left edge.
    QTest::mouseClick(unlimitedButton, Qt::LeftButton, {},
                      QPoint(6, unlimitedButton->height() / 2));
    QCOMPARE(int(d.working().runCount), 0);
    checkInvariants(d);
    d.reject();
}

void ConditionDialogTest::okWritesConditionsOnly() {
    FakePlatform fake;
    Teventdialog d;
    EventRecord record = BlankRecord();
    // A combinator other than the one preselected for a new event, plus a speed, which this dialog
    // does not edit. All of them must come through OK unchanged.
    record.combinator = "||";
    record.hasSpeedX = true;
    record.speedX = -4;
    test::whenModalShown([](QWidget* w) {
        auto& dialog = *w;
        // Row 1 needs a variable before OK, since a record whose first row is free is not written.
        choose(variableList(dialog, 0), ConditionVariable::CharacterX);
        valueField(dialog, 0)->setText(QStringLiteral("300"));
        choose(comparisonList(dialog, 0), Comparison::AtMost);
        QTest::mouseClick(child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    QVERIFY(d.EditCondition(record));
    QCOMPARE(int(record.conditions[0].variable), int(ConditionVariable::CharacterX));
    QCOMPARE(record.conditions[0].value, std::string_view("300"));
    QCOMPARE(int(record.conditions[0].comparison), int(Comparison::AtMost));
    QCOMPARE(record.combinator, std::string_view("||")); // untouched buttons keep "||"
    QCOMPARE(int(record.runCount), 1);
    QVERIFY(record.hasSpeedX);
    QCOMPARE(record.speedX, std::int16_t(-4));
}

void ConditionDialogTest::cancelAndNoneRowOneWriteNothing() {
    FakePlatform fake;
    Teventdialog d;

    EventRecord record = withRowsInUse(2);
    const EventRecord before = record;
    test::whenModalShown([](QWidget* w) {
        valueField(*w, 0)->setText(QStringLiteral("9"));
        // This button is enabled because the record has two rows in use. The script thus changes
        // both a value and the combinator before cancelling.
        child<QRadioButton>(*w, "RadioButton2")->click();
        QTest::mouseClick(child<QPushButton>(*w, "CancelBtn"), Qt::LeftButton);
    });
    QVERIFY(!d.EditCondition(record));
    QVERIFY(record == before);

    test::whenModalShown([](QWidget* w) {
        choose(variableList(*w, 0), kNone);
        QTest::keyClick(w, Qt::Key_Return); // Enter presses OK
    });
    // OK with row 1 free closes the dialog but reports false, as a cancel does, and shows no
    // message.
    QVERIFY(!d.EditCondition(record));
    QVERIFY(record == before);
    QVERIFY(fake.shown.empty());

    test::whenModalShown([](QWidget* w) {
        valueField(*w, 0)->setText(QStringLiteral("5"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(!d.EditCondition(record));
    QVERIFY(record == before);
}

// OK on a value in use that no program may carry says so, naming its row, and keeps the
// dialog open on it; values of rows not in use are not looked at, nor anything when row 1
// is not in use (OK then writes nothing, as ever).
void ConditionDialogTest::okRefusesValuesOutsideArithmetic() {
    FakePlatform fake;
    Teventdialog d;
    EventRecord record = withRowsInUse(2);
    // This text is no arithmetic, but row 3 is free, so OK must accept the record in spite of it.
    record.conditions[2].value = "not used";
    bool stayedOpen = false;
    QString focus;
    QStringList said;
    test::whenModalShown([&](QWidget* w) {
        valueField(*w, 1)->setText(QStringLiteral("w.h"));
        QTest::mouseClick(child<QPushButton>(*w, "OKBtn"), Qt::LeftButton);
        // State and messages are read while the dialog is still open: after the second OK they
        // would no longer show what the refusal did.
        stayedOpen = w->isVisible();
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        said = fake.plains();
        valueField(*w, 1)->setText(QStringLiteral("w/2"));
        QTest::mouseClick(child<QPushButton>(*w, "OKBtn"), Qt::LeftButton);
    });
    QVERIFY(d.EditCondition(record));
    QVERIFY(stayedOpen);
    // Edit2 is the value field of row 2, the row named in the message.
    QCOMPARE(focus, QStringLiteral("Edit2"));
    QCOMPARE(said, QStringList{QStringLiteral("実行条件2の値「w.h」") +
                               QString::fromUtf8(test::kNotAnExpression) + "。"});
    QCOMPARE(record.conditions[1].value, std::string_view("w/2"));
    // Still one message, so the second OK, with "w/2", went through without a word.
    QCOMPARE(fake.plains().size(), 1);

    EventRecord none = withRowsInUse(1);
    // A value that would be refused if its row were in use. The script frees row 1, so OK closes
    // the dialog without looking at the value and writes nothing.
    none.conditions[0].value = "eval(name)";
    const EventRecord before = none;
    test::whenModalShown([](QWidget* w) {
        choose(variableList(*w, 0), kNone);
        QTest::mouseClick(child<QPushButton>(*w, "OKBtn"), Qt::LeftButton);
    });
    QVERIFY(!d.EditCondition(none));
    QVERIFY(none == before);
    QCOMPARE(fake.plains().size(), 1);
}

void ConditionDialogTest::helpShowsTopicAndStaysOpen() {
    FakePlatform fake;
    Teventdialog d;
    EventRecord record = withRowsInUse(1);
    bool openAfterHelp = false;
    test::whenModalShown([&](QWidget* w) {
        QTest::mouseClick(child<QPushButton>(*w, "HelpBtn"), Qt::LeftButton);
        // Read before OK is pressed, because that press closes the dialog.
        openAfterHelp = w->isVisible();
        QTest::mouseClick(child<QPushButton>(*w, "OKBtn"), Qt::LeftButton);
    });
    QVERIFY(d.EditCondition(record));
    QVERIFY(openAfterHelp);
    QCOMPARE(fake.helpContexts, std::vector<int>{9});
    QCOMPARE(d.windowTitle(), QStringLiteral("イベント条件"));
}

void ConditionDialogTest::rowsAreNamedAndTabbedInReadingOrder() {
    FakePlatform fake;
    Teventdialog d;
    // With four rows in use every row is enabled and the names and order of all its widgets can be
    // checked.
    d.beginEdit(withRowsInUse(4));
    QStringList expected;
    for (int k = 0; k < 4; ++k) {
        // Names given to assistive tools count rows from 1, so row 0 is announced as 条件1.
        const QString row = QStringLiteral("条件%1 ").arg(k + 1);
        QCOMPARE(variableList(d, k)->accessibleName(), row + QStringLiteral("変数"));
        QCOMPARE(valueField(d, k)->accessibleName(), row + QStringLiteral("値"));
        QCOMPARE(comparisonList(d, k)->accessibleName(), row + QStringLiteral("比較"));
        expected << variableList(d, k)->objectName() << valueField(d, k)->objectName()
                 << comparisonList(d, k)->objectName();
    }
    expected << "RadioButton1"
             << "RadioButton2"
             << "RadioButton3"
             << "Edit5"
             << "RadioButton4"
             << "OKBtn"
             << "CancelBtn"
             << "HelpBtn";
    QStringList chain;
    // Follows Qt's focus chain instead of sending Tab keys: Tab would skip disabled widgets and
    // treat radio buttons as groups. The chain is a ring, so the walk stops once it has as many
    // entries as expected, and widgets that do not take Tab focus, such as labels, are passed
    // over.
    for (QWidget* w = variableList(d, 0); chain.size() < expected.size(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    QCOMPARE(chain, expected);
    // The buddy ties the label to the run count field, the same field a click on the label
    // focuses.
    QCOMPARE(child<QLabel>(d, "Label2")->buddy(), child<QLineEdit>(d, "Edit5"));
    QVERIFY(child<QPushButton>(d, "OKBtn")->isDefault());
}

QTEST_MAIN(ConditionDialogTest)
#include "unit5_event_dialog_test.moc"
