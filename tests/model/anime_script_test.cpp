// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/anime_script.h"

#include <gtest/gtest.h>

using namespace runivo;

namespace {

// Each bool adds 0 or 1, so the sum is the number of the record's ten switches that are on.
int switchesOn(const EventRecord& r) {
    return r.hasMove + r.hasSpeedX + r.hasSpeedY + r.hasAccelX + r.hasAccelY + r.hasSize +
           r.hasAnimeSpeed + r.hasEnd + r.hasCharacter + r.hasFlag;
}

// Events start at records[1], as records[0] holds the initial settings. Each gets its own speed
// and picture, so a record that moved can be told from its neighbours. The count is not checked
// and must stay below kRecordCount.
AnimeScript scriptWithEvents(int count) {
    AnimeScript script;
    ResetScript(script);
    script.eventCount = static_cast<std::uint8_t>(count);
    for (int i = 1; i <= count; ++i) {
        script.records[i].speedX = static_cast<std::int16_t>(i * 10);
        script.records[i].images = {"e" + std::to_string(i) + ".gif"};
    }
    return script;
}

} // namespace

// The script first gets values that differ from the defaults. Record 4 lies past the three events,
// so records not in use must be reset as well.
TEST(ResetScript, GivesEveryRecordItsDefaults) {
    AnimeScript script;
    script.frameTiming = 7;
    script.eventCount = 3;
    script.fileName = "/tmp/x.rnv";
    script.records[4].images = {"old.gif"};
    script.records[4].hasFlag = true;
    ResetScript(script);

    EXPECT_EQ(script.frameTiming, 100);
    EXPECT_EQ(script.eventCount, 0);
    EXPECT_TRUE(script.fileName.empty());
    for (int i = 0; i < kRecordCount; ++i) {
        const EventRecord& r = script.records[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.combinator, "&&");
        EXPECT_EQ(r.runCount, 1);
        for (const Condition& c : r.conditions) {
            EXPECT_EQ(c.variable, 7);
            EXPECT_EQ(c.value, "0");
            EXPECT_EQ(c.comparison, 0);
        }
        EXPECT_EQ(r.posX, "0");
        EXPECT_EQ(r.posY, "0");
        EXPECT_EQ(r.width, 32);
        EXPECT_EQ(r.height, 32);
        EXPECT_EQ(r.animeSpeed, 1);
        EXPECT_TRUE(r.endErase);
        EXPECT_TRUE(r.images.empty());
        // The count of 5 for record 0 and the five switches named after the loop together prove
        // that no other switch is on.
        EXPECT_EQ(switchesOn(r), i == 0 ? 5 : 0);
    }
    const EventRecord& initial = script.records[0];
    EXPECT_TRUE(initial.hasSpeedX && initial.hasSpeedY && initial.hasAccelX && initial.hasAccelY &&
                initial.hasCharacter);
}

TEST(RemoveEvent, FirstOfThreeMovesTheOthersUp) {
    AnimeScript script = scriptWithEvents(3);
    // These are copies, because RemoveEvent overwrites the slots they come from.
    const EventRecord second = script.records[2];
    const EventRecord third = script.records[3];
    RemoveEvent(script, 1);
    EXPECT_EQ(script.eventCount, 2);
    EXPECT_EQ(script.records[1], second);
    EXPECT_EQ(script.records[2], third);
    // The slot that the last event left is blank again and keeps no copy of it.
    EXPECT_EQ(script.records[3], BlankRecord());
}

TEST(RemoveEvent, TenthOfTenTakesTheSpareRecord) {
    AnimeScript script = scriptWithEvents(10);
    // There is no eleventh event to move up, so record 10 takes the blank record 11. Event 9 keeps
    // its speed of 9 * 10 = 90.
    RemoveEvent(script, 10);
    EXPECT_EQ(script.eventCount, 9);
    EXPECT_EQ(script.records[10], BlankRecord());
    EXPECT_EQ(script.records[11], BlankRecord());
    EXPECT_EQ(script.records[9].speedX, 90);
}

TEST(RemoveEvent, OutOfRangeChangesNothing) {
    AnimeScript script = scriptWithEvents(2);
    // A copy of all records, so a change in any of them would show. 0 is the initial settings and
    // 3 is the first number past the two events.
    const auto before = script.records;
    RemoveEvent(script, 0);
    RemoveEvent(script, 3);
    EXPECT_EQ(script.eventCount, 2);
    EXPECT_EQ(script.records, before);
}
