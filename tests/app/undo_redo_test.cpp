// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and the history window on the real main window: every editing command is one
// named step, the listing and the modified flag follow the history, and a dropped script
// file opens as the open command would.
#include "app/edit_menu.h"
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"
#include "tests/support/document_changes.h"
#include "tests/support/entry_operations_forms.h"
#include "tests/support/modal_driver.h"
#include "tests/support/recording_entry_operations.h"
#include "tests/support/script_fixtures.h"

#include <algorithm>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <QUndoView>
#include <QUrl>
#include <sys/stat.h>

using namespace runivo;

namespace {

// The recording double, whose chooser picks the flag action; its flag dialog then ends
// with OK as the double's dialogs do.
class ChoosingEntryOperations : public test::RecordingEntryOperations {
  public:
    ChoosingEntryOperations() { picked = ActionKind::Flag; }
};

QStringList listingOf(const Tmain& w) {
    QStringList lines;
    for (int i = 0; i < w.ListBox1()->count(); ++i)
        lines << w.ListBox1()->item(i)->text();
    return lines;
}

// The first line of `record` of `kind`, or -1.
int lineOf(const Tmain& w, int record, LineKind kind) {
    const auto& targets = w.listing().targets;
    const auto at = std::find(targets.begin(), targets.end(), LineTarget{kind, record, 0});
    return at == targets.end() ? -1 : static_cast<int>(at - targets.begin());
}

QAction* action(const Tmain& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

QString undoCaption(const QString& step) {
    return step.isEmpty() ? QStringLiteral("元に戻す") : "元に戻す「" + step + "」";
}

QString redoCaption(const QString& step) {
    return step.isEmpty() ? QStringLiteral("やり直し") : "やり直し「" + step + "」";
}

enum Command { Create, Edit, Delete, DoubleClick, EnterWithoutLine };

struct DragOutcome {
    bool entered = false; // the pointer shows the drop as accepted
    bool dropped = false;
};

// Delivers a drag over the list box to the window as the desktop would, then drops it
// when the window took it.
DragOutcome dragAndDrop(Tmain& w, const QList<QUrl>& urls, const QString& text = QString()) {
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QWindow* window = w.windowHandle();
    const QPoint at = w.ListBox1()->mapTo(&w, w.ListBox1()->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return {};
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return {true, drop.isAccepted()};
}

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        QVERIFY(dir.isValid());
        scriptPath = dir.filePath("two.rnv");
        QVERIFY(
            WriteScriptFile(QFile::encodeName(scriptPath).toStdString(), test::TwoEvents()).ok());
    }
    void cleanup() { fake.reset(); }

    void commandIsOneNamedStep_data();
    void commandIsOneNamedStep();
    void eventMadeThroughTheRealDialogs();
    void undoAcrossASave();
    void saveThatOpenAskedForIsTheSavedState();
    void selectionFollowsTheRebuild();
    void historyWindowGoesToTheChosenStep();
    void historyWindowOfAFreshScript();
    void keyboardShortcuts();
    void drops_data();
    void drops();
    void dropAsksToSaveFirst();

  private:
    // A window with the recording double that has opened the two-event script.
    void openFixture(Tmain& w) {
        fake->openFiles.push_back(scriptPath);
        w.Open1Click();
        QVERIFY(!w.document().modified());
        QCOMPARE(w.document().script().eventCount, 2);
    }

    std::unique_ptr<FakePlatform> fake;
    QTemporaryDir dir;
    QString scriptPath;
};

void UndoRedoTest::commandIsOneNamedStep_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("line"); // an initial-settings line, or -1 for record and kind
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answer");  // the dialogs end with OK
    QTest::addColumn<QString>("step"); // empty: the command is no step
    const int none = -1;
    auto kind = [](LineKind k) { return static_cast<int>(k); };
    QTest::newRow("character") << int(Edit) << 1 << 0 << none << true << "キャラクタの画像を変更";
    QTest::newRow("frame timing") << int(Edit) << 6 << 0 << none << true
                                  << "フレームタイミングを変更";
    QTest::newRow("conditions") << int(Edit) << none << 2 << kind(LineKind::Condition) << true
                                << "イベント2の条件を変更";
    QTest::newRow("speed action") << int(Edit) << none << 2 << kind(LineKind::Speed) << true
                                  << "イベント2の速度変更を編集";
    QTest::newRow("adding an action") << int(Edit) << none << 2 << kind(LineKind::Program) << true
                                      << "イベント2にフラグ変更を追加";
    QTest::newRow("deleting an action")
        << int(Delete) << none << 2 << kind(LineKind::Speed) << true << "イベント2の速度変更を削除";
    QTest::newRow("deleting an event")
        << int(Delete) << none << 1 << kind(LineKind::Header) << true << "イベント1を削除";
    QTest::newRow("creating an event")
        << int(Create) << none << 0 << none << true << "イベント3を作成";
    QTest::newRow("cancelled dialog") << int(Edit) << 1 << 0 << none << false << "";
    QTest::newRow("cancelled frame timing") << int(Edit) << 6 << 0 << none << false << "";
    QTest::newRow("cancelled conditions") << int(Create) << none << 0 << none << false << "";
    QTest::newRow("line that opens nothing") << int(DoubleClick) << 8 << 0 << none << true << "";
    QTest::newRow("enter without a line")
        << int(EnterWithoutLine) << none << 0 << none << true << "";
}

