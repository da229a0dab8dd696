// SPDX-License-Identifier: GPL-3.0-or-later
// The preview plays an anime speed of 0 as the pages do: the first picture of the current
// set stays while the character moves and the events run.
#include "playback/preview_session.h"
#include "tests/support/script_fixtures.h"

#include <QtTest>

using namespace runivo;

class AnimeSpeedZeroTest : public QObject {
    Q_OBJECT

  private slots:
    void firstPictureOfTheSetStays() {
        AnimeScript script = test::NewScript({"a.gif", "b.gif"});
        script.records[0].animeSpeed = 0;
        script.records[0].speedX = 2;
        EventRecord& resume = test::AddEventAtFrame(script, "4");
        resume.hasAnimeSpeed = true;
        resume.animeSpeed = 1;

        PreviewSession session;
        QVERIFY(session.load(script).ok());
        QStringList pictures;
        QList<qreal> lefts;
        for (int frame = 1; frame <= 5; ++frame) {
            QVERIFY2(session.stepFrame(), qPrintable(session.errorText().message));
            pictures << session.character().picture;
            lefts << session.character().topLeft.x();
        }
        // Frames 1..3 at speed 0 hold a.gif; from frame 4 at speed 1: fc % 2.
        QCOMPARE(pictures, (QStringList{"a.gif", "a.gif", "a.gif", "a.gif", "b.gif"}));
        QCOMPARE(lefts, (QList<qreal>{2, 4, 6, 8, 10}));
        QVERIFY(!session.error().has_value());
    }
};

QTEST_MAIN(AnimeSpeedZeroTest)
#include "anime_speed_zero_test.moc"
