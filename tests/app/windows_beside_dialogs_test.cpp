// SPDX-License-Identifier: GPL-3.0-or-later
// The help and history windows beside the main window and the desktop's own dialogs: the
// help stays a window of its own, takes keys while a file dialog or a message box runs,
// covers none of it and is still there when it closes; the history window opens beside the
// main window and on the screen at every opening.
//
// The same tests run on the offscreen platform and on a real X server under a window
// manager (run_under_window_manager.sh), where the screen itself shows whether a dialog's
// own controls can be seen.
#include "app/edit_menu.h"
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"
#include "tests/support/document_changes.h"
#include "tests/support/modal_driver.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <QWindow>

using namespace runivo;

namespace {

bool onRealScreen() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QWidget* helpWindow() {
    QTextBrowser* browser = helpBrowser();
    return browser ? browser->window() : nullptr;
}

// The share of a window's area on the screen that shows the window's own drawing.
double ShareOnScreen(QWidget& window) {
    const QImage own = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at = window.geometry();
    const QImage shown = window.screen()
                             ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size() || own.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == shown.pixel(x, y);
    return double(same) / (double(own.width()) * own.height());
}

// The share of `window`'s frame that `other` covers.
double ShareCovered(const QWidget& window, const QWidget& other) {
    const QRect covered = window.frameGeometry() & other.frameGeometry();
    const QRect whole = window.frameGeometry();
    return double(covered.width()) * covered.height() / (double(whole.width()) * whole.height());
}

// While `dialog` runs: the help is a window of its own, scrolls with its keys, leaves the
// dialog's controls in sight and stays readable beside it.
void CheckHelpBeside(QWidget* dialog, int& checks) {
    QWidget* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->parentWidget());
    QScrollBar* bar = helpBrowser()->verticalScrollBar();
    const auto scrollsToTheEnd = [&] {
        bar->setValue(0);
        QTest::keyClick(help->windowHandle(), Qt::Key_End);
        return bar->maximum() > 0 && bar->value() == bar->maximum();
    };
    QTRY_VERIFY(scrollsToTheEnd());
    QVERIFY2(ShareCovered(*help, *dialog) < 0.05,
             qPrintable(QString::number(ShareCovered(*help, *dialog))));
    if (onRealScreen()) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        double share = 0;
        QTRY_VERIFY2((share = ShareOnScreen(*dialog)) > 0.97, qPrintable(QString::number(share)));
        // Most of the help's text as the user sees it on the screen, not only where it
        // stands (the main window may cover a strip of a help placed beside a dialog).
        QTRY_VERIFY2((share = ShareOnScreen(*help)) > 0.9,
                     qPrintable("help: " + QString::number(share)));
    }
    ++checks;
}

// Closes whatever modal dialog is still open after a while, so that a check that failed
// inside a dialog's turn ends the test instead of leaving the dialog waiting.
void RejectLeftDialogsLater(QObject& owner) {
    auto* timer = new QTimer(&owner); // owned by `owner`
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    timer->start(20000);
}

QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

enum Path { OpenDialog, SaveAsDialog, SaveQuestion, RefusedPicture };

} // namespace

class WindowsBesideDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(dir.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path()); // the file dialogs open in an empty folder
    }
    void cleanup() {
        if (QWidget* help = helpWindow())
            help->close();
        QDir::setCurrent(previousFolder);
    }

    void helpOutlivesTheDialogsBesideIt_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("dialogs"); // how many are checked while the help is shown
        QTest::newRow("open dialog") << int(OpenDialog) << 1;
        QTest::newRow("save as dialog") << int(SaveAsDialog) << 1;
        QTest::newRow("save question cancelled") << int(SaveQuestion) << 1;
        // From キャラクタ設定: 追加, a file whose name the code page cannot hold, the error,
        // then キャラクタ設定 again.
        QTest::newRow("picture refused") << int(RefusedPicture) << 3;
    }
    void helpOutlivesTheDialogsBesideIt() {
        QFETCH(int, path);
        QFETCH(int, dialogs);
        QtPlatform desktop;
        Forms forms;
        Tmain& w = forms.main();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.New1Click();
        RejectLeftDialogsLater(w);
        int checks = 0;

        switch (Path(path)) {
        case OpenDialog:
        case SaveAsDialog:
            w.help1Click();
            test::whenModalShown([&](QWidget* dialog) {
                CheckHelpBeside(dialog, checks);
                static_cast<QDialog*>(dialog)->reject();
            });
            if (path == OpenDialog)
                w.Open1Click();
            else
                w.namedsave1Click();
            break;
        case SaveQuestion:
            test::MakeModified(w.document());
            w.help1Click();
            test::whenModalShown([&](QWidget* box) {
                CheckHelpBeside(box, checks);
                static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
            });
            w.New1Click();
            QVERIFY(w.document().modified()); // Cancel kept the script
            break;
        case RefusedPicture:
            w.ListBox1()->setCurrentRow(1); // キャラクタ
            test::whenModalShown([&](QWidget* imageSet) {
                button(imageSet, "HelpBtn")->click();
                QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
                test::whenModalShown([&](QWidget* files) {
                    CheckHelpBeside(files, checks);
                    test::whenModalShown([&](QWidget* error) {
                        CheckHelpBeside(error, checks);
                        static_cast<QMessageBox*>(error)->button(QMessageBox::Ok)->click();
                    });
                    auto* fileDialog = static_cast<QFileDialog*>(files);
                    auto* name = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    name->setText(QStringLiteral("한.png"));
                    QTest::keyClick(name, Qt::Key_Return);
                });
                button(imageSet, "Button1")->click(); // 追加: runs both dialogs
                CheckHelpBeside(imageSet, checks);
                button(imageSet, "CancelBtn")->click();
            });
            w.Button2Click();
            break;
        }

        QCOMPARE(checks, dialogs);
        // The help is the same window as before, still open, and no part of any other.
        QWidget* help = helpWindow();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(!help->parentWidget());
        // The focus goes back to the main window, not to the help. The editor's own dialogs
        // have no owner, so after キャラクタ設定 it is the window manager that gives it.
        if (path != RefusedPicture || onRealScreen())
            QTRY_COMPARE(QApplication::activeWindow(), &w);
        QVERIFY(QApplication::activeWindow() != help);
    }

    // Wherever the main window stands, the history window opens beside it on the side with
    // room and wholly on the screen, at every opening.
    void historyWindowOpensBesideOnTheScreen() {
        Tmain w;
        w.New1Click();
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.screen()->availableGeometry();
        QAction* history = w.findChild<QAction*>(QStringLiteral("history1"));
        const int nearRight = area.right() + 1 - w.frameGeometry().width() - 20;
        for (int left : {nearRight, area.left() + 20, nearRight}) {
            w.move(left, area.top() + 60);
            QTRY_COMPARE(w.frameGeometry().left(), left);
            history->trigger();
            QWidget* window = w.editMenu().historyWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const auto placed = [&] {
                const QRect frame = window->frameGeometry();
                return area.contains(frame) && !frame.intersects(w.frameGeometry());
            };
            QTRY_VERIFY2(placed(), qPrintable(QStringLiteral("main at %1: history at %2,%3 %4x%5")
                                                  .arg(left)
                                                  .arg(window->frameGeometry().x())
                                                  .arg(window->frameGeometry().y())
                                                  .arg(window->frameGeometry().width())
                                                  .arg(window->frameGeometry().height())));
            window->close();
        }
    }

  private:
    QTemporaryDir dir;
    QString previousFolder;
};

QTEST_MAIN(WindowsBesideDialogsTest)
#include "windows_beside_dialogs_test.moc"
