// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/grid_image.h"
#include "dialogs/grid_ruler.h"
#include "dialogs/unit10_acceleration_dialog.h"
#include "grid_test_support.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace runivo;
using namespace runivo::test;

// Drives the acceleration dialog through its named widgets and reads the outcome from labels,
// preview pixels and the caller's variables. One dialog and one fake platform serve all the tests;
// init() reloads and shows the dialog and cleanup() rejects it, so a test starts from zero
// acceleration at unit scale. Tests of the preview call beginEdit() again with their own numbers.
// Tests of the written values hide the dialog first, then run the modal EditAcceleration() while a
// callback works the widgets.
class AccelerationDialogTest : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // Members are built in order of declaration, so the fake platform exists before the dialog and
    // outlives it.
    Txyacceleratedialog dialog;

    GridImage* image() { return child<GridImage>(dialog, "Image1"); }
    const QImage& img() { return dialog.picker().image(); }

    // Columns on row 140 (inside every box's height, off the grid lines) that are blue.
    QList<int> blueColumnsOnRow(int y) {
        QList<int> columns;
        // The image is 257 pixels wide, so the last column is 256.
        for (int x = 0; x < 257; ++x)
            if (pixelAt(img(), x, y) == kBlue)
                columns << x;
        return columns;
    }

  private slots:
    void init() {
        dialog.beginEdit(0, 0, 32, 32, 0, 0, true, true);
        dialog.show();
    }
    void cleanup() { dialog.reject(); }

    // With acceleration 1 and no speed, box n starts at 128 + n(n+1)/2: n = 3 gives 134 and n = 8
    // gives 164. Its right edge lies 31 columns further on, so the last one is 164 + 31 = 195.
    void previewsNineBoxesAtUnitScale() {
        dialog.beginEdit(1, 0, 32, 32, 0, 0, true, true);
        // Left edges 128 .. 164 and right edges 159 .. 195 of the nine boxes.
        const QList<int> expected{128, 129, 131, 134, 138, 143, 149, 156, 159,
                                  160, 162, 164, 165, 169, 174, 180, 187, 195};
        QCOMPARE(blueColumnsOnRow(140), expected);
        QCOMPARE(pixelAt(img(), 129, 128), kRed); // the acceleration line (128,128)-(129,128)
    }

    // Without an acceleration there is no line: the centre keeps the resting box's corner.
    void zeroAccelerationDrawsNoLine() {
        dialog.beginEdit(0, 0, 32, 32, 0, 0, true, true);
        QCOMPARE(pixelAt(img(), 128, 128), kBlue);
        // Speeds of 5 and 3 make the boxes travel but are no acceleration, so the centre pixel
        // must stay blue here too.
        dialog.beginEdit(0, 0, 32, 32, 5, 3, true, true);
        QCOMPARE(pixelAt(img(), 128, 128), kBlue);
    }

    // At scale 2 one image pixel stands for two page pixels: a 32-pixel box is drawn 16 wide, and
    // the path has 17 boxes instead of nine.
    void halfScaleDrawsSeventeenHalfSizeBoxes() {
        dialog.beginEdit(1, 0, 32, 32, 0, 0, true, true);
        child<QRadioButton>(dialog, "RadioButton2")->click();
        QCOMPARE(dialog.picker().scale(), 2);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("64"));
        QList<int> expected;
        for (int n = 0; n <= 16; ++n) {
            // The distance is summed in page pixels and halved afterwards, dropping the remainder:
            // n = 5 gives 15 / 2 = 7, so column 135, and n = 16 gives 136 / 2 = 68, so column 196.
            // Halving each step separately would give other columns.
            const int left = 128 + (n * (n + 1) / 2) / 2;
            expected << left << left + 15;
        }
        // Boxes 0 and 1 both start at 128, because 1 / 2 is 0, and box 8 starts at 146, after box
        // 0 has ended at 143. Sorting must come first, since unique() drops only equal neighbours.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        QCOMPARE(blueColumnsOnRow(137), expected);
        QCOMPARE(pixelAt(img(), 129, 143), kBlue); // bottom row of the first box, 16 high
        QCOMPARE(pixelAt(img(), 129, 144), kWhite);
        // The pointer readout is in page pixels, a press sets the plain pixel offset.
        hoverTo(image(), {138, 128});
        QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QStringLiteral("(20,0)"));
        press(image(), {138, 128});
        // Column 138 is 10 pixels right of the centre. The readout multiplies that by the scale,
        // 10 * 2 = 20, while the stored value stays 10.
        QCOMPARE(dialog.picker().valueX(), 10);
        release(image(), {138, 128});
    }

    // With the ruler at its narrowest, the grid width follows the scale: at scale 4 it is 2 * 4 =
    // 8 page pixels, which is again 8 / 4 = 2 pixels in the image.
    void narrowRulerThenScaleChangeGivesTwoTimesScale() {
        child<GridRuler>(dialog, "Header1")->setGridSection(1);
        // By keyboard: arrows move the selection within the group.
        child<QRadioButton>(dialog, "RadioButton2")->click();
        // Focus needs an active window, and the arrow key starts from the focused button.
        QApplication::setActiveWindow(&dialog);
        child<QRadioButton>(dialog, "RadioButton2")->setFocus();
        QTest::keyClick(child<QRadioButton>(dialog, "RadioButton2"), Qt::Key_Down);
        QVERIFY(child<QRadioButton>(dialog, "RadioButton3")->isChecked());
        QCOMPARE(dialog.picker().scale(), 4);
        QCOMPARE(dialog.picker().gridWidth(), 8);
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("8"));
        // Row 21 is odd and so falls between the horizontal lines; only the vertical line at 128 +
        // 2 can colour column 130.
        QCOMPARE(pixelAt(img(), 130, 21), kSilver); // pixel spacing still 2
        QCOMPARE(pixelAt(img(), 131, 21), kWhite);
    }

    void farBoxesLeaveTheImage() {
        dialog.beginEdit(100, 100, 32, 32, 300, -300, true, true);
        // Only box 0 at the origin lies inside; the path leaves at once without a crash.
        QCOMPARE(pixelAt(img(), 128, 140), kBlue);
        // 159 is the right edge of box 0, 128 + 31.
        QCOMPARE(pixelAt(img(), 159, 140), kBlue);
    }

    void previewSpeedsAreNeverWrittenBack() {
        // init() has already shown the dialog without a modal loop. It is hidden so that
        // EditAcceleration() can open it again as a modal one.
        dialog.hide();
        std::int16_t ax = 2, ay = 3;
        // The callback has to be set up before the call below, which returns only once the dialog
        // is closed.
        whenModalShown([&](QWidget*) {
            dialog.findChild<QLineEdit*>("Edit3")->setText("40");
            // A leading $ marks a hexadecimal number, so this is read as 16.
            dialog.findChild<QLineEdit*>("Edit4")->setText("$10");
            dialog.findChild<QLineEdit*>("Edit1")->setText("-5");
            dialog.findChild<QPushButton*>("OKBtn")->click();
        });
        const AxisEditResult r = dialog.EditAcceleration(ax, ay, 32, 32, 7, 8, true, false);
        QVERIFY(r.accepted);
        QVERIFY(r.useX);
        QVERIFY(!r.useY);
        QCOMPARE(ax, std::int16_t(-5));
        QCOMPARE(ay, std::int16_t(0)); // the y axis was off
        // The typed speeds stay inside the dialog for its preview; only ax and ay are passed as
        // variables to be changed.
        QCOMPARE(dialog.previewSpeedX(), std::int16_t(40));
        QCOMPARE(dialog.previewSpeedY(), std::int16_t(16));
        // The next opening starts again from the record's speeds and at unit scale.
        dialog.beginEdit(0, 0, 32, 32, 7, 8, true, true);
        QCOMPARE(dialog.previewSpeedX(), std::int16_t(7));
        QCOMPARE(child<QLineEdit>(dialog, "Edit3")->text(), QStringLiteral("7"));
        QVERIFY(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
        QCOMPARE(dialog.picker().scale(), 1);
    }

    void keyboardReachesEveryFieldInReadingOrder() {
        // Of the radio buttons only the checked RadioButton1 is a tab stop; the others are reached
        // with the arrow keys.
        QCOMPARE(tabOrder(child<QWidget>(dialog, "CheckBox1")),
                 (QStringList{"CheckBox1", "Edit1", "CheckBox2", "Edit2", "RadioButton1", "Edit3",
                              "Edit4", "OKBtn", "CancelBtn", "HelpBtn"}));
        QCOMPARE(image()->accessibleName(), QStringLiteral("加速度グリッド"));
        QCOMPARE(child<QWidget>(dialog, "Header1")->accessibleName(),
                 QStringLiteral("グリッド幅の目盛り"));
    }

    void cancelWritesNothing() {
        dialog.hide();
        std::int16_t ax = 2, ay = 3;
        whenModalShown([&](QWidget*) {
            // A press on the grid picks a new acceleration, so there is a change for Cancel to
            // discard.
            press(dialog.findChild<GridImage*>("Image1"), {0, 0});
            dialog.findChild<QPushButton*>("CancelBtn")->click();
        });
        QVERIFY(!dialog.EditAcceleration(ax, ay, 32, 32, 0, 0, true, true).accepted);
        QCOMPARE(ax, std::int16_t(2));
        QCOMPARE(ay, std::int16_t(3));
        // The fake is shared by the tests, so this also relies on no earlier test having asked for
        // help.
        QCOMPARE(fake.helpContexts.size(), 0u);
        child<QPushButton>(dialog, "HelpBtn")->click();
        QCOMPARE(fake.helpContexts, std::vector<int>{6});
    }
};

// The generated main() creates the QApplication before the test object, which the dialog member
// needs because it is a widget.
QTEST_MAIN(AccelerationDialogTest)
#include "unit10_acceleration_dialog_test.moc"
