// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its two states, the edit buttons, the save question on every path that
// drops a script, the caption, the colours and the keys of the list box.
#include "app/edit_menu.h"
#include "app/forms.h"
#include "app/listing_font.h"
#include "app/unit1_main_window.h"
#include "codec/cp932_codec.h"
#include "model/script_file.h"
#include "platform/fake_platform.h"
#include "tests/support/document_changes.h"
#include "tests/support/entry_operations_forms.h"
#include "tests/support/modal_driver.h"
#include "tests/support/recording_entry_operations.h"

#include <array>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <QUndoView>

using namespace runivo;

namespace {

QStringList enabledActions(Tmain& w) {
    QStringList names;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->isEnabled() && !a->isSeparator() && !a->objectName().isEmpty() && !a->menu())
            names << a->objectName();
    names.sort();
    return names;
}

// One event that shows every kind of line: two conditions (so a combinator line) and all
// eight actions.
void addFullEvent(ScriptContent& s) {
    s.eventCount = 1;
    EventRecord& e = s.records[1];
    e.conditions[0].variable = ConditionVariable::CharacterX;
    e.conditions[1].variable = ConditionVariable::FrameCount;
    e.hasMove = e.hasSpeedX = e.hasAccelY = e.hasAnimeSpeed = e.hasCharacter = true;
    e.hasSize = e.hasFlag = e.hasEnd = true;
}

int firstLineOfKind(const Tmain& w, LineKind kind) {
    const auto& targets = w.listing().targets;
    for (std::size_t k = kInitialSettingsLines; k < targets.size(); ++k)
        if (targets[k].kind == kind)
            return static_cast<int>(k);
    return -1;
}

// A shown main window whose editing dialogs are a recording double, on a new script with
// one event whose program moves the character: a short listing, so the list box has room
// below its last line.
void addMoveEvent(Tmain& w);

struct MoveEventWindow {
    test::RecordingEntryOperations dialogs;
    test::EntryOperationsForms forms{dialogs};
    Tmain w{&forms};

    bool show() {
        w.show();
        const bool active = QTest::qWaitForWindowActive(&w);
        addMoveEvent(w);
        return active;
    }
};

void addMoveEvent(Tmain& w) {
    w.New1Click();
    test::Show(w.document(), [](AnimeScript& s) {
        s.eventCount = 1;
        s.records[1].conditions[0].variable = ConditionVariable::CharacterX;
        s.records[1].hasMove = true;
    });
}

QPoint centreOfLine(Tmain& w, int line) {
    return w.ListBox1()->visualItemRect(w.ListBox1()->item(line)).center();
}

