// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line: the script to open at start-up, --help, --version and the
// self-check.
#include "app/editor_command_line.h"
#include "app/unit1_main_window.h"
#include "codec/command_line_words.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"
#include "program_version.h"

#include <filesystem>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace runivo;
using Action = EditorCommandLine::Action;

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void reading_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("script");
        const QString here = QDir::current().absoluteFilePath("cat.rnv");
        const auto edit = static_cast<int>(Action::Edit);
        const auto selfCheck = static_cast<int>(Action::SelfCheck);
        const auto usage = static_cast<int>(Action::Usage);
        QTest::newRow("none") << QStringList{} << edit << QString();
        QTest::newRow("empty name") << QStringList{""} << edit << QString();
        QTest::newRow("relative") << QStringList{"cat.rnv"} << edit << here;
        QTest::newRow("absolute") << QStringList{"/w/cat.rnv"} << edit << "/w/cat.rnv";
        QTest::newRow("only the first") << QStringList{"cat.rnv", "dog.rnv"} << edit << here;
        QTest::newRow("dash name after --") << QStringList{"--", "-cat.rnv"} << edit
                                            << QDir::current().absoluteFilePath("-cat.rnv");
        QTest::newRow("dash name alone") << QStringList{"-cat.rnv"} << usage << QString();
        QTest::newRow("unknown option") << QStringList{"--tags", "cat.rnv"} << usage << QString();
        QTest::newRow("help") << QStringList{"--help"} << static_cast<int>(Action::Help)
                              << QString();
        QTest::newRow("version") << QStringList{"--version"} << static_cast<int>(Action::Version)
                                 << QString();
        QTest::newRow("help with a file") << QStringList{"--help", "cat.rnv"} << usage << QString();
        QTest::newRow("help and version")
            << QStringList{"--help", "--version"} << usage << QString();
        QTest::newRow("version twice")
            << QStringList{"--version", "--version"} << usage << QString();
        QTest::newRow("self-check") << QStringList{"--self-check", "cat.rnv"} << selfCheck << here;
        QTest::newRow("self-check after the file")
            << QStringList{"cat.rnv", "--self-check"} << selfCheck << here;
        QTest::newRow("self-check without a file")
            << QStringList{"--self-check"} << usage << QString();
        QTest::newRow("self-check of two files")
            << QStringList{"--self-check", "a.rnv", "b.rnv"} << usage << QString();
        QTest::newRow("self-check with help")
            << QStringList{"--self-check", "--help", "cat.rnv"} << usage << QString();
    }

    void reading() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, script);
        const EditorCommandLine line =
            ReadEditorCommandLine(QStringList{"runivo-editor"} + arguments);
        QCOMPARE(static_cast<int>(line.action), action);
        QCOMPARE(line.script, QFile::encodeName(script).toStdString());
    }

    // The program itself: --help and --version answer on standard output without a display
    // (no window system to connect to), a usage error on standard error with 2.
    void theProgramAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = QString::fromStdString(EditorUsageText());
        QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("runivo-editor %1\n").arg(kProgramVersion)
                                 << QString();
        QTest::newRow("dash name alone") << QStringList{"-cat.rnv"} << 2 << QString() << usage;
        QTest::newRow("self-check without a file")
            << QStringList{"--self-check"} << 2 << QString() << usage;
    }

    void theProgramAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // A usage error is read once the application exists, which needs a platform.
        environment.insert("QT_QPA_PLATFORM", exitCode == 2 ? "offscreen" : "xcb");
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(RUNIVO_BIN_DIR "/runivo-editor"), arguments);
        QVERIFY(editor.waitForFinished(30000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(editor.readAllStandardOutput()), out);
        // Once the application exists, Qt may warn first (XDG_RUNTIME_DIR and the like).
        const QString errors = QString::fromUtf8(editor.readAllStandardError());
        QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.endsWith(err), qPrintable(errors));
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
        const EditorCommandLine line = ReadEditorCommandLine(CommandLineWords(2, argv));
        QCOMPARE(line.script, path);
        Tmain w;
        w.OpenScriptFile(line.script);
        QCOMPARE(fake.errors(), QStringList{});
        QCOMPARE(w.document().script().frameTiming, 321);
        QCOMPARE(w.document().fileName(), path);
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
        const std::string path = ReadEditorCommandLine(CommandLineWords(2, argv)).script;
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
        QCOMPARE(w.document().script().frameTiming, 250);
        QCOMPARE(w.ListBox1()->count(), 9);
        QVERIFY(!w.document().modified());
        QVERIFY(w.Button1()->isEnabled());
        QVERIFY(fake.shown.empty());
    }

    void scriptInAMissingFolderLeavesUntitledOne() {
        FakePlatform fake;
        Tmain w;
        w.OpenScriptFile("/nonexistent-folder-of-runivo/cat.rnv");
        QCOMPARE(fake.errors(), QStringList{"不正なファイル名です。"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));
        QVERIFY(w.document().fileName().empty());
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
        QVERIFY(w.document().fileName().empty());
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
