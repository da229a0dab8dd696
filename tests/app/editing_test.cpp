// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands on the real main window and dialogs: one request from a new script
// to the program on the clipboard, and the commands' effect on the listing and the
// modified flag.
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "codec/cp932_codec.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/document_changes.h"
#include "tests/support/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

namespace {

QStringList listingOf(Tmain& w) {
    QStringList lines;
    for (int i = 0; i < w.ListBox1()->count(); ++i)
        lines << w.ListBox1()->item(i)->text();
    return lines;
}

using test::child;

void clickOk(QWidget* dialog) {
    child<QPushButton>(dialog, "OKBtn")->click();
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        forms = std::make_unique<Forms>();
        w = &forms->main();
        w->New1Click();
    }
    void cleanup() {
        forms.reset();
        fake.reset();
    }

    void oneRequestFromEndToEnd();
    void tenEventsMakeButton1DoNothing();
    void cancelledConditionsDropTheNewEvent();
    void linesThatOpenNothingLeaveTheScriptUnmodified();
    void deletingAHeaderRenumbersTheLaterEvents();
    void focusBackInTheListSelectsNoLine();
    void previewFromTheScriptMenu();

  private:
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Forms> forms;
    Tmain* w = nullptr;
};

void EditingTest::oneRequestFromEndToEnd() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The character line: add a.gif in the image set dialog.
    QCOMPARE(w->ListBox1()->item(1)->text(), QStringLiteral("    キャラクタ         : 未定"));
    w->ListBox1()->setCurrentRow(1);
    fake->openFiles.push_back(dir.filePath("A.GIF"));
    test::whenModalShown([](QWidget* d) {
        child<QPushButton>(d, "Button1")->click();
        clickOk(d);
    });
    w->ListBox1DblClick();
    QCOMPARE(w->ListBox1()->item(1)->text(), QStringLiteral("    キャラクタ         : a.gif"));

    // イベント作成: x >= 300, then 速度変更 with only x on, dragged to -4.
    bool sawChooserItems = false;
    test::whenModalShown([&](QWidget* conditions) {
        QComboBox* variable = child<QComboBox>(conditions, "ComboBox1");
        variable->setCurrentIndex(0);
        emit variable->activated(0);
        QLineEdit* value = child<QLineEdit>(conditions, "Edit1");
        value->clear();
        QTest::keyClicks(value, QStringLiteral("300"));
        test::whenModalShown([&](QWidget* chooser) {
            QListWidget* actions = child<QListWidget>(chooser, "ListBox1");
            sawChooserItems = actions->count() == 8;
            actions->setCurrentRow(1);
            QCOMPARE(actions->currentItem()->text(), QStringLiteral("速度変更"));
            test::whenModalShown([](QWidget* speed) {
                // A new speed action opens with both axes off: switch on x only.
                QCheckBox* x = child<QCheckBox>(speed, "CheckBox1");
                QVERIFY(!x->isChecked() && !child<QCheckBox>(speed, "CheckBox2")->isChecked());
                x->click();
                QWidget* image = child<QWidget>(speed, "Image1");
                sendMouse(image, QEvent::MouseButtonPress, {130, 140}, Qt::LeftButton);
                sendMouse(image, QEvent::MouseMove, {124, 150}, Qt::LeftButton);
                sendMouse(image, QEvent::MouseButtonRelease, {124, 150}, Qt::NoButton);
                clickOk(speed);
            });
            clickOk(chooser);
        });
        clickOk(conditions);
    });
    w->Button1()->click();
    QVERIFY(sawChooserItems);

    const QStringList block = listingOf(*w).mid(9);
    const QStringList expected{"[イベント1]",
                               "    1回だけ実行",
                               "    実行条件",
                               "        キャラクタのx座標が 300 以上",
                               "    プログラム",
                               "        x速度変更          : -4",
                               ""};
    QCOMPARE(block, expected);
    QVERIFY(w->document().modified());

    // Save As writes the 2,499-byte file; reopening it shows the same listing.
    const QString path = dir.filePath("cat.rnv");
    fake->saveFiles.push_back(path);
    w->namedsave1Click();
    QCOMPARE(QFileInfo(path).size(), qint64(2499));
    QVERIFY(!w->document().modified());
    const QStringList saved = listingOf(*w);
    fake->openFiles.push_back(path);
    w->Open1Click();
    QCOMPARE(listingOf(*w), saved);
    QCOMPARE(w->windowTitle(), QStringLiteral("Runivo ") + path);

    // The program on the clipboard tests x against 300 and sets the new x speed.
    w->Makescript1Click();
    QVERIFY(fake->clipboard.has_value());
    const QStringList program = fake->clipboard->split(QStringLiteral("\r\n"));
    const int frame = program.indexOf(QStringLiteral("function doframe(){"));
    QVERIFY(frame > 0);
    const int test = program.indexOf(QStringLiteral("  if((x>=300)&&evc[0]<1){"), frame);
    QVERIFY2(test > frame, qPrintable(fake->clipboard->left(4000)));
    QCOMPARE(program[test + 1], QStringLiteral("    vx = -4;"));
    QCOMPARE(program[test + 2], QStringLiteral("    evc[0]++;"));
    QVERIFY(program.contains(QStringLiteral("    pic[0].src = \"a.gif\";")));
}