QByteArray writeScriptFile(const QString& path, const AnimeScript& s) {
    const QByteArray bytes = QFile::encodeName(path);
    const Status status = WriteScriptFile(bytes.toStdString(), s);
    return status.ok() ? bytes : QByteArray();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        QVERIFY(dir.isValid());
    }
    void cleanup() { fake.reset(); }

    void startsWithoutDocument() {
        Tmain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo"));
        QCOMPARE(w.ListBox1()->count(), 0);
        QVERIFY(!w.Button1()->isEnabled() && !w.Button2()->isEnabled() &&
                !w.Button3()->isEnabled());
        // The history window too: it shows the one first row.
        const QStringList atStart{"Exit1",  "New1",  "Open1",    "about1",
                                  "bgcol1", "help1", "history1", "txtcol1"};
        QCOMPARE(enabledActions(w), atStart);
        QCOMPARE(w.size(), QSize(550, 503));
        QCOMPARE(w.findChild<QWidget*>("Panel1")->width(), 120);
        QVERIFY(w.Button2()->isDefault());
        QCOMPARE(w.ListBox1()->accessibleName(), QStringLiteral("スクリプト"));
        // No caption carries a mnemonic; undo and redo have the only shortcut keys.
        QStringList withKeys;
        for (QAction* a : w.findChildren<QAction*>()) {
            QVERIFY2(!a->text().contains('&'), qPrintable(a->text()));
            if (!a->shortcuts().isEmpty())
                withKeys << a->objectName();
        }
        withKeys.sort();
        QCOMPARE(withKeys, (QStringList{"redo1", "undo1"}));
    }

    void newScriptEntersEditing() {
        Tmain w;
        w.New1Click();
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));
        QCOMPARE(w.ListBox1()->count(), 9);
        QCOMPARE(w.ListBox1()->item(0)->text(), QStringLiteral("初期設定"));
        QVERIFY(w.Button1()->isEnabled() && w.Button2()->isEnabled() && !w.Button3()->isEnabled());
        const QStringList editing{"Exit1",     "Makescript1", "New1",         "Open1",
                                  "about1",    "bgcol1",      "help1",        "history1",
                                  "makehtml1", "namedsave1",  "preview1",     "save1",
                                  "test1",     "txtcol1",     "currenthtml1", "currentscript1"};
        QStringList expected = editing;
        expected.sort();
        QCOMPARE(enabledActions(w), expected);
        QVERIFY(!w.document().modified());
        QVERIFY(fake->shown.empty());
    }

    void updateButtons_data() {
        QTest::addColumn<int>("kind"); // -1: the row is given as a line number instead
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::newRow("no selection") << -1 << -1 << "編集" << true << false;
        QTest::newRow("初期設定") << -1 << 0 << "編集" << false << false;
        QTest::newRow("first setting") << -1 << 1 << "編集" << true << false;
        QTest::newRow("last setting") << -1 << 7 << "編集" << true << false;
        QTest::newRow("empty line") << -1 << 8 << "編集" << false << false;
        QTest::newRow("condition") << 0 << 0 << "条件変更" << true << false;
        for (int kind = 1; kind <= 8; ++kind)
            QTest::addRow("action %d", kind) << kind << 0 << "編集" << true << true;
        QTest::newRow("program") << 9 << 0 << "追加" << true << false;
        QTest::newRow("header") << 10 << 0 << "編集" << false << true;
    }

    void updateButtons() {
        QFETCH(int, kind);
        QFETCH(int, line);
        Tmain w;
        w.New1Click();
        test::Show(w.document(), addFullEvent);
        const int row = kind < 0 ? line : firstLineOfKind(w, static_cast<LineKind>(kind));
        QVERIFY(kind < 0 || row >= kInitialSettingsLines);
        // Start from the opposite of what is expected, so every field is seen to change.
        QFETCH(QString, caption);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        w.Button2()->setText("x");
        w.Button2()->setEnabled(!edit);
        w.Button3()->setEnabled(!remove);
        w.ListBox1()->setCurrentRow(row); // as a click or the arrow keys would
        if (row < 0)
            w.UpdateButtons();
        QCOMPARE(w.Button2()->text(), caption);
        QCOMPARE(w.Button2()->isEnabled(), edit);
        QCOMPARE(w.Button3()->isEnabled(), remove);
    }

    // A rebuild keeps the selection above the first changed line and drops it otherwise.
    void selectionAcrossRebuild_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("afterwards");
        QTest::newRow("above the change") << 2 << 2;
        QTest::newRow("on the change") << 7 << -1;
        QTest::newRow("below the change") << 8 << -1;
    }

    void selectionAcrossRebuild() {
        QFETCH(int, selected);
        QFETCH(int, afterwards);
        Tmain w;
        w.New1Click();
        QListWidgetItem* firstLine = w.ListBox1()->item(0);
        w.ListBox1()->setCurrentRow(selected);
        // Changes line 7, "アニメスピード".
        test::Show(w.document(), [](AnimeScript& s) { s.records[0].animeSpeed = 3; });
        QCOMPARE(w.ListBox1()->currentRow(), afterwards);
        QCOMPARE(w.ListBox1()->selectedItems().size(), afterwards < 0 ? 0 : 1);
        QCOMPARE(w.ListBox1()->item(0), firstLine); // unchanged lines are left alone
        QVERIFY(w.ListBox1()->item(7)->text().endsWith(QStringLiteral(": 3")));
        QVERIFY(!w.document().modified()); // the history says what is modified, not a rebuild
    }

    void selectionAloneKeepsModified() {
        Tmain w;
        w.New1Click();
        w.ListBox1()->setCurrentRow(3);
        QVERIFY(!w.document().modified());
    }

    // What New does with unsaved changes for each answer to the question.
    void querySaveOnNew_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDialogGivesName");
        QTest::addColumn<bool>("startsNew");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel keeps the script")
            << int(SaveAnswer::Cancel) << false << false << false;
        QTest::newRow("no drops it") << int(SaveAnswer::No) << false << true << false;
        QTest::newRow("yes saves first") << int(SaveAnswer::Yes) << true << true << true;
        QTest::newRow("yes, save dialog cancelled")
            << int(SaveAnswer::Yes) << false << false << false;
    }

    void querySaveOnNew() {
        QFETCH(int, answer);
        QFETCH(bool, saveDialogGivesName);
        QFETCH(bool, startsNew);
        QFETCH(bool, written);
        Tmain w;
        w.New1Click();
        test::Change(w.document(), [](ScriptContent& s) { s.records[0].width = 77; });
        const QString target = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".rnv");
        fake->answers.push_back(SaveAnswer(answer));
        fake->saveFiles.push_back(saveDialogGivesName ? std::optional(target) : std::nullopt);

        w.New1Click();

        QCOMPARE(fake->shown.size(), std::size_t(1));
        QCOMPARE(fake->shown[0].text, QStringLiteral("現在のスクリプトを保存しますか？"));
        QCOMPARE(w.document().script().records[0].width, startsNew ? 32 : 77);
        QCOMPARE(w.document().modified(), !startsNew);
        QCOMPARE(QFileInfo(target).size(), written ? qint64(kScriptFileSize) : qint64(0));
        QCOMPARE(w.document().fileName().empty(), true); // untitled before, untitled after New
    }

    void noQuestionWithoutChanges() {
        Tmain w;
        w.New1Click();
        w.New1Click();
        w.Exit1Click();
        QVERIFY(fake->shown.empty());
    }

    // A failed save that the question asked for stops the command: nothing else happens.
    void failedSaveStopsOpen() {
        Tmain w;
        w.New1Click();
        test::MakeModified(w.document());
        fake->answers.push_back(SaveAnswer::Yes);
        fake->saveFiles.push_back(dir.filePath("no-such-folder/x.rnv"));
        fake->openFiles.push_back(dir.filePath("never.rnv"));
        w.Open1Click();
        QCOMPARE(fake->errors(), QStringList{"不正なファイル名です。"});
        QCOMPARE(fake->fileDialogs.size(), std::size_t(1)); // no open dialog after it
        QVERIFY(w.document().modified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo ")); // the old caption stays
    }

    // Yes, then the open dialog is cancelled: the saved script stays, no longer modified.
    void openCancelledAfterSave() {
        Tmain w;
        w.New1Click();
        test::Change(w.document(), [](ScriptContent& s) { s.records[0].height = 5; });
        const QString target = dir.filePath("kept.rnv");
        fake->answers.push_back(SaveAnswer::Yes);
        fake->saveFiles.push_back(target);
        w.Open1Click();
        QCOMPARE(w.document().script().records[0].height, 5);
        QVERIFY(!w.document().modified());
        QCOMPARE(w.windowTitle(), "Runivo " + target);
        QCOMPARE(fake->fileDialogs.back().key, QStringLiteral("OpenDialog1"));
    }

    void saveAsSetsCaptionAndLaterSaveWritesThere() {
        Tmain w;
        w.New1Click();
        const QString target = dir.filePath("猫.rnv");
        fake->saveFiles.push_back(target);
        w.namedsave1Click();
        QCOMPARE(w.windowTitle(), "Runivo " + target);
        QVERIFY(!w.document().modified());
        const FileDialogSettings settings = fake->fileDialogs.at(0);
        QCOMPARE(settings.defaultSuffix, QStringLiteral("rnv"));
        QCOMPARE(settings.filters.size(), 2);

        QFile::remove(target);
        test::MakeModified(w.document());
        w.save1Click();
        QCOMPARE(fake->fileDialogs.size(), std::size_t(1)); // no second dialog
        QCOMPARE(QFileInfo(target).size(), qint64(kScriptFileSize));
    }

    void openLoadsScript() {
        AnimeScript saved;
        ResetScript(saved);
        saved.eventCount = 1;
        saved.records[1].hasSpeedY = true;
        const QString path = dir.filePath("one.rnv");
        QVERIFY(!writeScriptFile(path, saved).isEmpty());
        Tmain w;
        fake->openFiles.push_back(path);
        w.Open1Click();
        QVERIFY(fake->errors().isEmpty());
        QCOMPARE(w.windowTitle(), "Runivo " + path);
        QCOMPARE(w.document().script().eventCount, 1);
        QVERIFY(w.ListBox1()->count() > 9);
        QVERIFY(!w.document().modified());
        QVERIFY(w.Button1()->isEnabled());
    }

    // A file with texts no output may write opens whole; one message lists every such text
    // (control characters shown as escapes) and where to mend them.
    void openTellsTheTextsThatCannotBeUsed() {
        AnimeScript saved;
        ResetScript(saved);
        saved.records[0].images = {"a.gif", "http://h/"};
        saved.records[0].posX = "1\x1b[2J";
        saved.eventCount = 1;
        saved.records[1].conditions[0].variable = ConditionVariable::FrameCount;
        saved.records[1].conditions[0].value = "eval(name)";
        const QString path = dir.filePath("crafted.rnv");
        QVERIFY(!writeScriptFile(path, saved).isEmpty());
        Tmain w;
        fake->openFiles.push_back(path);
        w.Open1Click();
        QCOMPARE(w.windowTitle(), "Runivo " + path);
        QVERIFY(w.document().script().records == saved.records);
        QVERIFY(!w.document().modified());
        QCOMPARE(fake->plains(),
                 QStringList{QStringLiteral(
                     "このスクリプトには、ページに書けない値があります\n"
                     "初期設定の開始位置のx座標「1\\x1B[2J」\n"
                     "イベント1の実行条件1の値「eval(name)」\n"
                     "初期設定の絵2の名前「http://h/」\n"
                     "位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx vy ax ay fc fl "
                     "の名前、+ - * / % の計算、かっこと空白だけです。絵はページのフォルダにある"
                     "ファイルの名前で、「/」や「\\」で始めることも、最初の「/」より前に「:」を"
                     "書くこともできません。それぞれのダイアログで直すまで、スクリプトを作成でき"
                     "ません。")});
        // A file whose texts all serve says nothing.
        fake->openFiles.push_back(path);
        saved.records[0].images.pop_back();
        saved.records[0].posX = "w/2-16";
        saved.records[1].conditions[0].value = "fc-1";
        QVERIFY(!writeScriptFile(path, saved).isEmpty());
        w.Open1Click();
        QCOMPARE(fake->plains().size(), 1);
    }

    // A file that cannot be read leaves the new, untitled script Open had started.
    void failedOpenLeavesUntitledScript_data() {
        QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "ファイルが見つかりません。";
        QTest::newRow("short") << QByteArray(2498, '\0') << "ファイルの末尾以降を読み込みました。";
    }

    void failedOpenLeavesUntitledScript() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = dir.filePath("bad.rnv");
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Tmain w;
        w.New1Click();
        test::Show(w.document(), [](AnimeScript& s) { s.records[0].width = 99; });
        fake->openFiles.push_back(path);
        w.Open1Click();
        QCOMPARE(fake->errors(), QStringList{message});
        QCOMPARE(w.windowTitle(), QStringLiteral("Runivo "));
        QCOMPARE(w.document().script().records[0].width, 32);
        QVERIFY(w.document().fileName().empty());
        QVERIFY(!w.document().modified());
        QCOMPARE(w.ListBox1()->count(), 9);
    }

    void closeAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel") << int(SaveAnswer::Cancel) << false;
        QTest::newRow("no") << int(SaveAnswer::No) << true;
    }

    void closeAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        Tmain w;
        w.show();
        w.New1Click();
        test::MakeModified(w.document());
        fake->answers.push_back(SaveAnswer(answer));
        QSignalSpy closed(&w, &Tmain::closed);
        w.Exit1Click();
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(closed.size(), closes ? 1 : 0);
        QCOMPARE(fake->shown.size(), std::size_t(1));
        QVERIFY(fake->saveFiles.empty() && fake->fileDialogs.empty());
    }

    // Both colour commands share one remembered colour; the colours outlive New and Open.
    void coloursShareDialogAndSurviveNew() {
        Tmain w;
        const QColor background(10, 20, 30), text(200, 100, 0);
        QCOMPARE(w.ListBox1()->palette().color(QPalette::Base), QColor(64, 128, 128));
        QCOMPARE(w.ListBox1()->palette().color(QPalette::Text), QColor(Qt::white));
        fake->colours = {background, std::nullopt, text};
        w.bgcol1Click();
        w.txtcol1Click(); // cancelled: nothing changes
        w.txtcol1Click();
        QCOMPARE(fake->colourDialogInitials.at(1), background);
        QCOMPARE(fake->colourDialogInitials.at(2), background);
        w.New1Click();
        fake->openFiles.push_back(dir.filePath("missing.rnv"));
        w.Open1Click();
        QCOMPARE(w.ListBox1()->palette().color(QPalette::Base), background);
        QCOMPARE(w.ListBox1()->palette().color(QPalette::Text), text);
    }

    // F1 in the main window and in the history window beside it shows the main topic.
    void f1ShowsTheMainTopic() {
        Tmain w;
        w.New1Click();
        w.show();
        QTest::keyClick(w.ListBox1(), Qt::Key_F1);
        QCOMPARE(fake->helpContexts, std::vector<int>{2});
        w.findChild<QAction*>("history1")->trigger();
        QTest::keyClick(w.editMenu().historyWindow()->View1(), Qt::Key_F1);
        QCOMPARE(fake->helpContexts, (std::vector<int>{2, 2}));
    }

    void helpAndAbout() {
        Forms forms;
        forms.main().help1Click();
        QCOMPARE(fake->helpContexts, std::vector<int>{2});
        QString title;
        bool okFocused = false;
        QStringList texts;
        test::whenModalShown([&](QWidget* box) {
            title = box->windowTitle();
            okFocused = box->focusWidget() && box->focusWidget()->objectName() == "OKButton";
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            box->findChild<QPushButton*>("OKButton")->click();
        });
        forms.main().about1Click();
        QCOMPARE(title, QStringLiteral("バージョン情報"));
        QVERIFY(okFocused);
        // The program's name, its version and its authors, and no address that reaches no one.
        QCOMPARE(texts, (QStringList{"Runivo editor", "Version 1.00", "the Runivo editor team"}));
    }

    // A click below the last line or a Ctrl+click on the selected line leaves no line
    // selected, although Qt keeps a current line: the window then acts on none.
    void hiddenSelectionActsOnNone_data() {
        QTest::addColumn<bool>("ctrlClick");
        QTest::newRow("click below the last line") << false;
        QTest::newRow("Ctrl+click on the selected line") << true;
    }
    void hiddenSelectionActsOnNone() {
        QFETCH(bool, ctrlClick);
        MoveEventWindow window;
        QVERIFY(window.show());
        Tmain& w = window.w;
        const int move = firstLineOfKind(w, LineKind::Move);
        QWidget* viewport = w.ListBox1()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOfLine(w, move));
        QVERIFY(w.Button3()->isEnabled());

        const QPoint below(viewport->width() / 2, viewport->height() - 4);
        QVERIFY(!w.ListBox1()->itemAt(below));
        if (ctrlClick)
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, centreOfLine(w, move));
        else
            QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
        QVERIFY(w.ListBox1()->selectedItems().isEmpty());
        QCOMPARE(w.Button2()->text(), QStringLiteral("編集"));
        QVERIFY(w.Button2()->isEnabled());
        QVERIFY(!w.Button3()->isEnabled());

        w.Button3Click(); // as the handler would run whatever the button shows
        QTest::keyClick(w.ListBox1(), Qt::Key_Delete);
        QVERIFY(w.document().script().records[1].hasMove);
        w.Button2Click();
        QTest::keyClick(w.ListBox1(), Qt::Key_Return);
        QVERIFY(window.dialogs.calls.empty());
    }

    // Enter presses the button that has the focus.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("line");       // -1: the line that shows the move action
        QTest::addColumn<QString>("opened"); // "": no dialog, the action is deleted
        QTest::newRow("イベント作成") << 1 << 2 << "EditCondition";
        QTest::newRow("編集") << 2 << 2 << "EditImageSize";
        QTest::newRow("削除") << 3 << -1 << "";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, button);
        QFETCH(int, line);
        QFETCH(QString, opened);
        MoveEventWindow window;
        QVERIFY(window.show());
        Tmain& w = window.w;
        w.ListBox1()->setCurrentRow(line < 0 ? firstLineOfKind(w, LineKind::Move) : line);
        QPushButton* target = std::array{w.Button1(), w.Button2(), w.Button3()}[button - 1];
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
        if (opened.isEmpty()) {
            QVERIFY(window.dialogs.calls.empty());
            QVERIFY(!w.document().script().records[1].hasMove);
        } else {
            QVERIFY(!window.dialogs.calls.empty());
            QCOMPARE(QString::fromStdString(window.dialogs.calls.front().operation), opened);
        }
    }

    // Enter presses the default button; Delete presses the delete button only when it acts.
    void keysOfTheListBox() {
        Tmain w;
        w.show();
        w.New1Click();
        int edits = 0, deletes = 0;
        connect(w.Button2(), &QPushButton::clicked, [&] { ++edits; });
        connect(w.Button3(), &QPushButton::clicked, [&] { ++deletes; });
        w.ListBox1()->setFocus();
        w.ListBox1()->setCurrentRow(2);
        QTest::keyClick(w.ListBox1(), Qt::Key_Return);
        QTest::keyClick(w.ListBox1(), Qt::Key_Delete);
        QCOMPARE(edits, 1);
        QCOMPARE(deletes, 0);
        w.Button3()->setEnabled(true);
        QTest::keyClick(w.ListBox1(), Qt::Key_Delete);
        QCOMPARE(deletes, 1);
    }

    // The listing lines up its colons by byte count: a double-byte character must take
    // exactly two half-width cells, and the rows are 18 pixels high.
    void listingColumnsLineUp() {
        Tmain w;
        w.show();
        w.New1Click();
        const QFontMetrics metrics(w.ListBox1()->font());
        const int cell = metrics.horizontalAdvance(QLatin1Char('0'));
        QVERIFY(cell > 0);
        for (int i = 1; i < 8; ++i) {
            const std::string bytes = ToCp932(w.ListBox1()->item(i)->text());
            const std::size_t colon = bytes.find(':');
            QVERIFY(colon != std::string::npos);
            const QString before = FromCp932(bytes.substr(0, colon));
            QCOMPARE(metrics.horizontalAdvance(before), int(colon) * cell);
        }
        QCOMPARE(w.ListBox1()->visualItemRect(w.ListBox1()->item(1)).height(), kListingItemHeight);
    }

  private:
    std::unique_ptr<FakePlatform> fake;
    QTemporaryDir dir;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
