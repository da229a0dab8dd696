// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard alone: the menu bar opened with F10 or Alt, walked with
// the arrows, an item run with Enter and left with Escape; the listing's focus shown while
// no line is selected.
//
// The same tests run twice: on the offscreen platform with keys sent through Qt, and on a
// real X server under a window manager (RUNIVO_REAL_KEYS=1, see run_under_window_manager.sh)
// with the keys typed through the X server by xdotool, as a user's keyboard would.
#include "app/edit_menu.h"
#include "app/unit1_main_window.h"
#include "platform/fake_platform.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <QUndoView>

using namespace runivo;

namespace {

bool realKeys() {
    return qEnvironmentVariableIntValue("RUNIVO_REAL_KEYS") == 1;
}

struct Key {
    Qt::Key qt;
    const char* x11; // the keysym name xdotool takes
};

constexpr Key kF10{Qt::Key_F10, "F10"};
constexpr Key kDown{Qt::Key_Down, "Down"};
constexpr Key kRight{Qt::Key_Right, "Right"};
constexpr Key kReturn{Qt::Key_Return, "Return"};
constexpr Key kEscape{Qt::Key_Escape, "Escape"};
constexpr Key kF1{Qt::Key_F1, "F1"};

// Where a key typed now goes: the open menu, or else the focus widget of the active window.
QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

void type(const Key& key) {
    if (realKeys()) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), QString::fromLatin1(key.x11)}),
                 0);
        QTest::qWait(150); // the X server and the window manager deliver it in their time
        return;
    }
    QTest::keyClick(keyTarget(), key.qt);
}

// Alt pressed and released with nothing else between.
void typeAltAlone() {
    if (realKeys()) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), QStringLiteral("alt")}),
                 0);
        QTest::qWait(150);
        return;
    }
    QWidget* target = keyTarget();
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

// A key typed with a modifier held, such as Alt+X or Shift+F10.
struct Chord {
    Qt::Key modifierKey;
    Qt::KeyboardModifier modifier;
    const char* x11Modifier;
    Key key;
};

void typeChord(const Chord& chord) {
    if (realKeys()) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"),
                                    QString::fromLatin1(chord.x11Modifier) + '+' + chord.key.x11}),
                 0);
        QTest::qWait(150);
        return;
    }
    QWidget* target = keyTarget();
    QTest::keyPress(target, chord.modifierKey, chord.modifier);
    QTest::keyClick(target, chord.key.qt, chord.modifier);
    QTest::keyRelease(target, chord.modifierKey, Qt::NoModifier);
}

// Alt held down while the mouse clicks `widget`, then released.
void clickWithAltHeld(QWidget& widget) {
    const QPoint centre = widget.rect().center();
    if (realKeys()) {
        const QPoint global = widget.mapToGlobal(centre);
        QCOMPARE(
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(global.x()),
                               QString::number(global.y()), QStringLiteral("keydown"),
                               QStringLiteral("alt"), QStringLiteral("click"), QStringLiteral("1"),
                               QStringLiteral("keyup"), QStringLiteral("alt")}),
            0);
        QTest::qWait(150);
        return;
    }
    QWidget* target = keyTarget();
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::AltModifier, centre);
    QTest::keyRelease(keyTarget(), Qt::Key_Alt, Qt::NoModifier);
}

