// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit7_anime_speed_dialog.h"
#include "platform/fake_platform.h"
#include "tests/support/modal_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace runivo;

namespace {
// Checks the animation speed dialog: the number it stores and the preview label that its timer
// steps through the image numbers. The timer interval is the field's value times the frame timing
// given at opening. Two tests call beginEdit and close with reject, without a modal loop; the
// other two open the dialog with EditAnimeSpeed and press a button from a whenModalShown callback
// registered before the call.
QLabel* preview(QWidget& d) {
    return d.findChild<QLabel*>(QStringLiteral("Label3"));
}
QLineEdit* field(QWidget& d) {
    return d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
}
// Calls the timer's handler by name through the meta-object system, so the preview steps at once
// without waiting for a real interval. The name must match an invokable method of the dialog.
void tick(QWidget& d) {
    QMetaObject::invokeMethod(&d, "Timer1Timer");
}
} // namespace

class AnimeSpeedDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void previewStepsThroughImages_data();
    void previewStepsThroughImages();
    void intervalFollowsField();
    void realTimerTicksAndStopsOnClose();
    void okStoresNarrowedCount();
};

void AnimeSpeedDialogTest::previewStepsThroughImages_data() {
    QTest::addColumn<int>("images");
    QTest::addColumn<QStringList>("labels");
    // The label already shows 1 at opening, so the first tick gives 2, and the tick after 3 wraps
    // to 1. With one image or none it stays at 1.
    QTest::newRow("3 images") << 3 << QStringList{"2", "3", "1", "2", "3"};
    QTest::newRow("1 image") << 1 << QStringList{"1", "1", "1"};
    QTest::newRow("no image") << 0 << QStringList{"1", "1"};
}

void AnimeSpeedDialogTest::previewStepsThroughImages() {
    QFETCH(int, images);
    QFETCH(QStringList, labels);
    FakePlatform fake;
    Tanimespeeddialog d;
    d.beginEdit(2, 100, static_cast<std::uint16_t>(images));
    QCOMPARE(preview(d)->text(), QStringLiteral("1"));
    QStringList seen;
    for (int i = 0; i < labels.size(); ++i) {
        tick(d);
        seen << preview(d)->text();
    }
    QCOMPARE(seen, labels);
    // Every opening starts the preview from 1 again.
    d.beginEdit(2, 100, static_cast<std::uint16_t>(images));
    tick(d);
    QCOMPARE(preview(d)->text(), images > 1 ? QStringLiteral("2") : QStringLiteral("1"));
    d.reject();
}

void AnimeSpeedDialogTest::intervalFollowsField() {
    FakePlatform fake;
    Tanimespeeddialog d;
    d.beginEdit(3, 100, 3);
    const QTimer& timer = d.previewTimer();
    QVERIFY(timer.isActive());
    // 3 × 100 ms.
    QCOMPARE(timer.interval(), 300);
    QCOMPARE(field(d)->text(), QStringLiteral("3"));

    struct Case {
        const char* text;
        bool active;
        int interval;
    };
    // A product of zero or invalid text must stop the timer, since a running QTimer with interval
    // 0 fires continuously. 655 × 100 = 65500 still fits in 16 bits, while 16384 × 100 = 1638400
    // is exactly 25 × 65536 and is cut to 0.
    for (const Case& c : {Case{"2", true, 200}, Case{"0", false, 0}, Case{"abc", false, 0},
                          Case{"-1", true, 65436}, // 65535 × 100, cut to 16 bits
                          Case{"655", true, 65500}, Case{"16384", false, 0}}) {
        field(d)->setText(QString::fromLatin1(c.text));
        QCOMPARE(timer.isActive(), c.active);
        if (c.active)
            QCOMPARE(timer.interval(), c.interval);
    }
    d.reject();
    QVERIFY(!timer.isActive());
}

void AnimeSpeedDialogTest::realTimerTicksAndStopsOnClose() {
    FakePlatform fake;
    Tanimespeeddialog d;
    QStringList seen;
    // Connected after the dialog's own tick handler, so it sees the label just set.
    connect(&d.previewTimer(), &QTimer::timeout, &d, [&] { seen << preview(d)->text(); });
    std::uint8_t speed = 1;
    bool ticked = false;
    test::whenModalShown([&](QWidget* w) {
        // qWaitFor keeps processing events, so the 10 ms timer can fire while the callback waits.
        ticked = QTest::qWaitFor([&] { return seen.size() >= 4; }, 2000);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    QVERIFY(!d.EditAnimeSpeed(speed, 10, 3));
    QVERIFY(ticked);
    // Only the first four are compared, as more ticks may arrive before Cancel takes effect.
    QCOMPARE(seen.mid(0, 4), QStringList({"2", "3", "1", "2"}));
    QVERIFY(!d.previewTimer().isActive());
    const QString last = preview(d)->text();
    // Long enough for several 10 ms intervals, so a timer still running would have moved the
    // label.
    QTest::qWait(50);
    QCOMPARE(preview(d)->text(), last);
    QCOMPARE(speed, std::uint8_t(1));
}

void AnimeSpeedDialogTest::okStoresNarrowedCount() {
    FakePlatform fake;
    Tanimespeeddialog d;
    std::uint8_t speed = 4;
    test::whenModalShown([](QWidget* w) {
        field(*w)->setText(QStringLiteral("300"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QVERIFY(d.EditAnimeSpeed(speed, 100, 2));
    // The count is stored in 8 bits: 300 - 256 = 44.
    QCOMPARE(speed, std::uint8_t(44));
    QVERIFY(!d.previewTimer().isActive());
    // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
    QCOMPARE(preview(d)->font().pixelSize(), 27);
}

QTEST_MAIN(AnimeSpeedDialogTest)
#include "unit7_anime_speed_dialog_test.moc"
