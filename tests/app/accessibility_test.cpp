// SPDX-License-Identifier: GPL-3.0-or-later
// Every form created at start-up, walked as a screen reader and a keyboard user meet it:
// each control has an accessible name that says what it is, every dialog answers Enter
// with its default button (OK wherever there is one) and Escape with Cancel, and Tab
// reaches OK (or the close button of a dialog that only shows), Cancel and Help in that
// order.
//
// Which widgets are controls. A widget of a form is checked when it would be visible
// with the form (isVisibleTo) and either takes focus by Tab or is one of the kinds the
// user works with the mouse alone (buttons, edit fields, drop-down lists, item views,
// sliders, spin boxes, header rulers, text views, the grid images, the preview canvas).
// Disabled controls are checked too: they are enabled later in the same session (the
// edit buttons, the condition rows) and a screen reader lists them all the same.
// A widget that Qt builds inside a control is part of it, not a control: anything whose
// object name starts with "qt_", and anything inside a drop-down list, a spin box or a
// scroll area's frame (viewport, scroll bars and their containers, an item view's
// headers). Only what a QScrollArea scrolls is walked again as ordinary widgets.
//
// What a name is. QAccessibleInterface::text(Name) must not be empty. Where Qt gives a
// control its value as its name (a drop-down list on this desktop shows its current
// item), the name says nothing of what the control is, so such a control must also be
// labelled: an accessibleName of its own or a label whose buddy it is. A name set on a
// control must be the name announced.
#include "app/forms.h"
#include "app/unit1_main_window.h"
#include "platform/fake_platform.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace runivo;

namespace {

const QString kOk = QStringLiteral("OK");
const QString kClose = QStringLiteral("閉じる");
const QString kCancel = QStringLiteral("キャンセル");
const QString kHelp = QStringLiteral("ヘルプ");

bool isControlKind(const QWidget* w) {
    static const char* const kinds[] = {"QAbstractButton",   "QLineEdit",
                                        "QComboBox",         "QAbstractItemView",
                                        "QAbstractSlider",   "QAbstractSpinBox",
                                        "QTextEdit",         "QPlainTextEdit",
                                        "runivo::GridImage", "runivo::PreviewCanvas"};
    for (const char* kind : kinds)
        if (w->inherits(kind))
            return true;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

// True when `w` is a piece Qt builds inside another control of `form`.
bool isInsideControl(const QWidget* w, const QWidget* form) {
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && p != form; child = p, p = p->parentWidget()) {
        if (child->objectName().startsWith(QLatin1String("qt_")))
            return true;
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
        if (auto* area = qobject_cast<const QScrollArea*>(p->parentWidget());
            area && p == area->viewport() && child == area->widget())
            continue; // the scrolled content is the form's own
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return w->objectName().startsWith(QLatin1String("qt_"));
}

QList<QWidget*> controlsOf(QWidget* form) {
    QList<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isVisibleTo(form) && !w->isWindow() && isControlKind(w) && !isInsideControl(w, form))
            controls << w;
    return controls;
}

QString describe(const QWidget* form, const QWidget* w) {
    return QStringLiteral("%1 (%2): %3 %4")
        .arg(form->objectName(), form->windowTitle(),
             QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The failure text for an unnamed control, or nothing when it is named.
QString nameProblem(const QWidget* form, QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return describe(form, w) + QStringLiteral(" has no accessible interface");
    const QString name = iface->text(QAccessible::Name);
    if (name.trimmed().isEmpty())
        return describe(form, w) + QStringLiteral(" has no name");
    if (!w->accessibleName().isEmpty() && name != w->accessibleName())
        return describe(form, w) + QStringLiteral(" is announced as \"%1\", not by its name \"%2\"")
                                       .arg(name, w->accessibleName());
    const bool nameIsValue = name == iface->text(QAccessible::Value);
    if (nameIsValue && w->accessibleName().isEmpty() &&
        iface->relations(QAccessible::Label).isEmpty())
        return describe(form, w) + QStringLiteral(" is named only by its value \"%1\"").arg(name);
    return {};
}

// The widgets Tab visits, in order, starting from the form's first tab stop.
QList<QWidget*> tabChain(QWidget* form) {
    QList<QWidget*> chain;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled())
            chain << w;
    return chain;
}

QPushButton* buttonCaptioned(QWidget* form, const QString& caption) {
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisibleTo(form))
            return b;
    return nullptr;
}

QPushButton* defaultButton(QWidget* form) {
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(form))
            return b;
    return nullptr;
}