void UndoRedoTest::commandIsOneNamedStep() {
    QFETCH(int, command);
    QFETCH(int, line);
    QFETCH(int, record);
    QFETCH(int, kind);
    QFETCH(bool, answer);
    QFETCH(QString, step);
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    openFixture(w);
    dialogs.answer = answer;
    dialogs.axisAnswer.accepted = answer;
    QAction* undo = action(w, "undo1");
    QAction* redo = action(w, "redo1");
    QVERIFY(!undo->isEnabled() && !redo->isEnabled()); // Open starts a fresh history
    if (command != Create && command != EnterWithoutLine)
        w.ListBox1()->setCurrentRow(line >= 0 ? line : lineOf(w, record, LineKind(kind)));
    const QStringList before = listingOf(w);

    if (command == DoubleClick) {
        w.ListBox1DblClick(); // the empty line's button is disabled, a double click still acts
    } else if (command == EnterWithoutLine) {
        QTest::keyClick(w.ListBox1(), Qt::Key_Return);
    } else {
        QPushButton* buttons[] = {w.Button1(), w.Button2(), w.Button3()};
        QVERIFY(buttons[command]->isEnabled());
        buttons[command]->click();
    }

    const QStringList after = listingOf(w);
    QCOMPARE(undo->text(), undoCaption(step));
    QCOMPARE(undo->isEnabled(), !step.isEmpty());
    QVERIFY(!redo->isEnabled());
    if (step.isEmpty()) {
        QCOMPARE(after, before);
        QCOMPARE(w.document().history().count(), 0);
        // The script is still what the file holds: New has nothing to ask.
        QVERIFY(!w.document().modified());
        w.New1Click();
        QVERIFY(fake->shown.empty());
        QCOMPARE(w.document().script().eventCount, 0);
        return;
    }
    QVERIFY(after != before);
    QVERIFY(w.document().modified());

    undo->trigger();
    QCOMPARE(listingOf(w), before);
    QVERIFY(!w.document().modified()); // back at the state the file holds
    QCOMPARE(undo->text(), undoCaption(QString()));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), redoCaption(step));
    QVERIFY(redo->isEnabled());

    redo->trigger();
    QCOMPARE(listingOf(w), after);
    QVERIFY(w.document().modified());
    QCOMPARE(undo->text(), undoCaption(step));
    QCOMPARE(redo->text(), redoCaption(QString()));
    QVERIFY(!redo->isEnabled());
    QCOMPARE(w.windowTitle(), "Runivo " + scriptPath);
}

