// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop platform: the three message boxes, the file dialogs' memory and options, the
// colour dialog, the clipboard, help and the pointer's confinement.
#include "platform/help_viewer.h"
#include "platform/qt_platform.h"
#include "tests/support/modal_driver.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;
using runivo::test::whenModalShown;

namespace {

// A copy of what the box showed. The tests read it after the call that opened the box has
// returned, when the box itself may no longer exist.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Records the message box that opens next and presses its first button.
void recordBox(SeenBox& seen) {
    // Set up before the call that opens the box, since that call does not return until the box is
    // closed. `seen` is held by reference and must outlive it.
    whenModalShown([&seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        // Everything is read before the click, because the click closes the box.
        seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())};
        box->buttons().constFirst()->click();
    });
}

// Types `name` into the file dialog that opens next and accepts it; records what the
// dialog showed when it opened.
void answerFileDialog(const QString& name, QString* shownFolder = nullptr,
                      QString* shownName = nullptr) {
    // Captured by value: this function returns before the dialog opens, so references to its
    // parameters would dangle. The two strings pointed to still have to live until the dialog
    // closes.
    whenModalShown([=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return;
        // This is the object name of the name field in Qt's own file dialog. Where no such field
        // is found, the shown name is recorded as empty and nothing is typed.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        // Folder and name are recorded first, since the steps below change both.
        if (shownFolder)
            *shownFolder = dialog->directory().absolutePath();
        if (shownName)
            *shownName = edit ? edit->text() : QString();
        const QFileInfo typed(name);
        // An absolute name is split: its folder is set here and only the file name is typed
        // further down. A relative name is typed whole and belongs to the folder the dialog opened
        // in.
        if (typed.isAbsolute())
            dialog->setDirectory(typed.absolutePath());
        // Wait for the folder's listing, as a user would see it before typing.
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            // Waits until the model has no more of this folder to fetch, or 2 seconds at most;
            // running out of time is not an error here.
            const QModelIndex folder = model->index(dialog->directory().absolutePath());
            (void)QTest::qWaitFor([&] { return !model->canFetchMore(folder); }, 2000);
            QTest::qWait(50);
        }
        if (edit) {
            // The field may already hold the remembered name, and typed keys would be added to it.
            edit->clear();
            // Typed, so that the dialog's own list follows the text.
            QTest::keyClicks(edit, typed.isAbsolute() ? typed.fileName() : name);
        }
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; as it is
        // virtual, the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept reads the name typed
    });
}

