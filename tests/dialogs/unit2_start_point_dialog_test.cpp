// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/cp932_codec.h"
#include "dialogs/grid_image.h"
#include "dialogs/unit2_start_point_dialog.h"
#include "grid_test_support.h"
#include "platform/fake_platform.h"
#include "tests/support/child_widget.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace runivo;
using namespace runivo::test;

// Drives the start point dialog with simulated mouse and keyboard input and reads fields, labels,
// image pixels and the fake platform's records. Picking has two stages: in the overview a left
// click on a cell chooses the reference, then fine mode confines the pointer, shows offsets and
// zooms at two opposite corners until a further click ends it. The dialog and the fake are shared,
// so init() clears the recorded pointer moves and reloads the texts 10 and 20, and cleanup()
// rejects the dialog. Tests of the caller's texts run the modal EditStartPoint() with a callback.
class StartPointDialogTest : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // Declared after the fake, so that the platform is there first and goes last.
    Tstartpointdialog dialog;

    GridImage* image() { return child<GridImage>(dialog, "Image1"); }
    QString text(const char* name) {
        if (auto* edit = dialog.findChild<QLineEdit*>(name)) // a field, or else a label
            return edit->text();
        return child<QLabel>(dialog, name)->text();
    }
    // Three labels for the x axis come first, then three for the y axis.
    QStringList edgeLabels() {
        QStringList labels;
        for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"})
            labels << text(name);
        return labels;
    }
    void open(const char* x = "10", const char* y = "20") {
        dialog.beginEdit(PositionText(x), PositionText(y), 32, 32);
    }
    // Overview: point at a pixel of the wanted cell and click it.
    void enterFineMode(QPoint at) {
        // The move comes before the press because a press alone does not stand for a position
        // pointed at; see leftClickBeforeAnyMoveKeepsTheFields.
        hoverTo(image(), at);
        press(image(), at);
        release(image(), at);
    }
    // Each move into a zooming corner changes the scale by one step at most, so several steps take
    // several moves.
    void pushPointer(QPoint corner, int times) {
        for (int i = 0; i < times; ++i)
            hoverTo(image(), corner);
    }

  private slots:
    void init() {
        fake.pointerMoves.clear();
        open();
        dialog.show();
    }
    // Runs after a failed test too, so one that stopped in fine mode does not hand an open dialog
    // to the next.
    void cleanup() { dialog.reject(); }

    void overviewMoveShowsReferenceAndPrefixes() {
        hoverTo(image(), {256, 100});
        // x 256 falls in cell 3, counted from the right edge, and y 100 in cell 1, counted back
        // from the centre.
        QCOMPARE(text("Label9"), QStringLiteral("(w-,h/2-)"));
        const QImage& img = dialog.image();
        // The red lines mark the references of the cell under the pointer, here x = 256 and y =
        // 128. Row and column 40 are used because no grid line passes there.
        QCOMPARE(pixelAt(img, 256, 40), kRed); // right edge line, 2 pixels wide
        QCOMPARE(pixelAt(img, 255, 40), kRed);
        QCOMPARE(pixelAt(img, 40, 128), kRed);
        QCOMPARE(pixelAt(img, 40, 127), kRed);
        QCOMPARE(pixelAt(img, 64, 40), kSilver); // overview grid every 64 pixels
        QCOMPARE(pixelAt(img, 65, 40), kWhite);
        hoverTo(image(), {10, 10});
        // Cell 0 has an empty prefix on both axes, so only the brackets and the comma remain.
        QCOMPARE(text("Label9"), QStringLiteral("(,)"));
    }

    void pickInCellOneThreeCountsFromCentreAndBottom() {
        // 100 / 64 is cell 1 and 230 / 64 is cell 3; both count backward, which puts the anchor at
        // the bottom right.
        enterFineMode({100, 230});
        QVERIFY(dialog.fineMode());
        QCOMPARE(dialog.anchor(), AnchorCorner::BottomRight);
        QVERIFY(fake.pointerConfined);
        // The area is 257 pixels each way because 256 is a valid coordinate; a smaller one would
        // put the far edge out of reach.
        QCOMPARE(fake.confinedRect, QRect(image()->mapToGlobal(QPoint(0, 0)), QSize(257, 257)));
        QCOMPARE(edgeLabels(), (QStringList{"-256", "-128", "中央", "-256", "-128", "下端"}));
        // Anchor edges in red: the bottom row and the right column.
        QCOMPARE(pixelAt(dialog.image(), 40, 256), kRed);
        QCOMPARE(pixelAt(dialog.image(), 256, 40), kRed);
        QCOMPARE(pixelAt(dialog.image(), 0, 40), kSilver);
        // The anchor is at (256,256), so x is 256 - 256 = 0 and y is 256 - 0 = 256. For this
        // anchor (256,0) is not a zooming corner, so the scale stays 1.
        hoverTo(image(), {256, 0});
        QCOMPARE(text("Label9"), QStringLiteral("(w/2-0,h-256)"));
        QCOMPARE(text("Edit1"), QStringLiteral("10")); // nothing committed yet
        press(image(), {256, 0});
        QCOMPARE(text("Edit1"), QStringLiteral("w/2-0"));
        QCOMPARE(text("Edit2"), QStringLiteral("h-256"));
        QVERIFY(!dialog.fineMode());
        QVERIFY(!fake.pointerConfined);
        // Ending fine mode brings back the overview's own labels.
        QCOMPARE(edgeLabels(), (QStringList{"左端", "中央", "右端", "上端", "中央", "下端"}));
        // The starting texts match neither field, so the comparison shows that both were written.
        PositionText x("a"), y("b");
        QVERIFY(dialog.writeBack(true, x, y));
        QCOMPARE(x.str(), std::string("w/2-0"));
        QCOMPARE(y.str(), std::string("h-256"));
    }

    // A pick takes the offsets worked out by a pointer move. The first press enters fine mode, and
    // with no move after it the second has nothing to put into the fields.
    void leftClickBeforeAnyMoveKeepsTheFields() {
        press(image(), {0, 0});
        QVERIFY(dialog.fineMode());
        press(image(), {0, 0});
        QCOMPARE(text("Edit1"), QStringLiteral("10"));
        QCOMPARE(text("Edit2"), QStringLiteral("20"));
    }

    void rightClickInFineModeCommitsNothing() {
        enterFineMode({0, 0});
        // Cell 0 counts forward from the left and top edges, so at scale 1 the readout is the
        // plain coordinate.
        hoverTo(image(), {40, 50});
        QCOMPARE(text("Label9"), QStringLiteral("(40,50)"));
        press(image(), {40, 50}, Qt::RightButton);
        QVERIFY(!dialog.fineMode());
        QVERIFY(!fake.pointerConfined);
        QCOMPARE(text("Edit1"), QStringLiteral("10"));
        QCOMPARE(text("Edit2"), QStringLiteral("20"));
        // A right click in the overview does not enter fine mode.
        hoverTo(image(), {40, 50});
        press(image(), {40, 50}, Qt::RightButton);
        QVERIFY(!dialog.fineMode());
    }

    void zoomStaysWithinItsBounds() {
        enterFineMode({0, 0}); // TopLeft: (0,0) zooms in, (256,256) out
        pushPointer({0, 0}, 1);
        QCOMPARE(dialog.scale(), 1); // already at the finest scale
        // The pointer is moved only when the scale really changes; a refused step leaves it alone.
        QVERIFY(fake.pointerMoves.empty());
        // Eight pushes are two more than the six doublings from 1 to 64.
        pushPointer({256, 256}, 8);
        QCOMPARE(dialog.scale(), 64);
        QCOMPARE(fake.pointerMoves.size(), 6u); // 2, 4, 8, 16, 32, 64: then no more
        // After a step the pointer is put in the middle of the grid; left in the corner, it would
        // zoom again at the next move.
        QCOMPARE(fake.pointerMoves.back(), image()->mapToGlobal(QPoint(128, 128)));
        QCOMPARE(text("Label11"), QStringLiteral("64"));
        // The labels are the middle and the far end times the scale: 128 * 64 = 8192 and 256 * 64
        // = 16384.
        QCOMPARE(edgeLabels().mid(0, 3), (QStringList{"左端", "8192", "16384"}));
        QCOMPARE(text("Label9"), QStringLiteral("(16384,16384)")); // the largest pick
        // At 64 a 32 x 32 box is 0 x 0: nothing of it shows; the grid is 2 pixels.
        QCOMPARE(pixelAt(dialog.image(), 200, 202), kSilver);
        QCOMPARE(pixelAt(dialog.image(), 201, 201), kWhite);
        // One pixel away from the corner still counts as the corner, so this zooms in from 64 to
        // 32.
        pushPointer({1, 1}, 1);
        QCOMPARE(dialog.scale(), 32);
        // 32 / 32 leaves a single pixel, and the neighbours to the right and below must stay
        // white.
        QCOMPARE(pixelAt(dialog.image(), 1, 1), kBlue); // at 32 the box is one pixel
        QCOMPARE(pixelAt(dialog.image(), 2, 1), kWhite);
        QCOMPARE(pixelAt(dialog.image(), 1, 2), kWhite);
        // Clicking ends fine mode and returns to scale 1.
        press(image(), {1, 1}, Qt::MiddleButton);
        QCOMPARE(dialog.scale(), 1);
        QCOMPARE(text("Label11"), QStringLiteral("1"));
    }

    // From scale 8 to 16 a notice is painted before the redraw. The test looks at the image at the
    // moment of a paint event, since the finished picture no longer shows it.
    void waitIsShownBeforeSlowRedraws() {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog)); // repaint() paints only a shown window
        enterFineMode({0, 0});
        pushPointer({256, 256}, 3); // scale 8
        bool waitSeen = false;
        // Watches the widget's events from outside. Its two pointers must be set before it is
        // installed, because a paint event reads through both.
        struct PaintSpy : QObject {
            const QImage* img;
            bool* seen;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    for (int y = 112; y < 130; ++y)
                        for (int x = 112; x < 160; ++x)
                            if (qGray(img->pixel(x, y)) < 100)
                                *seen = true;
                // Returning false lets the event go on to the image, which then paints as usual.
                return false;
            }
        } spy;
        spy.img = &dialog.image();
        spy.seen = &waitSeen;
        image()->installEventFilter(&spy);
        pushPointer({256, 256}, 1); // scale 16
        // Removed before the checks, so that only paint events of the one zoom step can set the
        // flag.
        image()->removeEventFilter(&spy);
        QVERIFY(waitSeen);
        QCOMPARE(dialog.scale(), 16);
        QCOMPARE(pixelAt(dialog.image(), 121, 117), kWhite); // painted over afterwards
    }

    // Drawing the box combines its colour with the pixel as NOT (pixel XOR blue). Doing the same
    // again restores the pixel, so the box can be moved without redrawing the grid, provided it is
    // drawn a second time in exactly the same place.
    void characterBoxIsErasedByDrawingItAgain() {
        enterFineMode({0, 0});
        // A deep copy, because dialog.image() returns a reference that follows later drawing.
        const QImage before = dialog.image().copy();
        hoverTo(image(), {120, 120}); // box 120..151 crosses the silver lines at 128
        const QImage& img = dialog.image();
        QCOMPARE(pixelAt(img, 120, 120), kBlue);
        QCOMPARE(pixelAt(img, 151, 151), kBlue);
        // Silver c0c0c0 XOR blue 0000ff is c0c03f, and its inverse is 3f3fc0. On white the same
        // sum gives pure blue.
        QCOMPARE(pixelAt(img, 128, 120), QColor(0x3f, 0x3f, 0xc0)); // NOT (silver XOR blue)
        // Only the outline is drawn, so the inside of the box keeps the background.
        QCOMPARE(pixelAt(img, 140, 140), kWhite);
        hoverTo(image(), {200, 30});
        // The square from 110 to 159 holds the whole old box, and none of the new one at (200,30).
        QCOMPARE(img.copy(110, 110, 50, 50), before.copy(110, 110, 50, 50));
        QCOMPARE(pixelAt(img, 200, 30), kBlue);
        // Coordinates past the image (no confinement) are read as the edge pixel.
        hoverTo(image(), {300, -40});
        QCOMPARE(text("Label9"), QStringLiteral("(256,0)"));
    }

    void closingByKeyboardInFineModeReleasesThePointer_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
    }
    // Enter and Escape both work while the pointer is confined, and it must be set free in either
    // case. The offsets under the pointer were never clicked, so even Enter hands back the texts
    // the dialog was opened with.
    void closingByKeyboardInFineModeReleasesThePointer() {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        dialog.hide();
        PositionText x("w-5"), y("h/2+7");
        bool confinedWhileOpen = false;
        whenModalShown([&](QWidget* w) {
            auto* img = dialog.findChild<GridImage*>("Image1");
            hoverTo(img, {0, 0});
            press(img, {0, 0});
            hoverTo(img, {30, 40});
            // Noted while the dialog is open, to prove that there was a confinement to release.
            confinedWhileOpen = fake.pointerConfined;
            QTest::keyClick(w, Qt::Key(key));
        });
        QCOMPARE(dialog.EditStartPoint(x, y, 32, 32), accepted);
        QVERIFY(confinedWhileOpen);
        QVERIFY(!fake.pointerConfined);
        QVERIFY(!dialog.fineMode());
        QCOMPARE(x.str(), std::string("w-5"));
        QCOMPARE(y.str(), std::string("h/2+7"));
    }

    void keyboardReachesTheFieldsInReadingOrder() {
        // The grid is no tab stop; by keyboard a position is typed into the two fields.
        QCOMPARE(tabOrder(child<QWidget>(dialog, "Edit1")),
                 (QStringList{"Edit1", "Edit2", "OKBtn", "CancelBtn", "HelpBtn"}));
        QCOMPARE(child<QLabel>(dialog, "Label1")->buddy(), child<QLineEdit>(dialog, "Edit1"));
        QCOMPARE(image()->accessibleName(), QStringLiteral("位置グリッド"));
        QCOMPARE(image()->cursor().shape(), Qt::CrossCursor);
    }

    void okRefusesTextsOutsideArithmetic_data();
    void okRefusesTextsOutsideArithmetic();

    void okCutsTextsToTenBytes() {
        dialog.hide();
        PositionText x("0"), y("0");
        whenModalShown([&](QWidget*) {
            dialog.findChild<QLineEdit*>("Edit1")->setText("w/2+123456789");
            dialog.findChild<QLineEdit*>("Edit2")->setText("h - 1234567");
            dialog.findChild<QPushButton*>("OKBtn")->click();
        });
        QVERIFY(dialog.EditStartPoint(x, y, 32, 32));
        // The text has 13 characters and the first ten are kept: four for w/2+ and six digits.
        QCOMPARE(x.str(), std::string("w/2+123456"));
        // Spaces count as well, so four characters come before the six digits that remain.
        QCOMPARE(y.str(), std::string("h - 123456"));
        // Cancel leaves the caller's texts.
        whenModalShown([&](QWidget*) {
            dialog.findChild<QLineEdit*>("Edit1")->setText("99");
            dialog.findChild<QPushButton*>("CancelBtn")->click();
        });
        QVERIFY(!dialog.EditStartPoint(x, y, 32, 32));
        QCOMPARE(x.str(), std::string("w/2+123456"));
    }
};

