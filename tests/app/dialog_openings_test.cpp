// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the program opens with the keyboard focus on OK, at its first opening and
// at every later one, whatever had the focus when it last closed.
#include "app/forms.h"
#include "app/unit14_about_box.h"
#include "dialogs/dialog_support.h"
#include "editing/entry_operations.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <functional>
#include <QPushButton>
#include <QtTest>

using namespace runivo;

namespace {

struct Opening {
    const char* form;
    std::function<void(Forms&)> open; // runs the form modally once
};

const std::vector<Opening>& openings() {
    static const std::vector<Opening> all = {
        {"startpointdialog",
         [](Forms& f) {
             PositionText x, y;
             f.entryOperations().EditStartPoint(x, y, 32, 32);
         }},
        {"xyspeeddialog",
         [](Forms& f) {
             std::int16_t x = 0, y = 0;
             f.entryOperations().EditSpeed(x, y, 32, 32, true, true);
         }},
        {"imagesetdialog",
         [](Forms& f) {
             ImageList images;
             f.entryOperations().EditImageSet(images);
         }},
        {"eventdialog",
         [](Forms& f) {
             EventRecord r = BlankRecord();
             f.entryOperations().EditCondition(r);
         }},
        {"frametimingdialog",
         [](Forms& f) {
             std::uint16_t t = 100;
             f.entryOperations().EditFrameTiming(t);
         }},
        {"animespeeddialog",
         [](Forms& f) {
             std::uint8_t s = 3;
             f.entryOperations().EditAnimeSpeed(s, 100, 2);
         }},
        {"imagesizedialog",
         [](Forms& f) {
             std::int16_t w = 32, h = 32;
             f.entryOperations().EditImageSize(w, h);
         }},
        {"endtypedialog",
         [](Forms& f) {
             bool erase = true;
             f.entryOperations().EditEndType(erase);
         }},
        {"xyacceleratedialog",
         [](Forms& f) {
             std::int16_t x = 0, y = 0;
             f.entryOperations().EditAcceleration(x, y, 32, 32, 0, 0, true, true);
         }},
        {"addprogramdialog",
         [](Forms& f) {
             f.entryOperations().PickAction({{ActionKind::End, "終了"}});
         }},
        {"flagsetdialog",
         [](Forms& f) {
             std::uint8_t op = 0;
             std::int16_t v = 0;
             f.entryOperations().EditFlag(op, v);
         }},
        {"AboutBox", [](Forms& f) { RunCentred(f.AboutBox()); }},
    };
    return all;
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
        QStringList problems;
        for (const Opening& o : openings()) {
            for (int opening = 1; opening <= 3; ++opening) {
                test::whenModalShown([&](QWidget* dialog) {
                    if (QString p = okFocusProblem(dialog, opening); !p.isEmpty())
                        problems << p;
                    moveFocusOffOkAndClose(dialog);
                });
                o.open(forms);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(DialogOpeningsTest)
#include "dialog_openings_test.moc"