// A new event whose action chooser is cancelled is one step with only its conditions.
void UndoRedoTest::eventMadeThroughTheRealDialogs() {
    Forms forms;
    Tmain& w = forms.main();
    w.New1Click();
    const QStringList fresh = listingOf(w);
    test::whenModalShownThen(
        [](QWidget* conditions) {
            auto* variable = conditions->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            variable->setCurrentIndex(0);
            emit variable->activated(0);
            conditions->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        },
        [](QWidget* chooser) {
            chooser->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
        });
    w.Button1()->click();
    QCOMPARE(w.document().script().eventCount, 1);
    const QStringList made = listingOf(w);
    QCOMPARE(made.mid(9, 2), (QStringList{"[イベント1]", "    1回だけ実行"}));
    QCOMPARE(action(w, "undo1")->text(), undoCaption("イベント1を作成"));

    action(w, "undo1")->trigger();
    QCOMPARE(listingOf(w), fresh);
    QCOMPARE(w.document().script().eventCount, 0);
    QVERIFY(!w.document().modified());
    action(w, "redo1")->trigger();
    QCOMPARE(listingOf(w), made);
    QCOMPARE(w.document().script().records[1].conditions[0].variable,
             ConditionVariable::CharacterX);
}

void UndoRedoTest::undoAcrossASave() {
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    openFixture(w);
    QAction* undo = action(w, "undo1");
    QAction* redo = action(w, "redo1");
    w.ListBox1()->setCurrentRow(6);
    w.Button2()->click(); // frame timing 250
    w.ListBox1()->setCurrentRow(1);
    w.Button2()->click(); // character a.gif
    const QString copy = dir.filePath("copy.rnv");
    fake->saveFiles.push_back(copy);
    w.namedsave1Click();
    QVERIFY(!w.document().modified());
    QCOMPARE(w.windowTitle(), "Runivo " + copy);

    // Back before the save: the script differs from its file, so New asks first.
    undo->trigger();
    QVERIFY(w.document().modified());
    QCOMPARE(w.document().script().frameTiming, 250);
    fake->answers.push_back(SaveAnswer::Cancel);
    w.New1Click();
    QCOMPARE(fake->shown.size(), std::size_t(1));
    QCOMPARE(w.document().script().frameTiming, 250); // Cancel kept the script and its history
    QCOMPARE(w.windowTitle(), "Runivo " + copy);      // the file name is no part of the history

    // Forward to the saved state again: nothing to ask.
    redo->trigger();
    QVERIFY(!w.document().modified());
    undo->trigger();
    undo->trigger();
    QVERIFY(w.document().modified()); // the opened state is no longer what the file holds
    QCOMPARE(w.document().script().frameTiming, 100);
    redo->trigger();
    redo->trigger();
    w.New1Click();
    QCOMPARE(fake->shown.size(), std::size_t(1));
    QCOMPARE(w.document().script().eventCount, 0);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled()); // New starts a fresh history
}

// Open's question saves the script, then its dialog is cancelled: the script stays, and the
// state it was saved in is the one that needs no question.
void UndoRedoTest::saveThatOpenAskedForIsTheSavedState() {
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    openFixture(w);
    w.ListBox1()->setCurrentRow(6);
    w.Button2()->click();
    fake->answers.push_back(SaveAnswer::Yes);
    w.Open1Click(); // saves to the file's own name, then the open dialog is cancelled
    QVERIFY(!w.document().modified());
    action(w, "undo1")->trigger();
    QVERIFY(w.document().modified());
    action(w, "redo1")->trigger();
    QVERIFY(!w.document().modified());
}