void EditingTest::tenEventsMakeButton1DoNothing() {
    test::Show(w->document(), [](AnimeScript& s) {
        s.eventCount = 10;
        for (int i = 1; i <= 10; ++i)
            s.records[i].conditions[0].variable = ConditionVariable::FrameCount;
    });
    const QStringList before = listingOf(*w);
    QVERIFY(w->Button1()->isEnabled());
    w->Button1()->click(); // no dialog may open: a modal one would block here
    QCOMPARE(w->document().script().eventCount, 10);
    QVERIFY(!w->document().modified());
    QCOMPARE(listingOf(*w), before);
}

void EditingTest::cancelledConditionsDropTheNewEvent() {
    const QStringList before = listingOf(*w);
    test::whenModalShown([](QWidget* d) { child<QPushButton>(d, "CancelBtn")->click(); });
    w->Button1()->click();
    QCOMPARE(w->document().script().eventCount, 0);
    QCOMPARE(listingOf(*w), before);
    QVERIFY(!w->document().modified()); // nothing changed, so nothing to save

    // OK while row 1 reads "(なし)" refuses the event the same way.
    test::whenModalShown([](QWidget* d) { clickOk(d); });
    w->Button1()->click();
    QCOMPARE(w->document().script().eventCount, 0);
}

void EditingTest::linesThatOpenNothingLeaveTheScriptUnmodified() {
    for (int line : {0, 8}) {
        w->ListBox1()->setCurrentRow(line);
        w->ListBox1DblClick(); // nothing opens: a modal dialog would block here
        QVERIFY(!w->document().modified());
    }
    w->New1Click();
    QVERIFY(fake->shown.empty()); // no question about saving
}

void EditingTest::deletingAHeaderRenumbersTheLaterEvents() {
    test::Show(w->document(), [](AnimeScript& s) {
        s.eventCount = 4;
        for (int i = 1; i <= 4; ++i) {
            s.records[i].conditions[0].variable = ConditionVariable::FrameCount;
            s.records[i].conditions[0].value = std::to_string(i * 10);
            s.records[i].hasSpeedX = s.records[i].hasSpeedY = (i == 4);
        }
    });
    const AnimeScript& s = w->document().script();
    const int header3 = listingOf(*w).indexOf(QStringLiteral("[イベント3]"));
    QVERIFY(header3 > 0);
    w->ListBox1()->setCurrentRow(header3);
    QVERIFY(w->Button3()->isEnabled() && !w->Button2()->isEnabled());
    w->Button3()->click();
    QCOMPARE(s.eventCount, 3);
    const QStringList lines = listingOf(*w);
    QVERIFY(!lines.contains(QStringLiteral("[イベント4]")));
    const int renumbered = lines.indexOf(QStringLiteral("[イベント3]"));
    QCOMPARE(lines[renumbered + 3], QStringLiteral("        フレーム数が 40 以上"));

    // Its x speed line removes both speed lines with one press.
    const int xSpeed = lines.indexOf(QStringLiteral("        x速度変更          : 0"));
    w->ListBox1()->setCurrentRow(xSpeed);
    w->Button3()->click();
    QVERIFY(!listingOf(*w).contains(QStringLiteral("        y速度変更          : 0")));
    QVERIFY(!s.records[3].hasSpeedX && !s.records[3].hasSpeedY);
}

void EditingTest::focusBackInTheListSelectsNoLine() {
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Editing the character line changes it, so afterwards no line is selected.
    w->ListBox1()->setFocus();
    w->ListBox1()->setCurrentRow(1);
    fake->openFiles.push_back(QStringLiteral("/tmp/b.gif"));
    test::whenModalShown([](QWidget* d) {
        child<QPushButton>(d, "Button1")->click();
        clickOk(d);
    });
    w->Button2()->click();
    QCOMPARE(w->ListBox1()->currentRow(), -1);

    // However the list gets the focus back, it still has no line and 編集 stays usable.
    QFocusEvent focusBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->ListBox1(), &focusBack);
    QCOMPARE(w->ListBox1()->currentRow(), -1);
    QVERIFY(w->Button2()->isEnabled());
    QCOMPARE(w->Button2()->text(), QStringLiteral("編集"));
}

void EditingTest::previewFromTheScriptMenu() {
    QAction* preview = w->findChild<QAction*>(QStringLiteral("preview1"));
    QVERIFY(preview && preview->isEnabled());
    QCOMPARE(preview->text(), QStringLiteral("プレビュー"));

    // Without a picture the generator's refusal is all that shows.
    preview->trigger();
    QCOMPARE(fake->plains(), QStringList{QStringLiteral("キャラクタが未定です。")});

    test::Change(w->document(), [](ScriptContent& s) { s.records[0].images = {"a.gif"}; });
    QString caption;
    test::whenModalShown([&](QWidget* d) {
        caption = d->windowTitle();
        d->close();
    });
    preview->trigger();
    QCOMPARE(caption, QStringLiteral("プレビュー"));
    QCOMPARE(fake->plains().size(), 1);
}

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
