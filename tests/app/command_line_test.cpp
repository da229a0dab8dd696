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

namespace {

// QTemporaryDir cannot empty a folder holding a name that is not valid UTF-8; this removes
// the folder by its bytes first (declared after it, so gone before it).
struct RemovedByItsBytes {
    // The path is kept as encoded bytes from the start, so the destructor never reads `dir`.
    explicit RemovedByItsBytes(const QTemporaryDir& dir) : path(QFile::encodeName(dir.path())) {}
    // Not copyable: each copy would remove the folder again at the end of its own life.
    RemovedByItsBytes(const RemovedByItsBytes&) = delete;
    RemovedByItsBytes& operator=(const RemovedByItsBytes&) = delete;
    // A char pointer reaches the file system unchanged on this platform, so entries with
    // undecodable names are found and removed. A folder that is already gone is no error for
    // remove_all.
    ~RemovedByItsBytes() { std::filesystem::remove_all(path.constData()); }
    QByteArray path;
};

} // namespace

// Three layers are tested: the reading functions called directly, the built program run as a
// process, and the main window's OpenScriptFile. Qt Test runs each private slot as a test and
// takes the rows of a slot from the one with the same name plus `_data`, so the two must be
// renamed together.
class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // The arguments leave out the program name, which reading() puts in front. The action travels
    // as an int, and reading() casts the result the same way before comparing.
    void reading_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("problem");
        // A relative name is expected to come back absolute, completed with the folder the test
        // runs in. A test that changes the working folder must therefore restore it.
        const QString here = QDir::current().absoluteFilePath("cat.rnv");
        const auto edit = static_cast<int>(Action::Edit);
        const auto selfCheck = static_cast<int>(Action::SelfCheck);
        const auto usage = static_cast<int>(Action::Usage);
        // Script and problem default to empty, so a row names them only where a file or a
        // complaint is expected.
        const auto row = [](const char* name, QStringList arguments, int action,
                            QString script = {}, QString problem = {}) {
            QTest::newRow(name) << arguments << action << script << problem;
        };
        row("none", {}, edit);
        row("empty name", {""}, edit);
        row("relative", {"cat.rnv"}, edit, here);
        row("absolute", {"/w/cat.rnv"}, edit, "/w/cat.rnv");
        // Editing takes the first name and ignores the rest without a complaint, whereas
        // --self-check below refuses a second file.
        row("only the first", {"cat.rnv", "dog.rnv"}, edit, here);
        // After "--" a word with a dash is a file name; the next row gives the same word without
        // "--" and it is an unknown option.
        row("dash name after --", {"--", "-cat.rnv"}, edit,
            QDir::current().absoluteFilePath("-cat.rnv"));
        row("dash name alone", {"-cat.rnv"}, usage, {}, "オプション -cat.rnv はありません");
        row("unknown option", {"--tags", "cat.rnv"}, usage, {}, "オプション --tags はありません");
        row("help", {"--help"}, static_cast<int>(Action::Help));
        row("version", {"--version"}, static_cast<int>(Action::Version));
        row("help with a file", {"--help", "cat.rnv"}, usage, {},
            "--help にファイル名は要りません");
        row("help and version", {"--help", "--version"}, usage, {},
            "--help と --version は一緒に使えません");
        row("version twice", {"--version", "--version"}, usage, {}, "--version が二度あります");
        row("self-check", {"--self-check", "cat.rnv"}, selfCheck, here);
        // The option may stand before or after the file: both orders give the same action and
        // script.
        row("self-check after the file", {"cat.rnv", "--self-check"}, selfCheck, here);
        row("self-check without a file", {"--self-check"}, usage, {},
            "--self-check にはスクリプトファイルを一つ指定して下さい");
        row("self-check of two files", {"--self-check", "a.rnv", "b.rnv"}, usage, {},
            "--self-check にはスクリプトファイルを一つ指定して下さい");
        row("self-check with help", {"--self-check", "--help", "cat.rnv"}, usage, {},
            "--self-check と --help は一緒に使えません");
    }

    void reading() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, script);
        QFETCH(QString, problem);
        const EditorCommandLine line =
            ReadEditorCommandLine(QStringList{"runivo-editor"} + arguments);
        QCOMPARE(static_cast<int>(line.action), action);
        // The script is held as file system bytes and the problem as UTF-8 text, hence the two
        // different conversions.
        QCOMPARE(line.script, QFile::encodeName(script).toStdString());
        QCOMPARE(QString::fromStdString(line.problem), problem);
    }

    // The toolkit's own options are left for the application object; the editor's own and
    // its file names stay, in their order.
    void toolkitOptionsAreLeftOut() {
        // "-platform" and "-qwindowtitle" take the next word with them, "--style=fusion" carries
        // its value itself, and "-reverse" has none, so "--bogus" after it must survive.
        // "-display" stays because it follows "--".
        const QStringList words = {"runivo-editor",
                                   "-platform",
                                   "offscreen",
                                   "--style=fusion",
                                   "-reverse",
                                   "--bogus",
                                   "cat.rnv",
                                   "-qwindowtitle",
                                   "T",
                                   "--",
                                   "-display"};
        QCOMPARE(WithoutToolkitOptions(words),
                 (QStringList{"runivo-editor", "--bogus", "cat.rnv", "--", "-display"}));
    }

    // The program itself, without a display (no window system to connect to): --help and
    // --version answer on standard output, a usage error on standard error with 2, its
    // problem's line first, the toolkit's options before it or not.
    void theProgramAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = QString::fromStdString(EditorUsageText());
        // Builds the whole expected error output, two lines: the problem after the program's name,
        // then the hint to --help. Since the output is compared whole, any extra warning from the
        // toolkit fails the row.
        const auto error = [](const char* problem) {
            return QStringLiteral(
                       "runivo-editor: %1。\nrunivo-editor --help で使い方を表示します。\n")
                .arg(QString::fromUtf8(problem));
        };
        QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("runivo-editor %1\n").arg(kProgramVersion)
                                 << QString();
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QString() << error("オプション --bogus はありません");
        QTest::newRow("unknown option after the toolkit's")
            << QStringList{"-platform", "xcb", "-style=fusion", "--bogus"} << 2 << QString()
            << error("オプション --bogus はありません");
        QTest::newRow("dash name alone") << QStringList{"-cat.rnv"} << 2 << QString()
                                         << error("オプション -cat.rnv はありません");
        QTest::newRow("self-check without a file")
            << QStringList{"--self-check"} << 2 << QString()
            << error("--self-check にはスクリプトファイルを一つ指定して下さい");
    }

    void theProgramAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With no display named and xcb forced, creating the application object would abort the
        // program. The rows pass only if the answer is given before that.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // Replaces a value inherited from the test's own environment, such as offscreen, with
        // which the application could start without a display.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(RUNIVO_BIN_DIR "/runivo-editor"), arguments);
        QVERIFY(editor.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(editor.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(editor.readAllStandardError()), err);
    }

    // A name that is not valid UTF-8 still names its file: the bytes go to the file system
    // as they were given.
    void opensANameThatIsNotValidUtf8() {
        FakePlatform fake;
        QTemporaryDir dir;
        const RemovedByItsBytes removed(dir);
        AnimeScript saved;
        ResetScript(saved);
        saved.frameTiming = 321;
        // 0x94 cannot begin a UTF-8 character and 0xff never occurs in one, so the name is joined
        // as bytes; a QString on the way would lose them.
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/\x94\x4c\xff.rnv";
        QVERIFY(WriteScriptFile(path, saved).ok());
        // argv needs writable characters, so the path is copied; the copy must outlive the call
        // that reads it.
        std::string argument = path;
        char name[] = "runivo-editor";
        char* argv[] = {name, argument.data(), nullptr};
        const EditorCommandLine line = ReadEditorCommandLine(CommandLineWords(2, argv));
        QCOMPARE(line.script, path);
        Tmain w;
        w.OpenScriptFile(line.script);
        // Compared first, so that a failed opening shows its message rather than a wrong number.
        QCOMPARE(fake.errors(), QStringList{});
        QCOMPARE(w.document().script().frameTiming, 321);
        QCOMPARE(w.document().fileName(), path);
    }

    // A relative name is completed with the working folder's own bytes, which need not be
    // valid UTF-8 either.
    void relativeNameInAFolderWhoseNameIsNotValidUtf8() {
        QTemporaryDir dir;
        const RemovedByItsBytes removed(dir);
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/\x94\x4c\xff";
        QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        const std::filesystem::path started = std::filesystem::current_path();
        QCOMPARE(::chdir(folder.c_str()), 0);
        char name[] = "runivo-editor";
        char file[] = "cat.rnv";
        char* argv[] = {name, file, nullptr};
        const std::string path = ReadEditorCommandLine(CommandLineWords(2, argv)).script;
        // Goes back before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would run in a removed folder.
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
        // The caption is "Runivo " and the path; an untitled script leaves only the "Runivo " with
        // its trailing space.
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
        // The failure is reported once, and the window stays usable with an empty file name and a
        // filled list.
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
        // Nothing ever opens the other end, so a plain blocking open for reading would never
        // return and the test would hang instead of failing.
        w.OpenScriptFile(fifo);
        QCOMPARE(fake.errors(), QStringList{"ファイルへのアクセスが拒否されました。"});
        QVERIFY(w.document().fileName().empty());
    }
};

// Supplies main() with the application object that the windows above need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