// The problems with the dialog's keys: OK is the default button, Enter presses the
// default and Escape rejects, and Tab reaches OK, then Cancel, then Help.
QStringList keyProblems(QDialog* dialog) {
    QStringList problems;
    const QString where =
        QStringLiteral("%1 (%2)").arg(dialog->objectName(), dialog->windowTitle());
    QPushButton* ok = buttonCaptioned(dialog, kOk);
    QPushButton* byDefault = defaultButton(dialog);
    if (!byDefault)
        return {where + QStringLiteral(" has no default button")};
    if (ok && byDefault != ok)
        problems << where + QStringLiteral(": OK is not the default button");
    QList<QWidget*> chain = tabChain(dialog);
    qsizetype last = -1;
    for (const QString& caption : {ok ? kOk : kClose, kCancel, kHelp}) {
        QPushButton* b = buttonCaptioned(dialog, caption);
        if (!b)
            continue;
        const qsizetype at = chain.indexOf(b);
        if (at < 0)
            problems << where + QStringLiteral(": Tab never reaches ") + caption;
        else if (at < last)
            problems << where + QStringLiteral(": Tab reaches ") + caption +
                            QStringLiteral(" too early");
        last = std::max(last, at);
    }

    // The keys go to whatever has the focus when the dialog opens, as the user's would.
    const auto focused = [dialog] {
        return dialog->focusWidget() ? dialog->focusWidget() : static_cast<QWidget*>(dialog);
    };
    dialog->show();
    QTest::keyClick(focused(), Qt::Key_Escape);
    if (dialog->isVisible() || dialog->result() != QDialog::Rejected)
        problems << where + QStringLiteral(": Escape does not cancel");
    dialog->hide();

    QSignalSpy pressed(byDefault, &QAbstractButton::clicked);
    dialog->show();
    QTest::keyClick(focused(), Qt::Key_Return);
    if (pressed.count() != 1)
        problems << where + QStringLiteral(": Enter in %1 does not press %2")
                                .arg(focused()->objectName(), byDefault->text());
    dialog->hide();
    return problems;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlIsNamed() {
        FakePlatform fake;
        Forms forms;
        QStringList problems;
        for (QWidget* form : forms.all()) {
            const QList<QWidget*> controls = controlsOf(form);
            if (controls.isEmpty()) // every form has at least its list or its OK button
                problems << form->objectName() + QStringLiteral(": no control found");
            for (QWidget* w : controls)
                if (QString problem = nameProblem(form, w); !problem.isEmpty())
                    problems << problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The menu has no shortcut keys, so Alt is the keyboard's way in: Alt, Down opens the
    // file menu on its first item, Enter runs New.
    void mainMenuAnswersTheKeyboard() {
        FakePlatform fake;
        Forms forms;
        forms.main().show();
        QVERIFY(QTest::qWaitForWindowActive(&forms.main()));
        QTest::keyClick(&forms.main(), Qt::Key_Alt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_COMPARE(forms.main().windowTitle(), QStringLiteral("Runivo "));
        QCOMPARE(forms.main().ListBox1()->count(), 9);
    }

    void everyDialogAnswersEnterEscapeAndTab() {
        FakePlatform fake;
        Forms forms;
        QStringList problems;
        int dialogs = 0;
        for (QWidget* form : forms.all())
            if (auto* dialog = qobject_cast<QDialog*>(form)) {
                ++dialogs;
                problems << keyProblems(dialog);
            }
        QVERIFY(dialogs > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
