// SPDX-License-Identifier: GPL-3.0-or-later
// The history of snapshots: going back and forth, the saved state, and its bound.
#include "app/undo_history.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>

using namespace runivo;

namespace {

// A window's script and the history over it, with a count of the moves reported.
struct Editor {
    AnimeScript script = runivo::test::NewScript();
    int moves = 0;
    UndoHistory history{[this](const AnimeScript& s) { CopyDocument(s, script); },
                        [this] { ++moves; }};

    void setWidth(int width) {
        const AnimeScript before = script;
        script.records[0].width = static_cast<std::int16_t>(width);
        history.record(before, script, QStringLiteral("サイズを変更"));
    }
};

TEST(UndoHistory, StepsGoBackAndForthBetweenSnapshots) {
    Editor e;
    e.script.fileName = "/tmp/cat.rnv";
    e.setWidth(40);
    e.setWidth(50);
    EXPECT_EQ(e.moves, 0); // recording is the command's own change, not a move
    e.history.stack().undo();
    EXPECT_EQ(e.script.records[0].width, 40);
    e.history.stack().undo();
    EXPECT_EQ(e.script.records[0].width, 32);
    e.history.stack().redo();
    EXPECT_EQ(e.script.records[0].width, 40);
    EXPECT_EQ(e.moves, 3);
    EXPECT_EQ(e.script.fileName, "/tmp/cat.rnv"); // the file name is not history
    e.history.stack().setIndex(2);
    EXPECT_EQ(e.script.records[0].width, 50);
    EXPECT_EQ(e.moves, 4); // one jump, one move however many steps it crosses
}

TEST(UndoHistory, AnUnchangedDocumentIsNoStep) {
    Editor e;
    const AnimeScript before = e.script;
    e.script.modified = true;
    e.script.fileName = "other.rnv";
    e.history.record(before, e.script, QStringLiteral("x"));
    EXPECT_EQ(e.history.stack().count(), 0);
    EXPECT_FALSE(e.history.stack().canUndo());
}

TEST(UndoHistory, SavedStateFollowsMarkAndReset) {
    Editor e;
    EXPECT_TRUE(e.history.atSavedState());
    e.setWidth(40);
    EXPECT_FALSE(e.history.atSavedState());
    e.history.markSaved();
    EXPECT_TRUE(e.history.atSavedState());
    e.history.stack().undo();
    EXPECT_FALSE(e.history.atSavedState());
    e.history.stack().redo();
    EXPECT_TRUE(e.history.atSavedState());
    // A step after going back drops the saved state's branch: it can no longer be reached.
    e.history.stack().undo();
    e.setWidth(60);
    EXPECT_FALSE(e.history.atSavedState());
    e.history.stack().undo();
    EXPECT_FALSE(e.history.atSavedState());

    e.history.reset();
    EXPECT_EQ(e.history.stack().count(), 0);
    EXPECT_TRUE(e.history.atSavedState());
    EXPECT_EQ(e.moves, 4); // reset moves nothing: the window has just started its script
}

TEST(UndoHistory, OldestStepsGoPastTheLimit) {
    Editor e;
    e.history.markSaved();
    for (int i = 1; i <= UndoHistory::kStepLimit + 5; ++i)
        e.setWidth(100 + i);
    EXPECT_EQ(e.history.stack().count(), UndoHistory::kStepLimit);
    while (e.history.stack().canUndo()) {
        e.history.stack().undo();
        EXPECT_FALSE(e.history.atSavedState()); // the saved state went with the oldest steps
    }
    EXPECT_EQ(e.script.records[0].width, 105); // the state before the oldest step kept
}

} // namespace