// OK on a text that no program may carry (as it will be stored, cut to ten bytes) says so,
// names the field and keeps the dialog open with the field focused; OK on mended texts
// closes it. Typed texts are otherwise taken as they are.
void StartPointDialogTest::okRefusesTextsOutsideArithmetic_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("refused"); // the field and its text
    QTest::addColumn<QString>("focused");
    // Exactly ten bytes long, so nothing is cut and the text is refused for what it says.
    QTest::newRow("x") << "eval(name)"
                       << "0"
                       << "x「eval(name)」"
                       << "Edit1";
    // Valid as typed, but it is 11 bytes long; the cut removes the closing bracket, and the cut
    // text is what gets checked and quoted.
    QTest::newRow("y cut open") << "0"
                                << "h/2+(16+16)"
                                << "y「h/2+(16+16」"
                                << "Edit2";
    // The full-width letter is not taken for a plain h, although it looks like one.
    QTest::newRow("y full-width") << "w"
                                  << "ｈ-1"
                                  << "y「ｈ-1」"
                                  << "Edit2";
}

void StartPointDialogTest::okRefusesTextsOutsideArithmetic() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, refused);
    QFETCH(QString, focused);
    dialog.hide();
    // The fake keeps messages from earlier rows, so only those added after this count are
    // compared.
    const qsizetype before = fake.plains().size();
    PositionText px("1"), py("2");
    bool stayedOpen = false;
    QString focus;
    QStringList said;
    whenModalShown([&](QWidget* w) {
        auto* edit1 = dialog.findChild<QLineEdit*>("Edit1");
        auto* edit2 = dialog.findChild<QLineEdit*>("Edit2");
        edit1->setText(x);
        edit2->setText(y);
        // Return acts as OK here; the refused text must leave the dialog visible.
        QTest::keyClick(w, Qt::Key_Return);
        stayedOpen = w->isVisible();
        // There may be no focused widget at all, in which case the name stays empty and the
        // comparison fails without a crash.
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        // Collected before the mended texts are confirmed, so the list holds just what the refusal
        // said.
        said = fake.plains().mid(before);
        edit1->setText(QStringLiteral("w/2"));
        edit2->setText(QStringLiteral("h - y"));
        dialog.findChild<QPushButton*>("OKBtn")->click();
    });
    QVERIFY(dialog.EditStartPoint(px, py, 32, 32));
    QVERIFY(stayedOpen);
    // Comparing the whole list also proves that there was only one message.
    QCOMPARE(said, QStringList{refused + QString::fromUtf8(kNotAnExpression) + "。"});
    QCOMPARE(focus, focused);
    // The caller receives the mended texts, with nothing left of the refused ones.
    QCOMPARE(px.str(), std::string("w/2"));
    QCOMPARE(py.str(), std::string("h - y"));
}

QTEST_MAIN(StartPointDialogTest)
#include "unit2_start_point_dialog_test.moc"