// The key tells apart the dialogs' memories: "open" and "save" each keep their own last name. The
// final "rnv" is the suffix added to a name typed without one.
FileDialogSettings scriptSpec(const QString& key) {
    return {key, "title", {"Runivofile (*.rnv)", "All files (*)"}, "rnv"};
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared, and takes the rows for a test
// from the slot of the same name ending in _data.
class QtPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    void plainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("carriage return") << "one\rtwo"
                                         << "one\ntwo";
        QTest::newRow("CR LF") << "one\r\ntwo"
                               << "one\ntwo";
        QTest::newRow("none") << "one"
                              << "one";
    }

    void plainText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(plainBoxText(text), shown);
    }

    void installsItself() {
        {
            // Constructing the object is enough to make it the one platform() returns. The inner
            // block ends its life before the null check below, which expects nothing to be left
            // installed.
            QtPlatform desktop;
            QCOMPARE(&platform(), static_cast<Platform*>(&desktop));
        }
        QCOMPARE(installPlatform(nullptr), nullptr);
    }

    void errorBox() {
        QtPlatform desktop;
        SeenBox seen;
        recordBox(seen);
        desktop.showError("ファイルが見つかりません。");
        QCOMPARE(seen.title, QStringLiteral("Runivo editor"));
        QCOMPARE(seen.text, QStringLiteral("ファイルが見つかりません。"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
    }

    void plainBox() {
        QtPlatform desktop;
        SeenBox seen;
        recordBox(seen);
        desktop.showPlain("a\rb");
        // The plain box is titled with the program's file name, unlike the error box with its
        // fixed title.
        QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(seen.text, QStringLiteral("a\nb"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
    }

    void question_data() {
        QTest::addColumn<int>("press"); // a QMessageBox button, or 0 for closing the box
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(SaveAnswer::Yes);
        QTest::newRow("no") << int(QMessageBox::No) << int(SaveAnswer::No);
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(SaveAnswer::Cancel);
        // Closing the box without pressing a button must count as Cancel, so that it is never
        // taken for a No.
        QTest::newRow("closed") << 0 << int(SaveAnswer::Cancel);
    }

    void question() {
        QFETCH(int, press);
        QFETCH(int, answer);
        QtPlatform desktop;
        QString title;
        int buttons = 0;
        whenModalShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            title = box->windowTitle();
            buttons = int(box->buttons().size());
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                box->close();
        });
        // The lambda above runs inside this call, so title and buttons are filled in by the time
        // it returns.
        QCOMPARE(int(desktop.askYesNoCancel("q")), answer);
        QCOMPARE(title, QStringLiteral("確認"));
        QCOMPARE(buttons, 3);
    }

    // The open dialog takes a name that does not exist and reopens with what it returned;
    // each dialog remembers its own name; the working folder follows the choice.
    void fileDialogsRememberTheirNames() {
        QtPlatform desktop;
        QTemporaryDir dir;
        // Choosing a file moves the whole process's working folder. It is put back at the end so
        // that later tests do not start in a temporary folder that has been deleted.
        const QString before = QDir::currentPath();
        answerFileDialog(dir.filePath("not-there.rnv"));
        QCOMPARE(desktop.chooseOpenFile(scriptSpec("open")), dir.filePath("not-there.rnv"));
        // The system reports the working folder with symbolic links resolved, so the expected path
        // is resolved too.
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());

        QString folder, name;
        // A bare name, so the result shows that the dialog reopened in the folder of the first
        // choice.
        answerFileDialog("again.rnv", &folder, &name);
        QCOMPARE(desktop.chooseOpenFile(scriptSpec("open")), dir.filePath("again.rnv"));
        QCOMPARE(folder, dir.path());
        QCOMPARE(name, QStringLiteral("not-there.rnv"));

        answerFileDialog(dir.filePath("saved.rnv"), nullptr, &name);
        desktop.chooseSaveFile(scriptSpec("save"));
        QCOMPARE(name, QString()); // the save dialog has its own memory
        QDir::setCurrent(before);
    }

    // No question before replacing a file, and the default suffix is added.
    void saveDialogReplacesSilentlyAndAddsSuffix() {
        QtPlatform desktop;
        QTemporaryDir dir;
        // The file has to exist, or there would be nothing to replace and no reason for a
        // question.
        QFile existing(dir.filePath("cat.rnv"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const QString before = QDir::currentPath();
        answerFileDialog(dir.filePath("cat.rnv"));
        QCOMPARE(desktop.chooseSaveFile(scriptSpec("save")), dir.filePath("cat.rnv"));
        // "dog" has no suffix, so the "rnv" of the settings makes it dog.rnv.
        answerFileDialog("dog"); // typed over the remembered name, as a user would
        QCOMPARE(desktop.chooseSaveFile(scriptSpec("save")), dir.filePath("dog.rnv"));
        whenModalShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QCOMPARE(desktop.chooseSaveFile(scriptSpec("save")), std::nullopt);
        QDir::setCurrent(before);
    }

    void colourDialog() {
        QtPlatform desktop;
        whenModalShown([](QWidget* w) {
            auto* dialog = qobject_cast<QColorDialog*>(w);
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        QCOMPARE(desktop.chooseColour(Qt::white), QColor(1, 2, 3));
        // Starts as an invalid colour, so the comparison below passes only if the dialog really
        // opened with the colour it was given.
        QColor initial;
        whenModalShown([&](QWidget* w) {
            initial = qobject_cast<QColorDialog*>(w)->currentColor();
            static_cast<QDialog*>(w)->reject();
        });
        QCOMPARE(desktop.chooseColour(QColor(64, 128, 128)), std::nullopt);
        QCOMPARE(initial, QColor(64, 128, 128));
    }

    void clipboardTakesPlainText() {
        QtPlatform desktop;
        desktop.setClipboardText("<script>\r\n猫\r\n");
        // The CR LF pairs must survive here, whereas plainBoxText turns them into single line
        // feeds.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<script>\r\n猫\r\n"));
    }

    // The desktop's opener failing at once is told; one that opened the document, or still
    // runs a browser, is not. The opener is a script first on the PATH.
    void openerFailureIsTold_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("told");
        QTest::newRow("no browser") << "echo 'no browser' >&2; exit 3" << true;
        // $$ is the shell's own process number, so the script dies by a signal and leaves no
        // ordinary exit code.
        QTest::newRow("crashed") << "kill -SEGV $$" << true;
        QTest::newRow("opened") << "exit 0" << false;
        // Three seconds outlast the 1.5 second wait below, so the opener is still running when the
        // count is checked.
        QTest::newRow("browser still running") << "sleep 3" << false;
    }
    void openerFailureIsTold() {
        QFETCH(QString, opener);
        QFETCH(bool, told);
        QTemporaryDir bin;
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script first writes its argument to the file "asked" beside itself, then runs the
        // row's commands. The address is therefore recorded even in the rows that fail.
        script.write("#!/bin/sh\necho \"$1\" >\"$(dirname \"$0\")/asked\"\n" + opener.toUtf8() +
                     "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // The test's folder goes first so that its xdg-open is the one found; the old PATH stays
        // behind it because the script needs dirname and sleep.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        QtPlatform desktop;
        int failures = 0;
        desktop.openDocument(QStringLiteral("/tmp/ページ.htm"), [&] { ++failures; });
        // Put back before the checks, since a failing one leaves the function at once and would
        // keep the changed PATH for later tests.
        qputenv("PATH", path);
        // The opener is a separate process, so its file may appear only some time after the call
        // has returned.
        QTRY_VERIFY(QFileInfo::exists(bin.filePath("asked")));
        QFile asked(bin.filePath("asked"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromUtf8(asked.readAll().trimmed())).toLocalFile(),
                 QStringLiteral("/tmp/ページ.htm"));
        // A failure can be waited for until it arrives. Its absence cannot, so the other rows let
        // a fixed time pass and then check that the count is still 0.
        if (told)
            QTRY_COMPARE(failures, 1);
        else
            QTest::qWait(1500);
        QCOMPARE(failures, told ? 1 : 0);
    }

    void helpReachesTheViewer() {
        QtPlatform desktop;
        desktop.showHelp(2);
        QVERIFY(helpBrowser() != nullptr);
    }

    void pointerStaysInside() {
        QtPlatform desktop;
        QWidget owner;
        owner.show();
        // The window has to be on screen before it can grab the mouse.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const QRect rect(100, 100, 50, 40);
        desktop.confinePointer(&owner, rect);
        QCOMPARE(QWidget::mouseGrabber(), &owner);
        desktop.movePointer(QPoint(400, 20));
        // The rectangle covers x 100 to 149 and y 100 to 139, as the last column is 100 + 50 - 1.
        // The point (400, 20) is thus brought to the nearest one inside, (149, 100).
        QCOMPARE(QCursor::pos(), QPoint(149, 100));
        desktop.movePointer(QPoint(120, 110));
        QCOMPARE(QCursor::pos(), QPoint(120, 110));
        desktop.releasePointer();
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        desktop.movePointer(QPoint(400, 20));
        // The same point that was held back above is now reached, so releasing ends the limits as
        // well as the grab.
        QCOMPARE(QCursor::pos(), QPoint(400, 20));
    }

    void executablePath() {
        QtPlatform desktop;
        QCOMPARE(desktop.executablePath(), QCoreApplication::applicationFilePath());
    }

    // The desktop's documents folder when XDG names one, the home folder's Documents
    // otherwise; never empty.
    void documentsFolder() {
        const QTemporaryDir home;
        // Both variables stay changed for the rest of the process. This is the last test in the
        // class; one added after it would run with this home folder, already deleted.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        QtPlatform desktop;
        // The config folder does not exist yet, so this first call shows the fallback.
        QCOMPARE(desktop.documentsFolder(), home.path() + QStringLiteral("/Documents"));
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QFile dirs(home.path() + QStringLiteral("/config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n");
        dirs.close();
        // The same object gives a new answer once the file exists, so the folder must be looked up
        // on each call and not kept from the first. $HOME in the file stands for the temporary
        // home.
        QCOMPARE(desktop.documentsFolder(), home.path() + QStringLiteral("/文書"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
