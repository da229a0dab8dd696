// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: one window for every topic, links between topics, and usable beside a
// modal dialog that stays open.
#include "platform/help_viewer.h"
#include "tests/support/modal_driver.h"

#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace {

QWidget* helpWindow() {
    QTextBrowser* browser = runivo::helpBrowser();
    return browser ? browser->window() : nullptr;
}

// The viewport point of the first link whose text is `text`.
QPoint linkPosition(QTextBrowser& browser, const QString& text) {
    QTextCursor found = browser.document()->find(text);
    while (!found.isNull() && !found.charFormat().isAnchor())
        found = browser.document()->find(text, found);
    if (found.isNull())
        return {-1, -1};
    QTextCursor middle(browser.document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser.setTextCursor(QTextCursor(browser.document()));
    browser.ensureCursorVisible();
    browser.setTextCursor(middle);
    browser.ensureCursorVisible();
    return browser.cursorRect(middle).center();
}

// Shows `window` as the active one and asks for help topic `context` from it.
bool shownActive(QWidget& window, int context = 2) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    runivo::showHelpTopic(context);
    return true;
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheTopicOfTheContext_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("main window") << 2 << "topic-2.html"
                                     << "メインウィンドウ";
        QTest::newRow("event condition") << 9 << "topic-9.html"
                                         << "イベント条件";
        QTest::newRow("image size") << 22 << "topic-22.html"
                                    << "イメージサイズ設定";
        QTest::newRow("preview") << 30 << "topic-30.html"
                                 << "プレビュー";
        QTest::newRow("unknown number") << 12 << "topic-2.html"
                                        << "メインウィンドウ";
        QTest::newRow("negative number") << -1 << "topic-2.html"
                                         << "メインウィンドウ";
    }
    void showsTheTopicOfTheContext() {
        QFETCH(int, context);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        runivo::showHelpTopic(context);
        QTextBrowser* browser = runivo::helpBrowser();
        QVERIFY(browser);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/") + page));
        QVERIFY(browser->window()->isVisible());
        QCOMPARE(browser->window()->windowTitle(), QStringLiteral("Runivo editor ヘルプ"));
        QVERIFY2(browser->toPlainText().contains(heading),
                 qPrintable(browser->toPlainText().left(80)));
    }

    void everyCallReusesTheOneWindow() {
        runivo::showHelpTopic(3);
        QWidget* first = helpWindow();
        first->hide();
        runivo::showHelpTopic(4);
        QCOMPARE(helpWindow(), first);
        QVERIFY(first->isVisible());
        int helpWindows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            helpWindows += widget->windowTitle() == QStringLiteral("Runivo editor ヘルプ");
        QCOMPARE(helpWindows, 1);
    }

    void aLinkOpensTheTopicItNames() {
        runivo::showHelpTopic(9);
        QTextBrowser& browser = *runivo::helpBrowser();
        QVERIFY(QTest::qWaitForWindowExposed(browser.window()));
        const QPoint at = linkPosition(browser, QStringLiteral("プログラム追加"));
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(browser.source(), QUrl(QStringLiteral("qrc:/help/topic-21.html")));
        // Back returns to the page the link was on.
        browser.backward();
        QCOMPARE(browser.source(), QUrl(QStringLiteral("qrc:/help/topic-9.html")));
    }

    // A dialog's Help button opens the help while the dialog runs modally: the user must
    // be able to scroll the help, and the dialog must still answer its own keys.
    void helpAndModalDialogBothTakeInput() {
        QDialog dialog;
        dialog.setModal(true);
        QTimer::singleShot(10000, &dialog, &QDialog::reject); // never hang the run
        bool scrolled = false;
        bool helpStillShown = false;
        runivo::test::whenModalShown([&](QWidget* modal) {
            runivo::showHelpTopic(2);
            QWidget* help = helpWindow();
            help->resize(360, 200);
            QVERIFY(QTest::qWaitForWindowExposed(help));
            QScrollBar* bar = runivo::helpBrowser()->verticalScrollBar();
            bar->setValue(0);
            QVERIFY(bar->maximum() > 0);
            QTest::keyClick(help->windowHandle(), Qt::Key_End);
            scrolled = bar->value() == bar->maximum();
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
            helpStillShown = help->isVisible();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(scrolled);
        QVERIFY(helpStillShown);
    }

    // Beside the window it explains, on the side with room, inside the screen.
    void opensBesideTheWindowItExplains_data() {
        QTest::addColumn<int>("originLeft");
        QTest::addColumn<int>("originWidth");
        QTest::newRow("room on the right") << 10 << 150;
        QTest::newRow("room on the left") << -160 << 150;  // from the screen's right edge
        QTest::newRow("narrowed to the room") << -1 << 60; // centred
    }
    void opensBesideTheWindowItExplains() {
        QFETCH(int, originLeft);
        QFETCH(int, originWidth);
        runivo::showHelpTopic(5);
        helpWindow()->close();
        helpWindow()->resize(620, 500);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget origin;
        origin.resize(originWidth, 200);
        const int left = originLeft == -1 ? area.center().x() - originWidth / 2
                         : originLeft < 0 ? area.right() + 1 + originLeft
                                          : area.left() + originLeft;
        origin.move(left, area.top() + 40);
        QVERIFY(shownActive(origin, 5));
        QWidget* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect placed = help->frameGeometry();
        QVERIFY2(!placed.intersects(origin.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        QVERIFY(area.contains(placed));
        QVERIFY(placed.width() >= 300);
        help->close();
    }

    // Without room on either side the help keeps a readable width at the screen's edge
    // and covers only what that width must.
    void coversAsLittleAsItCanWithoutRoom() {
        runivo::showHelpTopic(5);
        helpWindow()->close();
        helpWindow()->resize(620, 400);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget wide;
        wide.resize(area.width() - 100, 200);
        wide.move(area.left() + 50, area.top() + 40);
        QVERIFY(shownActive(wide, 30));
        QWidget* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect placed = help->frameGeometry();
        QVERIFY(area.contains(placed));
        QVERIFY(placed.left() == area.left() || placed.right() == area.right());
        const QRect covered = placed.intersected(wide.frameGeometry());
        QVERIFY2(covered.width() <= 360 - 40, qPrintable(QString::number(covered.width())));
        help->close();
    }

    // Asked again from another window that the open help covers, the help moves beside
    // that window; one it does not cover leaves it where it is.
    void movesOffTheNextWindowItWouldCover() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget first;
        first.resize(150, 200);
        first.move(area.topLeft() + QPoint(10, 40));
        QVERIFY(shownActive(first));
        QWidget* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect beside = help->frameGeometry();

        QWidget covered;
        covered.resize(150, 200);
        covered.move(beside.center() - QPoint(75, 100));
        QVERIFY(covered.frameGeometry().intersects(beside));
        QVERIFY(shownActive(covered, 3));
        QTRY_VERIFY(!help->frameGeometry().intersects(covered.frameGeometry()));

        const QRect moved = help->frameGeometry();
        QVERIFY(shownActive(first, 4));
        QCOMPARE(help->frameGeometry(), moved);
        help->close();
    }

    // Escape closes the help, and the window it was asked from has the focus again.
    void escapeClosesAndTheFocusGoesBack() {
        QWidget origin;
        origin.resize(200, 100);
        QVERIFY(shownActive(origin));
        QWidget* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(runivo::helpBrowser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &origin);
    }

    // Opened from the main window before a dialog runs, the help still takes input beside
    // that dialog; when the dialog closes the help stays and the focus goes back to the
    // main window.
    void helpOpenedBeforeADialogStillWorks() {
        QWidget main;
        main.resize(300, 200);
        QVERIFY(shownActive(main));
        QWidget* help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        help->resize(360, 300);

        QDialog dialog(&main);
        dialog.setModal(true);
        QTimer::singleShot(10000, &dialog, &QDialog::reject); // never hang the run
        bool scrolled = false;
        QUrl followed;
        bool dialogActive = false;
        runivo::test::whenModalShown([&](QWidget* modal) {
            // The help stays a window of its own and is let through the dialog's block as
            // soon as the dialog is up.
            QTRY_COMPARE(help->windowHandle()->transientParent(), modal->windowHandle());
            QVERIFY(!help->parentWidget());
            QVERIFY(help->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), modal);
            dialogActive = true;
            QTextBrowser& browser = *runivo::helpBrowser();
            QScrollBar* bar = browser.verticalScrollBar();
            bar->setValue(0);
            // Input to a window the dialog blocks is dropped.
            QTest::keyClick(help->windowHandle(), Qt::Key_End);
            scrolled = bar->value() == bar->maximum() && bar->maximum() > 0;

            const QPoint at = linkPosition(browser, QStringLiteral("速度設定"));
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
            followed = browser.source();
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialogActive);
        QVERIFY(scrolled);
        QCOMPARE(followed, QUrl(QStringLiteral("qrc:/help/topic-5.html")));
        QTRY_VERIFY(help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        help->close();
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
