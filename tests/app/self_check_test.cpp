// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up self-check of an installed editor: a script opened in the real main window,
// the template found beside the program, every help topic shown, and each fault reported
// as a failed line without a message box.
#include "app/forms.h"
#include "app/self_check.h"
#include "app/unit1_main_window.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"
#include "tests/support/script_fixtures.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

// Before each test a small installed tree is built in a temporary folder, and the fake platform's
// program path points into it. The tests then run CheckInstallation on the main window and read
// its report by position: script, template, help, samples, untitled pages. The passing test
// compares the lines with the tree and the window; the others take away one file or the help
// resource first and look at that one line.
class SelfCheckTest : public QObject {
    Q_OBJECT

  private slots:
    // An unpacked package: <root>/usr/bin/runivo-editor and its data folder beside it; the
    // working folder is elsewhere and empty.
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        QDir root(tmp->path());
        QVERIFY(root.mkpath("usr/bin") && root.mkpath("usr/share/runivo-editor") &&
                root.mkpath("work"));
        QFile templateFile(tmp->filePath("usr/share/runivo-editor/testsrc.txt"));
        QVERIFY(templateFile.open(QIODevice::WriteOnly));
        // Two lines ended by CRLF, which the report must count as "(2 lines)".
        templateFile.write("<html>\r\n<body>\r\n");
        templateFile.close();

        AnimeScript script = test::NewScript({"a.gif", "b.gif"});
        test::AddEvent(script);
        QVERIFY(WriteScriptFile(tmp->filePath("cat.rnv").toStdString(), script).ok());
        // One sample, as the package installs them: a folder with its script.
        QVERIFY(root.mkpath("usr/share/runivo-editor/samples/ねこ"));
        // QFile::copy creates no folders, so the sample's folder has to be made before this.
        QVERIFY(QFile::copy(tmp->filePath("cat.rnv"),
                            tmp->filePath("usr/share/runivo-editor/samples/ねこ/ねこ.rnv")));

        fake = std::make_unique<FakePlatform>();
        fake->executable = tmp->filePath("usr/bin/runivo-editor");
        // The working folder belongs to the whole process, so it is kept here for cleanup to
        // restore.
        previousFolder = QDir::currentPath();
        // With an empty working folder, a template or sample that is found can only have come from
        // beside the program.
        QDir::setCurrent(tmp->filePath("work"));
        forms = std::make_unique<Forms>();
    }

    // Undoes init in reverse: the forms go while the fake platform still exists. The temporary
    // folder stays until the next init replaces it, by which time it is no longer the working
    // folder.
    void cleanup() {
        forms.reset();
        fake.reset();
        QDir::setCurrent(previousFolder);
    }

    void installedCopyPasses() {
        const SelfCheckReport report = CheckInstallation(forms->main(), tmp->filePath("cat.rnv"));
        QVERIFY2(report.ok, qPrintable(report.lines.join('\n')));
        // Checked before the lines are indexed below.
        QCOMPARE(report.lines.size(), 5);

        // Read from the window after the check, so the number in the report has to match what the
        // list box really holds.
        const int listed = forms->main().ListBox1()->count();
        QVERIFY(listed > 1);
        QCOMPARE(report.lines[0], QStringLiteral("script: %1 (%2 lines in the listing)")
                                      .arg(tmp->filePath("cat.rnv"))
                                      .arg(listed));
        QCOMPARE(forms->main().document().fileName(), tmp->filePath("cat.rnv").toStdString());
        QCOMPARE(report.lines[1], QStringLiteral("template: %1 (2 lines)")
                                      .arg(tmp->filePath("usr/share/runivo-editor/testsrc.txt")));

        static const QRegularExpression helpLine(QStringLiteral("^help: (\\d+) topics$"));
        const auto match = helpLine.match(report.lines[2]);
        QVERIFY2(match.hasMatch(), qPrintable(report.lines[2]));
        // The number of topics is left open, so adding a help page does not break the test.
        QVERIFY(match.captured(1).toInt() > 1);
        QCOMPARE(report.lines[3], QStringLiteral("samples: 1 in %1")
                                      .arg(tmp->filePath("usr/share/runivo-editor/samples")));
        QCOMPARE(report.lines[4], "untitled pages: " + tmp->filePath("usr/bin") + "/");
        QVERIFY(fake->shown.empty());
    }

    // Each row names the file to remove, the index of the report line that must change and a
    // pattern for that line.
    void faultsFailTheirLine_data() {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no script") << "cat.rnv" << 0 << "^script: ファイルが見つかりません。$";
        QTest::newRow("no template")
            << "usr/share/runivo-editor/testsrc.txt" << 1 << "^template: testsrc.txt not found$";
        // Only the script goes and its folder stays, so a folder without a script must not count
        // as a sample.
        QTest::newRow("no sample") << "usr/share/runivo-editor/samples/ねこ/ねこ.rnv" << 3
                                   << "^samples: none in .*/usr/share/runivo-editor/samples$";
    }

    void faultsFailTheirLine() {
        QFETCH(QString, remove);
        QFETCH(int, line);
        QFETCH(QString, expected);
        QVERIFY(QFile::remove(tmp->filePath(remove)));
        const SelfCheckReport report = CheckInstallation(forms->main(), tmp->filePath("cat.rnv"));
        QVERIFY(!report.ok);
        // value() gives an empty string past the end, so a report that is too short fails the
        // match instead of stopping the program.
        QVERIFY2(QRegularExpression(expected).match(report.lines.value(line)).hasMatch(),
                 qPrintable(report.lines.join('\n')));
        // A message the command would have shown was taken as text, so nothing waits.
        QVERIFY(fake->shown.empty());
    }

    void helpMissingFromTheProgramFails() {
        Q_CLEANUP_RESOURCE(runivo_help);
        const SelfCheckReport report = CheckInstallation(forms->main(), tmp->filePath("cat.rnv"));
        // Registered again before the first QVERIFY, because a failing one returns at once and
        // would leave the later tests without help.
        Q_INIT_RESOURCE(runivo_help);
        QVERIFY(!report.ok);
        QCOMPARE(report.lines.value(2), QStringLiteral("help: no topics found"));
    }

  private:
    // Members are destroyed from the last to the first, so even without cleanup the forms go
    // before the platform and the platform before the folder.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Forms> forms;
    QString previousFolder;
};

QTEST_MAIN(SelfCheckTest)
#include "self_check_test.moc"
