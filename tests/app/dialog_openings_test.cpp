// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the program opens with the keyboard focus on OK, at its first opening and
// at every later one, whatever had the focus when it last closed.
#include "app/forms.h"
#include "app/unit14_about_box.h"
#include "dialogs/dialog_support.h"
#include "platform/fake_platform.h"
#include "tests/support/dialog_table.h"
#include "tests/support/modal_driver.h"

#include <algorithm>
#include <functional>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

namespace {

// The program's own form of the dialog class, or nothing.
QDialog* formOf(Forms& forms, const QMetaObject* form) {
    for (QWidget* w : forms.all())
        if (w->metaObject() == form)
            return static_cast<QDialog*>(w);
    return nullptr;
}

QString okFocusProblem(QWidget* dialog, int opening) {
    QWidget* focused = dialog->focusWidget();
    const QString name = focused ? focused->objectName() : QStringLiteral("nothing");
    if (name == QLatin1String("OKBtn") || name == QLatin1String("OKButton"))
        return {};
    return QStringLiteral("%1 opening %2: focus on %3")
        .arg(dialog->objectName())
        .arg(opening)
        .arg(name);
}

// Leaves the focus on the last control of the dialog's Tab chain that is not OK, as a user
// who tabbed through it would, then closes the dialog.
void moveFocusOffOkAndClose(QWidget* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->objectName() == QLatin1String("CancelBtn"))
            b->setFocus();
    QTest::keyClick(dialog, Qt::Key_Escape);
    if (dialog->isVisible()) // the about box has no Cancel: Escape still closes it
        static_cast<QDialog*>(dialog)->reject();
}

} // namespace

class DialogOpeningsTest : public QObject {
    Q_OBJECT

  private slots:
    void okHasTheFocusAtEveryOpening() {
        FakePlatform fake;
        Forms forms;
        std::vector<std::function<void()>> openings;
        for (const test::DialogRow& row : test::Dialogs()) {
            QDialog* dialog = formOf(forms, row.form);
            QVERIFY2(dialog, row.unit);
            openings.push_back([&row, dialog] { row.open(*dialog); });
        }
        openings.push_back([&forms] { RunCentred(forms.AboutBox()); });

        QStringList problems;
        std::size_t shown = 0;
        for (const std::function<void()>& open : openings) {
            for (int opening = 1; opening <= 3; ++opening) {
                test::whenModalShown([&](QWidget* dialog) {
                    ++shown;
                    if (QString p = okFocusProblem(dialog, opening); !p.isEmpty())
                        problems << p;
                    moveFocusOffOkAndClose(dialog);
                });
                open();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(shown, 3 * openings.size());
    }

    // The table of dialogs holds every dialog form of the program but the about box and
    // the preview, which have tests of their own.
    void everyDialogFormHasARow() {
        FakePlatform fake;
        Forms forms;
        for (QWidget* form : forms.all()) {
            if (!qobject_cast<QDialog*>(form) || form == &forms.AboutBox() ||
                form == &forms.previewdialog())
                continue;
            const auto& rows = test::Dialogs();
            QVERIFY2(std::any_of(rows.begin(), rows.end(),
                                 [form](const test::DialogRow& row) {
                                     return row.form == form->metaObject();
                                 }),
                     form->metaObject()->className());
        }
    }
};

QTEST_MAIN(DialogOpeningsTest)
#include "dialog_openings_test.moc"
