// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog that opens over a window goes, and the window, so that both can be read.
#include "platform/window_placement.h"

#include <QtTest>

using namespace runivo;

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void clearOfEachOther_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("dialog");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("dialogPlaced");
        QTest::addColumn<QRect>("windowPlaced");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("apart: nothing moves")
            << screen << QRect(100, 100, 400, 300) << QRect(900, 100, 300, 600)
            << QRect(100, 100, 400, 300) << QRect(900, 100, 300, 600);
        QTest::newRow("room on the left only")
            << screen << QRect(400, 200, 600, 400) << QRect(880, 100, 400, 600)
            << QRect(280, 200, 600, 400) << QRect(880, 100, 400, 600);
        QTest::newRow("room on both sides: the nearer")
            << screen << QRect(450, 100, 300, 200) << QRect(500, 0, 300, 600)
            << QRect(200, 100, 300, 200) << QRect(500, 0, 300, 600);
        QTest::newRow("no room: the window goes to its edge")
            << screen << QRect(400, 100, 700, 400) << QRect(600, 0, 400, 600)
            << QRect(180, 100, 700, 400) << QRect(880, 0, 400, 600);
        QTest::newRow("narrow screen: both narrowed")
            << QRect(0, 0, 800, 800) << QRect(86, 50, 628, 400) << QRect(440, 0, 360, 600)
            << QRect(0, 50, 440, 400) << QRect(440, 0, 360, 600);
        QTest::newRow("apart, the window below the foot: it comes up")
            << screen << QRect(100, 100, 400, 300) << QRect(900, 384, 364, 665)
            << QRect(100, 100, 400, 300) << QRect(900, 359, 364, 665);
        QTest::newRow("dialog below the screen's foot comes up")
            << screen << QRect(400, 900, 600, 300) << QRect(880, 100, 400, 1000)
            << QRect(280, 724, 600, 300) << QRect(880, 24, 400, 1000);
    }
    void clearOfEachOther() {
        QFETCH(QRect, area);
        QFETCH(QRect, dialog);
        QFETCH(QRect, window);
        QFETCH(QRect, dialogPlaced);
        QFETCH(QRect, windowPlaced);
        const SideBySide placed = ClearOfEachOther(dialog, window, area, 360, 323);
        QCOMPARE(placed.dialog, dialogPlaced);
        QCOMPARE(placed.window, windowPlaced);
        QVERIFY(!placed.dialog.intersects(placed.window));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
