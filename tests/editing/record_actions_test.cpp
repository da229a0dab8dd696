// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/record_actions.h"
#include "tests/support/recording_entry_operations.h"

#include <gtest/gtest.h>

using namespace runivo;
using runivo::test::RecordingEntryOperations;

// Checks the actions an event can still be given and what happens when one is edited.
// MissingActions reads the record's switches, ChooserItems pairs its result with display texts,
// and EditEventAction opens the dialog for one action and sets its switches if the dialog is
// accepted. RecordingEntryOperations stands in for the dialogs: it logs the numbers each receives
// and answers with preset values.
TEST(MissingActions, ListsWhatTheEventLacksInChooserOrder) {
    EventRecord record;
    EXPECT_EQ(MissingActions(record).size(), 8u);

    record.hasSpeedX = true; // only x: speed is edited from its line, not offered again
    record.hasAccelY = true;
    record.hasEnd = true;
    const std::vector<ActionKind> expected{ActionKind::Move, ActionKind::AnimeSpeed,
                                           ActionKind::Character, ActionKind::Size,
                                           ActionKind::Flag};
    EXPECT_EQ(MissingActions(record), expected);

    EventRecord full;
    // Speed and acceleration have one switch per axis, and either one is enough. This record uses
    // the opposite axes to the one above.
    full.hasMove = full.hasSpeedY = full.hasAccelX = full.hasAnimeSpeed = full.hasCharacter =
        full.hasSize = full.hasFlag = full.hasEnd = true;
    EXPECT_TRUE(MissingActions(full).empty());
}

TEST(ChooserItems, TheMissingActionsUnderTheirTexts) {
    EventRecord record;
    record.hasSpeedY = true;
    record.hasCharacter = true;
    const std::vector<ActionItem> expected{{ActionKind::Move, "場所移動"},
                                           {ActionKind::Acceleration, "加速度変更"},
                                           {ActionKind::AnimeSpeed, "アニメスピード変更"},
                                           {ActionKind::Size, "サイズ変更"},
                                           {ActionKind::Flag, "フラグ変更"},
                                           {ActionKind::End, "終了"}};
    EXPECT_EQ(ChooserItems(record), expected);
}

TEST(EditEventAction, GridDialogsGetTheEventsOwnSizeWhenItHasOne) {
    RecordingEntryOperations dialogs;
    EventRecord record;
    // The record has no size of its own yet, so the dialog gets the fallback 32 × 48.
    EditEventAction(ActionKind::Move, record, 100, 32, 48, dialogs);
    record.hasSize = true;
    record.width = 64;
    record.height = 16;
    // The first call switched the move on; clearing it makes the check below depend on the second
    // call.
    record.hasMove = false;
    EditEventAction(ActionKind::Move, record, 100, 32, 48, dialogs);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].numbers, (std::vector<long>{32, 48}));
    EXPECT_EQ(dialogs.calls[1].numbers, (std::vector<long>{64, 16}));
    EXPECT_TRUE(record.hasMove);
    EXPECT_EQ(record.posX, "w/2-16");
}

TEST(EditEventAction, SpeedSwitchesFollowTheAxesOnlyWhenAccepted) {
    RecordingEntryOperations dialogs;
    EventRecord record;
    // The x axis, the y axis, then whether the dialog was accepted.
    dialogs.axisAnswer = {true, false, true};
    EditEventAction(ActionKind::Speed, record, 100, 32, 32, dialogs);
    EXPECT_TRUE(record.hasSpeedX);
    EXPECT_FALSE(record.hasSpeedY);
    EXPECT_EQ(record.speedX, 7);
    // The last two numbers are the x and y switches as they were before the dialog, both still
    // off.
    EXPECT_EQ(dialogs.calls[0].numbers, (std::vector<long>{0, 0, 32, 32, 0, 0}));

    EventRecord other;
    // Both axes are reported but the dialog is not accepted, so neither may be switched on.
    dialogs.axisAnswer = {true, true, false};
    EditEventAction(ActionKind::Acceleration, other, 100, 32, 32, dialogs);
    EXPECT_FALSE(other.hasAccelX || other.hasAccelY);
}

TEST(EditEventAction, AnimeSpeedCountsTheEventsOwnImages) {
    RecordingEntryOperations dialogs;
    EventRecord record;
    // hasCharacter stays off: the count of 2 passed to the dialog comes from the image list alone.
    record.images = {"a.gif", "b.gif"};
    EditEventAction(ActionKind::AnimeSpeed, record, 120, 32, 32, dialogs);
    EXPECT_EQ(dialogs.calls[0].numbers, (std::vector<long>{1, 120, 2}));
    EXPECT_TRUE(record.hasAnimeSpeed);
    EXPECT_EQ(record.animeSpeed, 4);
}

TEST(EditEventAction, CancelledFollowOnLeavesTheActionOff) {
    RecordingEntryOperations dialogs;
    dialogs.answer = false;
    EventRecord record;
    for (ActionKind kind : {ActionKind::Character, ActionKind::Size, ActionKind::Flag,
                            ActionKind::End, ActionKind::Move})
        EditEventAction(kind, record, 100, 32, 32, dialogs);
    // One record goes through all five cancelled dialogs, and comparing it whole also catches a
    // changed value behind a switch that stayed off.
    EXPECT_EQ(record, EventRecord{});
}