QMenu* menu(Tmain& w, const char* name) {
    return w.findChild<QMenu*>(QString::fromLatin1(name));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        window = std::make_unique<Tmain>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->ListBox1()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window->ListBox1());
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
        fake.reset();
    }

    // F10 and Alt alone open the first menu with its first item current; the arrows move
    // on to the next item that can run, Enter runs it.
    void openKeyOpensTheFirstMenuAndEnterRunsTheItem_data() {
        QTest::addColumn<bool>("alt");
        QTest::newRow("F10") << false;
        QTest::newRow("Alt alone") << true;
    }
    void openKeyOpensTheFirstMenuAndEnterRunsTheItem() {
        QFETCH(bool, alt);
        QMenu* file = menu(*window, "File1");
        if (alt)
            typeAltAlone();
        else
            type(kF10);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QCOMPARE(file->activeAction()->objectName(), QStringLiteral("New1"));
        // No document yet: the save commands cannot run and are passed over.
        type(kDown);
        QCOMPARE(file->activeAction()->objectName(), QStringLiteral("Open1"));
        type(kDown);
        QCOMPARE(file->activeAction(), menu(*window, "samples1")->menuAction());
        type(kDown);
        QCOMPARE(file->activeAction()->objectName(), QStringLiteral("help1"));
        type(kReturn);
        QTRY_COMPARE(fake->helpContexts, std::vector<int>{2});
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Right moves to the next menu; Escape closes the menu, a second Escape leaves the
    // menu bar and the keys go to the listing again. The captions carry no mnemonics.
    void arrowsMoveBetweenMenusAndEscapeLeaves() {
        type(kF10);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu(*window, "File1"));
        type(kRight);
        QTRY_COMPARE(QApplication::activePopupWidget(), window->menuBar()->actions()[1]->menu());
        type(kEscape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        type(kEscape);
        QTRY_VERIFY(!window->menuBar()->activeAction());
        QTRY_COMPARE(QApplication::focusWidget(), window->ListBox1());
        for (QAction* action : window->menuBar()->actions())
            QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->text()));
    }

    // Alt held for another key or a click is a modifier, not the menu key; F10 with a
    // modifier is another key than F10.
    void keysThatOpenNoMenu_data() {
        QTest::addColumn<int>("chord"); // an index into the chords below, or -1 for the click
        QTest::newRow("Alt+X") << 0;
        QTest::newRow("Shift+F10") << 1;
        QTest::newRow("Ctrl+F10") << 2;
        QTest::newRow("Alt held for a click") << -1;
    }
    void keysThatOpenNoMenu() {
        QFETCH(int, chord);
        const Chord chords[] = {
            {Qt::Key_Alt, Qt::AltModifier, "alt", {Qt::Key_X, "x"}},
            {Qt::Key_Shift, Qt::ShiftModifier, "shift", kF10},
            {Qt::Key_Control, Qt::ControlModifier, "ctrl", kF10},
        };
        if (chord < 0)
            clickWithAltHeld(*window->ListBox1()->viewport());
        else
            typeChord(chords[chord]);
        QTest::qWait(100);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!window->menuBar()->activeAction());
        QCOMPARE(QApplication::focusWidget(), window->ListBox1()); // the keys go on as before
    }

    // F1 shows the main window's help; in the history window, opened on a fresh script,
    // Escape closes it and the keys go back to the main window.
    void f1HelpsAndEscapeClosesTheHistory() {
        type(kF1);
        QTRY_COMPARE(fake->helpContexts, std::vector<int>{2});
        window->findChild<QAction*>(QStringLiteral("history1"))->trigger();
        Thistorywindow* history = window->editMenu().historyWindow();
        QVERIFY(history);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(history->View1()));
        type(kEscape);
        QTRY_VERIFY(!history->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
    }

    // With no line selected the list draws no focus mark of its own; the listing frame
    // shows the focus instead, and goes when the focus leaves.
    void listingShowsTheFocusWithoutASelection() {
        QAction* newScript = window->findChild<QAction*>(QStringLiteral("New1"));
        newScript->trigger();
        QListWidget* list = window->ListBox1();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), -1);
        const QImage focused = list->viewport()->grab().toImage();
        window->Button1()->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        const QImage unfocused = list->viewport()->grab().toImage();
        QVERIFY(focused != unfocused);
        // The mark is drawn at the edge, in the list's text colour.
        const QColor text = list->palette().color(QPalette::Text);
        int marked = 0;
        for (int x = 0; x < focused.width(); ++x)
            marked += focused.pixelColor(x, 1) == text && unfocused.pixelColor(x, 1) != text;
        QVERIFY2(marked > focused.width() / 4, qPrintable(QString::number(marked)));
    }

  private:
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<Tmain> window;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
