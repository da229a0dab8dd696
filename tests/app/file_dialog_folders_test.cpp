// SPDX-License-Identifier: GPL-3.0-or-later
// Where the desktop's file dialogs open for the script: in the open script's folder, or in
// the documents folder for an untitled one, with "*.rnv" in the name field or, to save,
// the script's name; wherever the editor was started from.
#include "app/unit1_main_window.h"
#include "model/script_file.h"
#include "platform/qt_platform.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_fixtures.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

class FileDialogFoldersTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // The documents folder of a desktop that names none: the home folder's Documents.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        QVERIFY(QDir(home.path()).mkpath("Documents") && QDir(home.path()).mkpath("started"));
        QVERIFY(QDir(home.path()).mkpath("ねこ"));
        scriptPath = home.filePath("ねこ/ねこ.rnv");
        QVERIFY(
            WriteScriptFile(QFile::encodeName(scriptPath).toStdString(), test::NewScript()).ok());
        // The editor was started somewhere else altogether.
        QDir::setCurrent(home.filePath("started"));
    }

    void opensBesideTheScript_data() {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("folder"); // under the home folder
        QTest::addColumn<QString>("name");
        QTest::newRow("open, untitled") << false << false << "Documents"
                                        << "*.rnv";
        QTest::newRow("save as, untitled") << false << true << "Documents"
                                           << "*.rnv";
        QTest::newRow("open, after a script") << true << false << "ねこ"
                                              << "*.rnv";
        QTest::newRow("save as, after a script") << true << true << "ねこ"
                                                 << "ねこ.rnv";
    }
    void opensBesideTheScript() {
        QFETCH(bool, titled);
        QFETCH(bool, saving);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QtPlatform desktop;
        Tmain w;
        w.show();
        if (titled)
            w.OpenScriptFile(QFile::encodeName(scriptPath).toStdString());
        else
            w.New1Click();
        QString openedIn;
        QString nameField;
        test::whenModalShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            openedIn = files->directory().absolutePath();
            nameField = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            files->reject();
        });
        if (saving)
            w.namedsave1Click();
        else
            w.Open1Click();
        QCOMPARE(openedIn, QDir(home.filePath(folder)).absolutePath());
        QCOMPARE(nameField, name);
    }

  private:
    QTemporaryDir home;
    QString scriptPath;
};

QTEST_MAIN(FileDialogFoldersTest)
#include "file_dialog_folders_test.moc"
