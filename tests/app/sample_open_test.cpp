// SPDX-License-Identifier: GPL-3.0-or-later
// "ファイル" → "サンプルを開く" in the real main window with the fake desktop: the samples
// listed by title, a chosen one copied into the documents folder (never over an existing
// copy) and opened, the save question first, and a copy that cannot be made refused in a
// plain box with nothing lost.
#include "app/sample_copy.h"
#include "app/unit1_main_window.h"
#include "platform/fake_platform.h"
#include "tests/support/document_changes.h"
#include "tests/support/file_size_limit.h"

#include <optional>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

namespace {

// The build copies the samples beside its programs, where the editor looks for them.
const QString kBuiltEditor = QStringLiteral(RUNIVO_BIN_DIR "/runivo-editor");
const QString kCatTitle = QStringLiteral("往復するねこ");
const QString kCatFolder = QStringLiteral("ねこ");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QMenu* SampleMenu(Tmain& w) {
    QMenu* menu = w.findChild<QMenu*>(QStringLiteral("samples1"));
    if (menu)
        emit menu->aboutToShow(); // as when the user opens it
    return menu;
}

QStringList Titles(QMenu& menu) {
    QStringList titles;
    for (const QAction* action : menu.actions())
        titles << action->text();
    return titles;
}

// Chooses the sample with `title` from the menu; false when it is not listed.
bool Choose(Tmain& w, const QString& title) {
    QMenu* menu = SampleMenu(w);
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == title && action->isEnabled()) {
            action->trigger();
            return true;
        }
    return false;
}

} // namespace

class SampleOpenTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        fake->executable = kBuiltEditor;
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        fake->documents = home->filePath(QStringLiteral("Documents"));
    }
    void cleanup() { fake.reset(); }

    // The menu names every sample by its README's title, in the order of their folders.
    void listsTheSamplesByTitle() {
        Tmain w;
        QMenu* menu = SampleMenu(w);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("サンプルを開く"));
        QStringList expected;
        for (const Sample& sample : SamplesBeside(kBuiltEditor))
            expected << sample.title;
        QVERIFY(expected.size() >= 5);
        QCOMPARE(Titles(*menu), expected);
        QVERIFY(expected.contains(kCatTitle));
    }

    // Where the program finds no samples, the menu says so and offers nothing.
    void saysSoWithoutSamples() {
        fake->executable = home->filePath(QStringLiteral("bin/runivo-editor"));
        Tmain w;
        QMenu* menu = SampleMenu(w);
        QCOMPARE(Titles(*menu), QStringList{QStringLiteral("（サンプルが見つかりません）")});
        QVERIFY(!menu->actions().front()->isEnabled());
    }

    void opensACopy_data() {
        QTest::addColumn<bool>("firstCopyExists");
        QTest::addColumn<bool>("documentsWritable");
        QTest::addColumn<bool>("diskFillsUp"); // after the README, before the script
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<SaveAnswer>("answer");
        QTest::addColumn<QString>("openedFolder"); // empty: the window keeps its script
        QTest::addColumn<int>("plainBoxes");

        QTest::newRow("first copy")
            << false << true << false << false << SaveAnswer::No << kCatFolder << 0;
        QTest::newRow("second copy beside the first")
            << true << true << false << false << SaveAnswer::No << QStringLiteral("ねこ (2)") << 0;
        QTest::newRow("documents folder cannot be written")
            << false << false << false << false << SaveAnswer::No << QString() << 1;
        QTest::newRow("disk full in the middle of the copy")
            << false << true << true << false << SaveAnswer::No << QString() << 1;
        QTest::newRow("unsaved changes, cancelled")
            << false << true << false << true << SaveAnswer::Cancel << QString() << 0;
        QTest::newRow("unsaved changes, dropped")
            << false << true << false << true << SaveAnswer::No << kCatFolder << 0;
        QTest::newRow("unsaved changes, saved first")
            << false << true << false << true << SaveAnswer::Yes << kCatFolder << 0;
    }

    void opensACopy() {
        QFETCH(bool, firstCopyExists);
        QFETCH(bool, documentsWritable);
        QFETCH(bool, diskFillsUp);
        QFETCH(bool, unsaved);
        QFETCH(SaveAnswer, answer);
        QFETCH(QString, openedFolder);
        QFETCH(int, plainBoxes);

        const QString copies = home->filePath(QStringLiteral("Documents/Runivo サンプル"));
        const QString firstCopyScript = copies + QStringLiteral("/ねこ/ねこ.rnv");
        const QByteArray usersOwnScript = QByteArrayLiteral("the user's changed copy");
        if (firstCopyExists) {
            QVERIFY(QDir().mkpath(copies + QStringLiteral("/ねこ")));
            WriteAll(firstCopyScript, usersOwnScript);
        }
        if (!documentsWritable) {
            // A plain file where a folder of the path should be: no one can make the copy.
            WriteAll(home->filePath(QStringLiteral("not-a-folder")), "x");
            fake->documents = home->filePath(QStringLiteral("not-a-folder/Documents"));
        }

        Tmain w;
        w.New1Click();
        // The script in the window before the command.
        const auto height5 = [](ScriptContent& s) { s.records[0].height = 5; };
        if (unsaved)
            test::Change(w.document(), height5);
        else
            test::Show(w.document(), height5);
        const QString savedAs = home->filePath(QStringLiteral("mine.rnv"));
        fake->answers.push_back(answer);
        fake->saveFiles.push_back(savedAs);

        {
            // The sample's README fits, its script of 2,499 bytes does not.
            std::optional<test::FileSizeLimit> full;
            if (diskFillsUp)
                full.emplace(2000);
            QVERIFY(Choose(w, kCatTitle));
        }

        QCOMPARE(int(fake->shown.size() - fake->plains().size()),
                 unsaved ? 1 : 0); // the save question, and no error box
        QCOMPARE(fake->plains().size(), plainBoxes);
        if (plainBoxes)
            QVERIFY2(fake->plains().front().contains(QStringLiteral("コピーできません")),
                     qPrintable(fake->plains().front()));
        QCOMPARE(QFileInfo::exists(savedAs), unsaved && answer == SaveAnswer::Yes);
        if (firstCopyExists)
            QCOMPARE(ReadAll(firstCopyScript), usersOwnScript); // never overwritten

        if (openedFolder.isEmpty()) {
            QCOMPARE(w.document().script().records[0].height, 5); // nothing lost
            QCOMPARE(w.document().modified(), unsaved);
            QCOMPARE(QDir(copies).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList()); // no copy, not even part of one
            return;
        }
        const QString folder = copies + QLatin1Char('/') + openedFolder;
        const QString script = folder + QStringLiteral("/ねこ.rnv");
        QCOMPARE(QString::fromStdString(w.document().fileName()), script);
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo ") + script);
        QVERIFY(!w.document().modified());
        QVERIFY(w.ListBox1()->count() > 9); // its events are listed
        const QDir sample(SamplesFolder(kBuiltEditor) + QLatin1Char('/') + kCatFolder);
        QCOMPARE(QDir(folder).entryList(QDir::Files), sample.entryList(QDir::Files));
        for (const QString& name : sample.entryList(QDir::Files))
            QCOMPARE(ReadAll(QDir(folder).filePath(name)), ReadAll(sample.filePath(name)));
    }

    // Every sample, opened in the window and saved at once, is its own 2,499 bytes again.
    void eachSampleSavesBackToItsOwnBytes() {
        const QList<Sample> samples = SamplesBeside(kBuiltEditor);
        QVERIFY(!samples.isEmpty());
        for (const Sample& sample : samples) {
            Tmain w;
            const std::optional<QString> copy = CopySampleForUser(sample);
            QVERIFY(copy);
            w.OpenScriptFile(QFile::encodeName(*copy).toStdString());
            const QByteArray original = ReadAll(*copy);
            QCOMPARE(original.size(), 2499);
            QFile::remove(*copy);
            w.save1Click();
            QCOMPARE(ReadAll(*copy), original);
        }
        QVERIFY(fake->errors().isEmpty() && fake->plains().isEmpty());
    }

  private:
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<QTemporaryDir> home;
};

QTEST_MAIN(SampleOpenTest)
#include "sample_open_test.moc"
