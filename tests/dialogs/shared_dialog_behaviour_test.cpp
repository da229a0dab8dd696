// SPDX-License-Identifier: GPL-3.0-or-later
// What every editing dialog shares: caption, the three buttons, Help, Enter and
// Escape, a fixed size.
#include "platform/fake_platform.h"
#include "tests/support/dialog_table.h"
#include "tests/support/modal_driver.h"

#include <functional>
#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

namespace {

using test::DialogRow;
using test::Dialogs;

// Looks up a button at any depth by object name and gives null when there is none. The tests use
// the result unchecked, so every dialog in the table must have OKBtn, CancelBtn and HelpBtn.
QPushButton* button(QWidget& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs each private slot as a test, and each one walks the whole dialog table. A failed
// check returns from its slot, so later rows go unchecked; form.unit in the message tells which
// dialog stopped it.
class FormsTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsAndButtons();
    void helpEnterAndEscape();
    void f1ShowsTheDialogsTopic();
    void everyFieldHasAName();
};

void FormsTest::captionsAndButtons() {
    FakePlatform fake;
    for (const DialogRow& form : Dialogs()) {
        auto d = form.make();
        QCOMPARE(d->windowTitle(), QString::fromUtf8(form.caption));
        QVERIFY2(d->isModal(), form.unit);
        // The size is fixed by the time the dialog appears.
        d->show();
        QCOMPARE(d->minimumSize(), d->maximumSize());
        d->hide();
        QCOMPARE(button(*d, "OKBtn")->text(), QStringLiteral("OK"));
        QCOMPARE(button(*d, "CancelBtn")->text(), QStringLiteral("キャンセル"));
        QCOMPARE(button(*d, "HelpBtn")->text(), QStringLiteral("ヘルプ"));
        QVERIFY2(button(*d, "OKBtn")->isDefault(), form.unit);
        QVERIFY2(!button(*d, "CancelBtn")->isDefault() && !button(*d, "HelpBtn")->isDefault(),
                 form.unit);
    }
}

void FormsTest::helpEnterAndEscape() {
    for (const DialogRow& form : Dialogs()) {
        // A new fake for each row starts with no recorded help contexts, so the comparison below
        // sees this dialog's request alone.
        FakePlatform fake;
        auto d = form.make();
        bool openAfterHelp = false;
        bool focusOnOk = false;
        // The callback has to be registered before form.open, which does not return until the
        // dialog closes. It stores results in locals because a failed QVERIFY inside it would
        // leave only the lambda.
        test::whenModalShown([&](QWidget* w) {
            // Focus arrives through the event loop, so it is polled for up to a second, and before
            // the Help click can move it.
            focusOnOk = QTest::qWaitFor(
                [w] { return QApplication::focusWidget() == button(*w, "OKBtn"); }, 1000);
            QTest::mouseClick(button(*w, "HelpBtn"), Qt::LeftButton);
            openAfterHelp = w->isVisible();
            // The key goes to the dialog itself, which presses its default button, OK; that is why
            // open returns true.
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY2(form.open(*d), form.unit);
        QVERIFY2(openAfterHelp, form.unit);
        QVERIFY2(focusOnOk, form.unit);
        QCOMPARE(fake.helpContexts, std::vector<int>{form.helpContext});

        // The same dialog object is opened a second time, so this also covers reuse after an
        // accepted run.
        test::whenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY2(!form.open(*d), form.unit);
    }
}

// F1 wherever the focus is, as the Help button does, and the dialog stays open; a message
// box the dialog opened shows its topic too.
void FormsTest::f1ShowsTheDialogsTopic() {
    for (const DialogRow& form : Dialogs()) {
        FakePlatform fake;
        auto d = form.make();
        bool openAfterF1 = false;
        test::whenModalShown([&](QWidget* w) {
            const bool focused =
                QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000);
            // The key starts at the focused widget, so a field that swallowed F1 would fail the
            // test. The dialog is the fallback if nothing gains focus in time.
            QTest::keyClick(focused ? QApplication::focusWidget() : w, Qt::Key_F1);
            openAfterF1 = w->isVisible();
            QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("x"), QMessageBox::Ok,
                            w);
            // show() returns at once, unlike exec(), so the callback can go on to send the keys.
            box.show();
            QTest::keyClick(&box, Qt::Key_F1);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QVERIFY2(!form.open(*d), form.unit);
        QVERIFY2(openAfterF1, form.unit);
        // The first entry comes from the dialog and the second from the message box, in that
        // order.
        QCOMPARE(fake.helpContexts, (std::vector<int>{form.helpContext, form.helpContext}));
    }
}

void FormsTest::everyFieldHasAName() {
    // A screen reader names a field by its label's buddy or by its own accessible name.
    FakePlatform fake;
    for (const DialogRow& form : Dialogs()) {
        auto d = form.make();
        QSet<QWidget*> labelled;
        // All buddies are collected first, so a field passes wherever its label stands in the
        // child order.
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->buddy())
                labelled.insert(l->buddy());
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            QVERIFY2(labelled.contains(e) || !e->accessibleName().isEmpty(),
                     qPrintable(QStringLiteral("%1 %2").arg(form.unit, e->objectName())));
    }
}

QTEST_MAIN(FormsTest)
#include "shared_dialog_behaviour_test.moc"
