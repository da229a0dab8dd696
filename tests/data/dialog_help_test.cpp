// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog's Help button on the desktop platform: the topic of the dialog's context opens
// while the dialog stays open and both windows go on taking input.
#include "dialogs/dialog_support.h"
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"
#include "tests/support/modal_driver.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

// Runs a dialog modally and, from a callback while it is shown, clicks Help, scrolls the topic and
// closes the dialog with Escape. The callback leaves what it saw in local variables, which are
// checked once RunCentred has returned.
class DialogHelpTest : public QObject {
    Q_OBJECT

  private slots:
    void helpButtonOpensTheTopicBesideTheOpenDialog() {
        runivo::QtPlatform desktop;
        QDialog dialog;
        auto* help = new QPushButton(QStringLiteral("ヘルプ"), &dialog);
        (new QVBoxLayout(&dialog))->addWidget(help);
        runivo::PrepareDialog(dialog, 9, help);
        QTimer::singleShot(10000, &dialog, &QDialog::reject); // never hang the run

        QUrl shown;
        bool dialogOpen = false;
        bool scrolled = false;
        // Has to be set up before RunCentred, which does not return until the dialog closes.
        runivo::test::whenModalShown([&](QWidget* modal) {
            QTest::mouseClick(help, Qt::LeftButton);
            QTextBrowser* browser = runivo::helpBrowser();
            // A failing QVERIFY leaves only this callback, so Escape is not sent and the timer
            // above closes the dialog.
            QVERIFY(browser);
            shown = browser->source();
            dialogOpen = modal->isVisible();
            QWidget* window = browser->window();
            // A small window leaves the topic text longer than the view, so that the End key has
            // something to scroll.
            window->resize(360, 200);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            browser->verticalScrollBar()->setValue(0);
            // The key goes to the window, not the widget, and so takes the route on which a modal
            // dialog can block input to other windows.
            QTest::keyClick(window->windowHandle(), Qt::Key_End);
            scrolled = browser->verticalScrollBar()->value() > 0;
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(runivo::RunCentred(dialog), int(QDialog::Rejected));
        QCOMPARE(shown, QUrl(QStringLiteral("qrc:/help/topic-9.html")));
        QVERIFY(dialogOpen);
        QVERIFY(scrolled);
    }
};

QTEST_MAIN(DialogHelpTest)
#include "dialog_help_test.moc"