// Undo and redo rebuild the listing as any command does: a selected line above the first
// changed line stays selected, and the buttons follow the selection.
void UndoRedoTest::selectionFollowsTheRebuild() {
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    openFixture(w);
    w.ListBox1()->setCurrentRow(7);
    w.Button2()->click(); // anime speed 4: changes line 7 only
    const int header = lineOf(w, 1, LineKind::Header);
    w.ListBox1()->setCurrentRow(header);
    QVERIFY(!w.Button2()->isEnabled() && w.Button3()->isEnabled());
    action(w, "undo1")->trigger();
    QCOMPARE(w.ListBox1()->currentRow(), -1);
    QVERIFY(w.Button2()->isEnabled() && !w.Button3()->isEnabled());
    QCOMPARE(w.Button2()->text(), QStringLiteral("編集"));

    w.ListBox1()->setCurrentRow(2);
    action(w, "redo1")->trigger();
    QCOMPARE(w.ListBox1()->currentRow(), 2);
    QVERIFY(w.ListBox1()->item(7)->text().endsWith(QStringLiteral(": 4")));
}

// Before any script and after 新規作成 the history window opens on its one first row, and
// Escape closes it as it closes the help.
void UndoRedoTest::historyWindowOfAFreshScript() {
    Tmain w;
    w.show();
    QAction* history = action(w, "history1");
    for (bool started : {false, true}) {
        if (started)
            w.New1Click();
        QVERIFY(history->isEnabled());
        history->trigger();
        Thistorywindow* window = w.editMenu().historyWindow();
        QVERIFY(window && window->isVisible());
        const QAbstractItemModel* rows = window->View1()->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("最初の状態"));
        QTest::keyClick(window->View1(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
}

void UndoRedoTest::historyWindowGoesToTheChosenStep() {
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    openFixture(w);
    w.show();
    QStringList states{listingOf(w).join('\n')};
    for (int line : {6, 1, 7}) {
        w.ListBox1()->setCurrentRow(line);
        w.Button2()->click();
        states << listingOf(w).join('\n');
    }
    QVERIFY(!w.editMenu().historyWindow());
    QAction* history = action(w, "history1");
    QCOMPARE(history->text(), QStringLiteral("操作の履歴 ..."));
    history->trigger();
    Thistorywindow* window = w.editMenu().historyWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("操作の履歴"));
    QUndoView* view = window->View1();
    QAbstractItemModel* rows = view->model();
    QStringList names;
    for (int r = 0; r < rows->rowCount(); ++r)
        names << rows->index(r, 0).data().toString();
    QCOMPARE(names, (QStringList{"最初の状態", "フレームタイミングを変更", "キャラクタの画像を変更",
                                 "アニメスピードを変更"}));

    // Clicking a row goes back or forward to the state after that step.
    for (int row : {1, 3, 0, 2}) {
        const QRect rect = view->visualRect(rows->index(row, 0));
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(listingOf(w).join('\n'), states[row]);
        QCOMPARE(w.document().modified(), row != 0);
        QCOMPARE(action(w, "undo1")->isEnabled(), row != 0);
        QCOMPARE(action(w, "redo1")->isEnabled(), row != 3);
    }
    QCOMPARE(action(w, "redo1")->text(), redoCaption("アニメスピードを変更"));

    // A new script leaves the window with only its first row.
    fake->answers.push_back(SaveAnswer::No);
    w.New1Click();
    QCOMPARE(rows->rowCount(), 1);
}

void UndoRedoTest::keyboardShortcuts() {
    ChoosingEntryOperations dialogs;
    test::EntryOperationsForms forms(dialogs);
    Tmain w(&forms);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.ListBox1(), Qt::Key_Z, Qt::ControlModifier); // no script yet: nothing
    QCOMPARE(w.ListBox1()->count(), 0);

    openFixture(w);
    const QStringList opened = listingOf(w);
    w.ListBox1()->setFocus();
    w.ListBox1()->setCurrentRow(6);
    w.Button2()->click();
    const QStringList edited = listingOf(w);
    QVERIFY(edited != opened);

    struct Key {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const QStringList& shows;
    };
    const Key keys[] = {{Qt::ControlModifier, Qt::Key_Z, opened},
                        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, edited},
                        {Qt::ControlModifier, Qt::Key_Z, opened},
                        {Qt::ControlModifier, Qt::Key_Y, edited},
                        {Qt::ControlModifier, Qt::Key_Y, edited}}; // nothing left to redo
    for (const Key& k : keys) {
        QTest::keyClick(w.ListBox1(), k.key, k.modifiers);
        QCOMPARE(listingOf(w), k.shows);
    }

    // The same keys act while the history window has the focus.
    action(w, "history1")->trigger();
    Thistorywindow* window = w.editMenu().historyWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->View1(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listingOf(w), opened);
    QTest::keyClick(window->View1(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(listingOf(w), edited);
}

void UndoRedoTest::drops_data() {
    QTest::addColumn<QStringList>("files"); // names in the temporary folder, or full URLs
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one script") << QStringList{"two.rnv"} << QString() << true;
    QTest::newRow("upper-case suffix") << QStringList{"TWO.RNV"} << QString() << true;
    QTest::newRow("two scripts") << QStringList{"two.rnv", "TWO.RNV"} << QString() << false;
    QTest::newRow("another kind of file") << QStringList{"two.txt"} << QString() << false;
    QTest::newRow("remote address")
        << QStringList{"http://example.org/two.rnv"} << QString() << false;
    QTest::newRow("plain text") << QStringList() << QStringLiteral("two.rnv") << false;
    // Only a regular file is taken, also through a link; anything else would be refused
    // by the read only after the drop looked accepted.
    QTest::newRow("link to a script") << QStringList{"link.rnv"} << QString() << true;
    QTest::newRow("folder named as a script") << QStringList{"folder.rnv"} << QString() << false;
    QTest::newRow("pipe named as a script") << QStringList{"pipe.rnv"} << QString() << false;
    QTest::newRow("missing script") << QStringList{"gone.rnv"} << QString() << false;
}

void UndoRedoTest::drops() {
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    for (const char* copy : {"TWO.RNV", "two.txt"})
        QFile::copy(scriptPath, dir.filePath(QString::fromLatin1(copy)));
    if (!QFileInfo::exists(dir.filePath("folder.rnv"))) { // the folder serves every row
        QVERIFY(QFile::link(scriptPath, dir.filePath("link.rnv")));
        QVERIFY(QDir(dir.path()).mkdir("folder.rnv"));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.rnv")).constData(), 0600), 0);
    }
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << (f.contains(':') ? QUrl(f) : QUrl::fromLocalFile(dir.filePath(f)));
    Tmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const DragOutcome outcome = dragAndDrop(w, urls, text);
    QCOMPARE(outcome.entered, opens);
    QCOMPARE(outcome.dropped, opens);
    if (!opens) {
        QTest::qWait(20);
        QCOMPARE(w.ListBox1()->count(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo"));
        return;
    }
    const QString path = dir.filePath(files.front());
    QTRY_COMPARE(w.windowTitle(), "Runivo " + path);
    QCOMPARE(w.document().script().eventCount, 2);
    QVERIFY(!w.document().modified());
    QVERIFY(fake->fileDialogs.empty()); // the drop gave the path: no open dialog
    QVERIFY(!action(w, "undo1")->isEnabled());
}

// The drop asks the save question first; Cancel keeps the script, No opens the file.
void UndoRedoTest::dropAsksToSaveFirst() {
    Tmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.New1Click();
    test::Change(w.document(), [](ScriptContent& s) { s.records[0].width = 77; });
    const QList<QUrl> urls{QUrl::fromLocalFile(scriptPath)};

    fake->answers.push_back(SaveAnswer::Cancel);
    QVERIFY(dragAndDrop(w, urls).dropped);
    QTRY_COMPARE(fake->shown.size(), std::size_t(1));
    QCOMPARE(fake->shown[0].text, QStringLiteral("現在のスクリプトを保存しますか？"));
    QCOMPARE(w.document().script().records[0].width, 77);
    QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));

    fake->answers.push_back(SaveAnswer::No);
    QVERIFY(dragAndDrop(w, urls).dropped);
    QTRY_COMPARE(w.windowTitle(), "Runivo " + scriptPath);
    QCOMPARE(w.document().script().records[0].width, test::TwoEvents().records[0].width);
    QCOMPARE(fake->shown.size(), std::size_t(2));
}

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
