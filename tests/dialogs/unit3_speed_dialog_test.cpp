// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/grid_image.h"
#include "dialogs/grid_ruler.h"
#include "dialogs/unit3_speed_dialog.h"
#include "grid_test_support.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace runivo;
using namespace runivo::test;

// Drives the speed dialog through its widgets and checks the speed held by its picker, the texts
// shown and the pixels drawn. init() opens the shared dialog at speed (0, 0) with both axes on
// before a test function or data row runs, and cleanup() rejects it afterwards, so a test starts
// from a known state. Pointer positions turn into speeds by subtracting the image centre, 128.
// Tests of the modal entry hide the shared dialog and register their script before calling
// EditSpeed, because that call returns after the dialog has closed.
class SpeedDialogTest : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // Declared after fake, so it is built later and destroyed earlier; swapping the two would let
    // the dialog outlive the platform object.
    Txyspeeddialog dialog;

    GridImage* image() { return child<GridImage>(dialog, "Image1"); }
    QString text(const char* edit) { return child<QLineEdit>(dialog, edit)->text(); }

  private slots:
    void init() {
        // The first two arguments are the starting speed; the last two switch the x and y axes on.
        dialog.beginEdit(0, 0, 32, 32, true, true);
        dialog.show();
    }
    void cleanup() { dialog.reject(); }

    // OK has the focus when the dialog opens; Tab then goes round the fields first, in
    // reading order, and only then the buttons.
    void tabGoesRoundTheFieldsBeforeTheButtons() {
        dialog.activateWindow();
        // Keyboard focus exists only in an active window, so the focus checks below have to wait
        // for activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(dialog, "OKBtn"));
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            // The key goes to whichever widget has the focus at that moment. Starting from OKBtn,
            // seven presses close the ring, which is why OKBtn comes last in the expected list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"CancelBtn", "HelpBtn", "CheckBox1", "Edit1", "CheckBox2",
                                       "Edit2", "OKBtn"}));
    }

    void drawsTheBoxAtRestAndMovedBySpeed() {
        // With speed (5, -3) the red box starts at 128 + 5 = 133 and 128 - 3 = 125, and its far
        // edges lie 31 pixels further on, at 164 and 156.
        dialog.beginEdit(5, -3, 32, 32, true, true);
        const QImage& img = dialog.picker().image();
        QCOMPARE(img.format(), QImage::Format_RGB32);
        QCOMPARE(img.size(), QSize(257, 257));
        // Blue box: pixels 128..159 in both directions.
        for (auto [x, y] : {std::pair{128, 128}, {159, 140}, {140, 159}, {159, 159}})
            QCOMPARE(pixelAt(img, x, y), kBlue);
        QCOMPARE(pixelAt(img, 160, 140), kSilver); // grid line 32 right of the axis
        // White inside the blue box shows that it is an outline. Likewise (159, 140) above is blue
        // although it lies within the red box, so that one is not filled either.
        QCOMPARE(pixelAt(img, 150, 150), kWhite);
        // Red box: top-left at (133, 125), drawn over the blue one.
        for (auto [x, y] : {std::pair{133, 125}, {164, 125}, {133, 156}, {164, 156}, {133, 128}})
            QCOMPARE(pixelAt(img, x, y), kRed);
        QCOMPARE(pixelAt(img, 165, 125), kWhite);
        QCOMPARE(pixelAt(img, 133, 157), kWhite);
        // Axes gray, crossed by the later silver lines.
        QCOMPARE(pixelAt(img, 128, 40), kGray);
        // 40 is not a multiple of 32 away from 128, so no grid line crosses the axes here; 96 is
        // (128 - 32), so the next check hits a crossing.
        QCOMPARE(pixelAt(img, 40, 128), kGray);
        QCOMPARE(pixelAt(img, 128, 96), kSilver);
    }

    void pressAndDragSetTheSpeedFromTheCentre() {
        // The offset from the centre is the speed: 0 - 128 = -128 and 256 - 128 = 128, with y
        // growing downwards.
        press(image(), {0, 256});
        QCOMPARE(dialog.picker().valueX(), -128);
        QCOMPARE(dialog.picker().valueY(), 128);
        QCOMPARE(text("Edit1"), QStringLiteral("-128"));
        QCOMPARE(text("Edit2"), QStringLiteral("128"));
        // Beyond the image while the button is held: offsets used as they are.
        dragTo(image(), {300, -20});
        QCOMPARE(dialog.picker().valueX(), 172);
        QCOMPARE(dialog.picker().valueY(), -148);
        QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("(172,-148)"));
        release(image(), {300, -20});
        // After the release the pointer still updates the label, 256 - 128 = 128 on both axes, but
        // the speed keeps the last dragged value.
        hoverTo(image(), {256, 256});
        QCOMPARE(dialog.picker().valueX(), 172);
        QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("(128,128)"));
    }

    void uncheckedAxisStaysZeroWhileDragging() {
        dialog.beginEdit(7, 9, 32, 32, true, true);
        // Switching the axis off discards its 7 at once. Switching it on again at the end enables
        // the field but leaves 0, so the old speed does not come back.
        child<QCheckBox>(dialog, "CheckBox1")->click();
        QCOMPARE(text("Edit1"), QStringLiteral("0"));
        QVERIFY(!child<QLineEdit>(dialog, "Edit1")->isEnabled());
        press(image(), {200, 100});
        dragTo(image(), {210, 90});
        QCOMPARE(dialog.picker().valueX(), 0);
        // Only y follows the drag: 90 - 128 = -38.
        QCOMPARE(dialog.picker().valueY(), -38);
        release(image(), {210, 90});
        child<QCheckBox>(dialog, "CheckBox1")->click();
        QVERIFY(child<QLineEdit>(dialog, "Edit1")->isEnabled());
        QCOMPARE(dialog.picker().valueX(), 0);
    }

    void textThatIsNotAnIntegerReadsZeroAndStays() {
        auto* edit = child<QLineEdit>(dialog, "Edit1");
        QTest::keyClicks(edit, "12");
        QCOMPARE(dialog.picker().valueX(), 12);
        // The value falls to 0 while the field keeps what was typed; rewriting the field would
        // destroy text the user is still editing.
        edit->setText("12abc");
        QCOMPARE(dialog.picker().valueX(), 0);
        QCOMPARE(edit->text(), QStringLiteral("12abc"));
        // 70000 - 65536 = 4464.
        edit->setText("70000"); // wraps at 16 bits
        QCOMPARE(dialog.picker().valueX(), 4464);
    }

    void narrowRulerGivesTheSmallestGrid_data() {
        QTest::addColumn<int>("width");
        // Both widths lie below the smallest grid of 2 and must be raised to it.
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }
    void narrowRulerGivesTheSmallestGrid() {
        QFETCH(int, width);
        child<GridRuler>(dialog, "Header1")->setGridSection(width);
        QCOMPARE(dialog.picker().gridWidth(), 2);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("2"));
        const QImage& img = dialog.picker().image();
        // Lines fall on even distances from 128: column 130 is one step right and column 0 is 64
        // steps left. Row 21 is an odd distance away, so no horizontal line hides the result, and
        // column 131 falls between two lines.
        QCOMPARE(pixelAt(img, 130, 21), kSilver);
        QCOMPARE(pixelAt(img, 0, 21), kSilver);
        QCOMPARE(pixelAt(img, 131, 21), kWhite);
        QCOMPARE(pixelAt(img, 131, 20), kSilver); // a horizontal line
    }

    void rulerDividerDragSetsTheGridAndIsBounded() {
        auto* ruler = child<GridRuler>(dialog, "Header1");
        QWidget* viewport = ruler->viewport();
        // A 32-pixel section covers pixels 0 to 31, so this takes hold of its last pixel. Moving
        // 20 pixels left leaves 32 - 20 = 12.
        QTest::mousePress(viewport, Qt::LeftButton, {}, {31, 8});
        QTest::mouseMove(viewport, {11, 8});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, {11, 8});
        QCOMPARE(ruler->gridSection(), 12);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("12"));
        // Dragged past its end, the first section fills the whole 129-pixel ruler, and the
        // divider can still be taken back from the ruler's last pixel.
        QTest::mousePress(viewport, Qt::LeftButton, {}, {12, 8});
        QTest::mouseMove(viewport, {300, 8});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, {300, 8});
        QCOMPARE(ruler->gridSection(), 129);
        QCOMPARE(dialog.picker().gridWidth(), 129);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("129"));
        // A step of 129 puts the nearest lines at 128 - 129 = -1 and 128 + 129 = 257, both just
        // outside the image's columns 0 to 256.
        QCOMPARE(pixelAt(dialog.picker().image(), 0, 21), kWhite); // only the axes remain
        // Pixel 128 is the last of the full section; moving to 60 takes off 68, and 129 - 68 = 61.
        QTest::mousePress(viewport, Qt::LeftButton, {}, {128, 8});
        QTest::mouseMove(viewport, {60, 8});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, {60, 8});
        QCOMPARE(ruler->gridSection(), 61);
        // The bound holds for a width set from code as well as for one reached by dragging.
        ruler->setGridSection(500);
        QCOMPARE(ruler->gridSection(), 129);
        // Reopening resets the ruler to 32.
        dialog.beginEdit(0, 0, 32, 32, true, true);
        QCOMPARE(ruler->gridSection(), 32);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("32"));
    }

    void entryOperationWritesBackOnlyOnOk_data() {
        QTest::addColumn<bool>("flagX");
        QTest::addColumn<bool>("flagY");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("speedX");
        QTest::addColumn<int>("speedY");
        QTest::newRow("both on, ok") << true << true << "OKBtn" << true << 60 << 60;
        // An axis that is off is written back as 0 on OK; the caller's 4 is not kept. Only
        // cancelling leaves both speeds as they were.
        QTest::newRow("only x, ok") << true << false << "OKBtn" << true << 60 << 0;
        QTest::newRow("both off, ok") << false << false << "OKBtn" << true << 0 << 0;
        QTest::newRow("cancel") << true << true << "CancelBtn" << false << 3 << 4;
    }
    void entryOperationWritesBackOnlyOnOk() {
        QFETCH(bool, flagX);
        QFETCH(bool, flagY);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(int, speedX);
        QFETCH(int, speedY);
        dialog.hide();
        Txyspeeddialog fresh; // first use of a dialog
        std::int16_t sx = 3, sy = 4;
        QWidget* shown = nullptr;
        QWidget* focused = nullptr;
        whenModalShown([&](QWidget* w) {
            shown = w;
            // focusWidget() of the dialog gives its focus child even if the window is not active.
            // The values are stored and checked after the call, since a failing QCOMPARE in here
            // would leave just the lambda.
            focused = fresh.focusWidget();
            // 188 - 128 = 60 on both axes, the speed expected for an axis that is on.
            press(fresh.findChild<GridImage*>("Image1"), {188, 188});
            fresh.findChild<QPushButton*>(button)->click();
        });
        const AxisEditResult r = fresh.EditSpeed(sx, sy, 32, 32, flagX, flagY);
        QCOMPARE(shown, &fresh);
        QCOMPARE(focused, fresh.findChild<QPushButton*>("OKBtn"));
        QCOMPARE(r.accepted, accepted);
        QCOMPARE(sx, std::int16_t(speedX));
        QCOMPARE(sy, std::int16_t(speedY));
        if (accepted) {
            QCOMPARE(r.useX, flagX);
            QCOMPARE(r.useY, flagY);
        }
    }

    void enterAcceptsAndEscapeCancels() {
        dialog.hide();
        std::int16_t sx = 1, sy = 2;
        whenModalShown([&](QWidget* w) {
            auto* edit = dialog.findChild<QLineEdit*>("Edit1");
            edit->setFocus();
            edit->setText("-9");
            // The key is sent to the dialog itself, after the new text has already been taken over
            // as the speed.
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY(dialog.EditSpeed(sx, sy, 32, 32, true, true).accepted);
        QCOMPARE(sx, std::int16_t(-9));
        // This run opens with the -9 stored by the first one, which must survive the cancel.
        whenModalShown([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!dialog.EditSpeed(sx, sy, 32, 32, true, true).accepted);
        QCOMPARE(sx, std::int16_t(-9));
    }

    void helpShowsTopicFiveAndStaysOpen() {
        child<QPushButton>(dialog, "HelpBtn")->click();
        // Exactly one help request, and the dialog is still open after it.
        QCOMPARE(fake.helpContexts, std::vector<int>{5});
        QVERIFY(dialog.isVisible());
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// the class.
QTEST_MAIN(SpeedDialogTest)
#include "unit3_speed_dialog_test.moc"
