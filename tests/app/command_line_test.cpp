// SPDX-License-Identifier: GPL-3.0-or-later
// The one optional argument: the script to open at start-up.
#include "app/startup.h"
#include "app/unit1_main_window.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"

#include <filesystem>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace runivo;

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void argument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("script");
        const QString here = QDir::current().absoluteFilePath("cat.rnv");
        QTest::newRow("none") << QStringList{"runivo-editor"} << QString();
        QTest::newRow("relative") << QStringList{"runivo-editor", "cat.rnv"} << here;
        QTest::newRow("absolute") << QStringList{"runivo-editor", "/w/cat.rnv"} << "/w/cat.rnv";
        QTest::newRow("only the first")
            << QStringList{"runivo-editor", "cat.rnv", "dog.rnv"} << here;
    }

    void argument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, script);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments)
            bytes.push_back(QFile::encodeName(argument));
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        QCOMPARE(ScriptArgument(static_cast<int>(bytes.size()), argv.data()),
                 QFile::encodeName(script).toStdString());
    }

    // A name that is not valid UTF-8 still names its file: the bytes go to the file system
    // as they were given.
    void opensANameThatIsNotValidUtf8() {
        FakePlatform fake;
        QTemporaryDir dir;
        AnimeScript saved;
        ResetScript(saved);
        saved.frameTiming = 321;
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/\x94\x4c\xff.rnv";
        QVERIFY(WriteScriptFile(path, saved).ok());
        std::string argument = path;
        char name[] = "runivo-editor";
        char* argv[] = {name, argument.data(), nullptr};
        Tmain w;
        w.OpenScriptFile(ScriptArgument(2, argv));
        QCOMPARE(fake.errors(), QStringList{});
        QCOMPARE(w.script().frameTiming, 321);
        QCOMPARE(w.script().fileName, path);
    }

    // A relative name is completed with the working folder's own bytes, which need not be
    // valid UTF-8 either.
    void relativeNameInAFolderWhoseNameIsNotValidUtf8() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/\x94\x4c\xff";
        QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        const std::filesystem::path started = std::filesystem::current_path();
        QCOMPARE(::chdir(folder.c_str()), 0);
        char name[] = "runivo-editor";
        char file[] = "cat.rnv";
        char* argv[] = {name, file, nullptr};
        const std::string path = ScriptArgument(2, argv);
        std::filesystem::current_path(started);
        QCOMPARE(path, folder + "/cat.rnv");
    }

    // Starting with a script is Open after its dialog: caption, listing, no changes.
    void opensTheNamedScript() {
        FakePlatform fake;
        QTemporaryDir dir;
        AnimeScript saved;
        ResetScript(saved);
        saved.frameTiming = 250;
        const QString path = dir.filePath("cat.rnv");
        QVERIFY(WriteScriptFile(QFile::encodeName(path).toStdString(), saved).ok());
        Tmain w;
        w.OpenScriptFile(QFile::encodeName(path).toStdString());
        QCOMPARE(w.windowTitle(), "Runivo " + path);
        QCOMPARE(w.script().frameTiming, 250);
        QCOMPARE(w.ListBox1()->count(), 9);
        QVERIFY(!w.script().modified);
        QVERIFY(w.Button1()->isEnabled());
        QVERIFY(fake.shown.empty());
    }

    void scriptInAMissingFolderLeavesUntitledOne() {
        FakePlatform fake;
        Tmain w;
        w.OpenScriptFile("/nonexistent-folder-of-runivo/cat.rnv");
        QCOMPARE(fake.errors(), QStringList{"不正なファイル名です。"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));
        QVERIFY(w.script().fileName.empty());
        QCOMPARE(w.ListBox1()->count(), 9);
    }

    // A FIFO named on the command line would hold the editor before its window shows.
    void aFifoIsRefusedWithoutWaiting() {
        FakePlatform fake;
        QTemporaryDir dir;
        const std::string fifo = QFile::encodeName(dir.filePath("cat.rnv")).toStdString();
        QCOMPARE(::mkfifo(fifo.c_str(), 0666), 0);
        Tmain w;
        w.OpenScriptFile(fifo);
        QCOMPARE(fake.errors(), QStringList{"ファイルへのアクセスが拒否されました。"});
        QVERIFY(w.script().fileName.empty());
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
