// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit11_add_program_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

// Exercises the list dialog that offers the actions an event still lacks and returns the chosen
// one, or nothing. Each test builds its own dialog, and most run PickAction() modally while a
// callback set beforehand clicks in the open window. The return value says whether an item was
// chosen, and result() says whether the dialog ended as OK or Cancel; the two are checked
// separately because OK without a choice is allowed.
class ChooserTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheMissingActionsWithNoSelection();
    void doubleClickChoosesTheItem();
    void doubleClickOffTheItemsEndsAsOk_data();
    void doubleClickOffTheItemsEndsAsOk();
    void okWithoutChoiceAndCancel();
    void showsItsHelp();
};

namespace {
QListWidget* list(QWidget* w) {
    return w->findChild<QListWidget*>(QStringLiteral("ListBox1"));
}
QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The chooser's items for an event that lacks every action.
std::vector<ActionItem> everyAction() {
    return {{ActionKind::Move, "場所移動"},
            {ActionKind::Speed, "速度変更"},
            {ActionKind::Acceleration, "加速度変更"},
            {ActionKind::AnimeSpeed, "アニメスピード変更"},
            {ActionKind::Character, "キャラクタ変更"},
            {ActionKind::Size, "サイズ変更"},
            {ActionKind::Flag, "フラグ変更"},
            {ActionKind::End, "終了"}};
}
} // namespace

void ChooserTest::listsTheMissingActionsWithNoSelection() {
    FakePlatform fake;
    Taddprogramdialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("プログラム追加"));
    // The items are shown in the order given, and opening must not preselect one, or OK alone
    // would choose it.
    d.beginEdit({{ActionKind::Move, "場所移動"},
                 {ActionKind::Size, "サイズ変更"},
                 {ActionKind::End, "終了"}});
    QStringList items;
    for (int i = 0; i < list(&d)->count(); ++i)
        items << list(&d)->item(i)->text();
    QCOMPARE(items, (QStringList{"場所移動", "サイズ変更", "終了"}));
    QVERIFY(list(&d)->selectedItems().isEmpty());
    QCOMPARE(list(&d)->item(0)->sizeHint().height(), 18);
    QVERIFY(!d.chosenAction());
}

void ChooserTest::doubleClickChoosesTheItem() {
    FakePlatform fake;
    Taddprogramdialog d;
    test::whenModalShown([](QWidget* w) {
        QListWidget* l = list(w);
        QListWidgetItem* end = l->item(l->count() - 1);
        // visualItemRect() is in viewport coordinates, so the clicks go to the viewport and not to
        // the list widget itself.
        const QRect rect = l->visualItemRect(end);
        // A single click comes first, as with a real mouse, where the first click of a pair
        // selects the item.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QVERIFY(d.PickAction(everyAction()) == ActionKind::End);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void ChooserTest::doubleClickOffTheItemsEndsAsOk_data() {
    QTest::addColumn<int>("listed");
    QTest::newRow("below the last item") << 1; // "終了" alone
    QTest::newRow("in an empty list") << 0;
}

// A double click on the empty part of the list closes the dialog as OK but chooses nothing.
void ChooserTest::doubleClickOffTheItemsEndsAsOk() {
    QFETCH(int, listed);
    FakePlatform fake;
    Taddprogramdialog d;
    std::vector<ActionItem> items;
    if (listed)
        items.push_back({ActionKind::End, "終了"});
    bool closedByDoubleClick = false;
    bool offTheItems = false;
    test::whenModalShown([&](QWidget* w) {
        QListWidget* l = list(w);
        // Four pixels above the viewport's lower edge lies well below a single row, which is 18
        // high.
        const QPoint below(l->viewport()->width() / 2, l->viewport()->height() - 4);
        // Recorded to prove the premise: if an item did lie under the point, the test would say
        // nothing about empty space.
        offTheItems = !l->itemAt(below);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, below);
        closedByDoubleClick = !w->isVisible();
        // Without this way out, a dialog that ignored the double click would keep PickAction()
        // waiting and the test would hang instead of failing.
        if (!closedByDoubleClick)
            button(w, "CancelBtn")->click();
    });
    // The checks stand out here because a failing QVERIFY inside the callback would only return
    // from the callback.
    QVERIFY(!d.PickAction(items)); // no item was chosen
    QVERIFY(offTheItems);
    QVERIFY(closedByDoubleClick);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Both endings return no action, so only result() tells them apart.
void ChooserTest::okWithoutChoiceAndCancel() {
    FakePlatform fake;
    Taddprogramdialog d;
    test::whenModalShown([](QWidget* w) { button(w, "OKBtn")->click(); });
    QVERIFY(!d.PickAction(everyAction()));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    test::whenModalShown([](QWidget* w) {
        // A row is made current first, to show that Cancel drops a choice that was already there.
        list(w)->setCurrentRow(0);
        button(w, "CancelBtn")->click();
    });
    QVERIFY(!d.PickAction(everyAction()));
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void ChooserTest::showsItsHelp() {
    FakePlatform fake;
    Taddprogramdialog d;
    bool stillOpen = false;
    test::whenModalShown([&](QWidget* w) {
        button(w, "HelpBtn")->click();
        // Read before Escape is sent, since Help must leave the dialog open and Escape then closes
        // it.
        stillOpen = w->isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(!d.PickAction(everyAction()));
    QVERIFY(stillOpen);
    QCOMPARE(fake.helpContexts, std::vector<int>{21});
}

QTEST_MAIN(ChooserTest)
#include "unit11_add_program_dialog_test.moc"
