// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit11_add_program_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"
#include "tests/support/recording_entry_operations.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

class ChooserTest : public QObject {
    Q_OBJECT

  private slots:
    void listsTheMissingActionsWithNoSelection();
    void doubleClickOpensTheChosenDialog();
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
} // namespace

void ChooserTest::listsTheMissingActionsWithNoSelection() {
    FakePlatform fake;
    Taddprogramdialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("プログラム追加"));
    EventRecord record;
    record.hasSpeedY = true;
    record.hasCharacter = true;
    d.beginEdit(record);
    QStringList items;
    for (int i = 0; i < list(&d)->count(); ++i)
        items << list(&d)->item(i)->text();
    QCOMPARE(items, (QStringList{"場所移動", "加速度変更", "アニメスピード変更", "サイズ変更",
                                 "フラグ変更", "終了"}));
    QVERIFY(list(&d)->selectedItems().isEmpty());
    QCOMPARE(list(&d)->item(0)->sizeHint().height(), 18);
}

void ChooserTest::doubleClickOpensTheChosenDialog() {
    FakePlatform fake;
    test::RecordingEntryOperations dialogs;
    Taddprogramdialog d;
    d.setFollowOnDialogs(&dialogs);
    EventRecord record;
    test::whenModalShown([](QWidget* w) {
        QListWidget* l = list(w);
        QListWidgetItem* end = l->item(l->count() - 1);
        const QRect rect = l->visualItemRect(end);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    });
    QVERIFY(d.ChooseAction(record, 100, 32, 32));
    QCOMPARE(dialogs.calls.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(dialogs.calls[0].operation), QStringLiteral("EditEndType"));
    QVERIFY(record.hasEnd);
    QVERIFY(!record.endErase); // the double writes false
}

void ChooserTest::doubleClickOffTheItemsEndsAsOk_data() {
    QTest::addColumn<bool>("hasEnd");
    QTest::newRow("below the last item") << false;
    QTest::newRow("in an empty list") << true;
}

void ChooserTest::doubleClickOffTheItemsEndsAsOk() {
    QFETCH(bool, hasEnd);
    FakePlatform fake;
    test::RecordingEntryOperations dialogs;
    Taddprogramdialog d;
    d.setFollowOnDialogs(&dialogs);
    EventRecord record;
    record.hasMove = record.hasSpeedX = record.hasAccelX = record.hasAnimeSpeed = true;
    record.hasCharacter = record.hasSize = record.hasFlag = true;
    record.hasEnd = hasEnd; // the list holds "終了" alone, or nothing
    const EventRecord before = record;
    bool closedByDoubleClick = false;
    bool offTheItems = false;
    test::whenModalShown([&](QWidget* w) {
        QListWidget* l = list(w);
        const QPoint below(l->viewport()->width() / 2, l->viewport()->height() - 4);
        offTheItems = !l->itemAt(below);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, below);
        closedByDoubleClick = !w->isVisible();
        if (!closedByDoubleClick)
            button(w, "CancelBtn")->click();
    });
    QVERIFY(d.ChooseAction(record, 100, 32, 32));
    QVERIFY(offTheItems);
    QVERIFY(closedByDoubleClick);
    QVERIFY(dialogs.calls.empty()); // no item was chosen, so no action dialog opens
    QVERIFY(record == before);
}

void ChooserTest::okWithoutChoiceAndCancel() {
    FakePlatform fake;
    test::RecordingEntryOperations dialogs;
    Taddprogramdialog d;
    d.setFollowOnDialogs(&dialogs);
    EventRecord record;
    const EventRecord before = record;
    test::whenModalShown([](QWidget* w) { button(w, "OKBtn")->click(); });
    QVERIFY(d.ChooseAction(record, 100, 32, 32));
    test::whenModalShown([](QWidget* w) {
        list(w)->setCurrentRow(0);
        button(w, "CancelBtn")->click();
    });
    QVERIFY(!d.ChooseAction(record, 100, 32, 32));
    QVERIFY(dialogs.calls.empty());
    QVERIFY(record == before);
}

void ChooserTest::showsItsHelp() {
    FakePlatform fake;
    Taddprogramdialog d;
    bool stillOpen = false;
    test::whenModalShown([&](QWidget* w) {
        button(w, "HelpBtn")->click();
        stillOpen = w->isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EventRecord record;
    QVERIFY(!d.ChooseAction(record, 100, 32, 32));
    QVERIFY(stillOpen);
    QCOMPARE(fake.helpContexts, std::vector<int>{21});
}

QTEST_MAIN(ChooserTest)
#include "unit11_add_program_dialog_test.moc"
