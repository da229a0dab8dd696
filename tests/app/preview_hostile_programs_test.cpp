// SPDX-License-Identifier: GPL-3.0-or-later
// "プレビュー" of programs that hang, crash the script engine or grow without end, from the
// main window: each is refused with its field named, or ends within seconds with its located
// message in the preview, and the editor, its script and its history are as they were, ready
// for the next edit.
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"
#include "preview/preview_dialog.h"
#include "tests/support/child_widget.h"
#include "tests/support/hostile_scripts.h"
#include "tests/support/modal_driver.h"
#include "tests/support/preview_answer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

namespace {

using test::child;

// What the preview showed when its run stopped (or after `frames` frames).
struct Seen {
    QString error;
    QString state;
    double fcAfterRestart = -1;
    QString errorAfterRestart;
};

// Steps the preview frame by frame (コマ送り) as a user would, up to `frames` frames or
// until its error shows, then starts it again (最初から) and closes it.
Seen DriveThePreview(QWidget* dialog, int frames) {
    Seen seen;
    const auto* preview = qobject_cast<Tpreviewdialog*>(dialog);
    if (preview == nullptr)
        return seen;
    auto* error = child<QLabel>(dialog, "Label5");
    // Each step as the user sees it: once its answer has come.
    test::Answered(*preview);
    for (int k = 0; k < frames && error->text().isEmpty(); ++k) {
        child<QPushButton>(dialog, "Button2")->click();
        test::Answered(*preview);
    }
    seen.error = error->text();
    seen.state = child<QLabel>(dialog, "Label3")->text();
    // A run that crashed its worker starts again in a new one.
    child<QPushButton>(dialog, "Button3")->click();
    test::Answered(*preview);
    seen.fcAfterRestart = preview->session().report().fc;
    seen.errorAfterRestart = error->text();
    dialog->close();
    return seen;
}

} // namespace

class PreviewHostileProgramsTest : public QObject {
    Q_OBJECT

  private slots:
    void endsWithItsMessageAndTheEditorGoesOn_data();
    void endsWithItsMessageAndTheEditorGoesOn();
    void outputsRefuseAStartThatFails();
};

void PreviewHostileProgramsTest::endsWithItsMessageAndTheEditorGoesOn_data() {
    QTest::addColumn<int>("index");
    const std::vector<test::HostileScript> cases = test::HostileScripts();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

void PreviewHostileProgramsTest::endsWithItsMessageAndTheEditorGoesOn() {
    QFETCH(int, index);
    const test::HostileScript c = test::HostileScripts()[static_cast<std::size_t>(index)];
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.rnv"));
    QVERIFY(WriteScriptFile(QFile::encodeName(path).toStdString(), c.script).ok());

    FakePlatform fake;
    Forms forms;
    Tmain& w = forms.main();
    fake.openFiles.push_back(path);
    w.Open1Click();
    QVERIFY(fake.errors().isEmpty());
    const AnimeScript opened = w.document().script();
    const int lines = w.ListBox1()->count();

    if (c.refused) {
        // Opening said which texts cannot be used; the preview says it again and stays shut.
        QCOMPARE(fake.plains().size(), 1);
        w.findChild<QAction*>(QStringLiteral("preview1"))->trigger();
        QCOMPARE(fake.plains().size(), 2);
        QCOMPARE(fake.plains().back(), QString::fromStdString(c.message) + QStringLiteral("。"));
        QVERIFY(w.document().script().records == opened.records);
        QVERIFY(!w.document().modified());
        return;
    }

    Seen seen;
    test::whenModalShown([&seen](QWidget* d) { seen = DriveThePreview(d, 6); }, 20000);
    QElapsedTimer clock;
    clock.start();
    w.findChild<QAction*>(QStringLiteral("preview1"))->trigger();
    QVERIFY2(clock.elapsed() < 12000, qPrintable(QString::number(clock.elapsed())));

    const QString message = QString::fromStdString(c.message);
    QCOMPARE(seen.error, message.isEmpty() ? QString() : QStringLiteral("エラー: ") + message);
    if (!message.isEmpty())
        QVERIFY2(seen.state.startsWith(QStringLiteral("状態: エラーで止まりました")),
                 qPrintable(seen.state));
    // A start that fails fails again; any other run starts afresh, a crashed one in a new
    // worker.
    if (c.failsAtStart) {
        QCOMPARE(seen.errorAfterRestart, seen.error);
    } else {
        QCOMPARE(seen.errorAfterRestart, QString());
        QCOMPARE(seen.fcAfterRestart, 0.0);
    }

    // The editor is untouched: its script, its listing, nothing to save.
    QCOMPARE(w.document().script().eventCount, opened.eventCount);
    QVERIFY(w.document().script().records == opened.records);
    QCOMPARE(w.ListBox1()->count(), lines);
    QVERIFY(!w.document().modified());
    // And it edits on: the event goes, and comes back with undo.
    const QList<QListWidgetItem*> header =
        w.ListBox1()->findItems(QStringLiteral("[イベント1]"), Qt::MatchExactly);
    QCOMPARE(header.size(), 1);
    w.ListBox1()->setCurrentItem(header.front());
    w.Button3Click();
    QCOMPARE(w.document().script().eventCount, opened.eventCount - 1);
    QVERIFY(w.ListBox1()->count() < lines);
    w.findChild<QAction*>(QStringLiteral("undo1"))->trigger();
    QVERIFY(w.document().script().records == opened.records);
    QCOMPARE(w.ListBox1()->count(), lines);
}

void PreviewHostileProgramsTest::outputsRefuseAStartThatFails() {
    for (const test::HostileScript& c : test::HostileScripts()) {
        if (!c.failsAtStart)
            continue;
        QTemporaryDir dir;
        FakePlatform fake;
        Forms forms;
        Tmain& w = forms.main();
        AnimeScript script = c.script;
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
        w.document().start(std::move(script));
        w.Makescript1Click();
        w.makehtml1Click();
        // Each refusal is the preview's message, and nothing was written.
        const QString refusal = QString::fromStdString(c.message) + QStringLiteral("。");
        QCOMPARE(fake.plains() + fake.errors(), QStringList({refusal, refusal}));
        QVERIFY(!fake.clipboard.has_value());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("newpage.htm"))));
    }
}

QTEST_MAIN(PreviewHostileProgramsTest)
#include "preview_hostile_programs_test.moc"
