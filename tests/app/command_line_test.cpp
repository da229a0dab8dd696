// The one optional argument: the script to open at start-up.
#include "app/startup.h"
#include "app/Unit1.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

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
        QCOMPARE(ScriptArgument(arguments), script);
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
        w.OpenScriptFile(path);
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
        w.OpenScriptFile(QStringLiteral("/nonexistent-folder-of-runivo/cat.rnv"));
        QCOMPARE(fake.errors(), QStringList{"不正なファイル名です。"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));
        QVERIFY(w.script().fileName.empty());
        QCOMPARE(w.ListBox1()->count(), 9);
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
