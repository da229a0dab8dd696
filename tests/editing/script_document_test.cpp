// SPDX-License-Identifier: GPL-3.0-or-later
// The document and its history: steps going back and forth, the saved state, and the
// history's bound.
#include "editing/script_document.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>

using namespace runivo;

namespace {

// A document on a new script, with a count of the changes it reported.
struct Editor {
    ScriptDocument document;
    int changes = 0;

    Editor() {
        QObject::connect(&document, &ScriptDocument::changed, [this] { ++changes; });
        document.start(runivo::test::NewScript());
        changes = 0;
    }

    void setWidth(int width) {
        ScriptContent after = document.content();
        after.records[0].width = static_cast<std::int16_t>(width);
        document.apply(EditStep{"サイズを変更", after});
    }
    int width() const { return document.content().records[0].width; }
};

TEST(ScriptDocument, StepsGoBackAndForth) {
    Editor e;
    e.document.setFileName("/tmp/cat.rnv");
    e.setWidth(40);
    e.setWidth(50);
    EXPECT_EQ(e.width(), 50);
    EXPECT_EQ(e.changes, 2);
    EXPECT_EQ(e.document.history().undoText(), QStringLiteral("サイズを変更"));
    e.document.history().undo();
    EXPECT_EQ(e.width(), 40);
    e.document.history().undo();
    EXPECT_EQ(e.width(), 32);
    e.document.history().redo();
    EXPECT_EQ(e.width(), 40);
    EXPECT_EQ(e.changes, 5);
    EXPECT_EQ(e.document.fileName(), "/tmp/cat.rnv"); // the file name is not history
    e.document.history().setIndex(2);
    EXPECT_EQ(e.width(), 50);
    EXPECT_EQ(e.changes, 6); // one jump, one change however many steps it crosses
}

// A field added to the content is history without further ado: undo brings back whatever
// the step changed, here a field of the last record.
TEST(ScriptDocument, UndoRestoresEveryField) {
    Editor e;
    const ScriptContent before = e.document.content();
    ScriptContent after = before;
    runivo::test::AddEvent(after).images = {"x.gif"};
    after.records[kSpareRecord].flagValue = 3;
    after.frameTiming = 50;
    e.document.apply(EditStep{"イベント1を作成", after});
    EXPECT_EQ(e.document.content(), after);
    e.document.history().undo();
    EXPECT_EQ(e.document.content(), before);
}

TEST(ScriptDocument, NoStepAndNoChangeWithoutANewContent) {
    Editor e;
    e.document.apply(std::nullopt);
    e.document.apply(EditStep{"x", e.document.content()});
    e.document.setFileName("other.rnv"); // the file name is no content
    EXPECT_EQ(e.document.history().count(), 0);
    EXPECT_FALSE(e.document.modified());
    EXPECT_EQ(e.changes, 0);
}

TEST(ScriptDocument, ModifiedFollowsTheSavedState) {
    Editor e;
    EXPECT_FALSE(e.document.modified());
    e.setWidth(40);
    EXPECT_TRUE(e.document.modified());
    e.document.markSaved();
    EXPECT_FALSE(e.document.modified());
    e.document.history().undo();
    EXPECT_TRUE(e.document.modified());
    e.document.history().redo();
    EXPECT_FALSE(e.document.modified());
    // A step after going back drops the saved state's branch: it can no longer be reached.
    e.document.history().undo();
    e.setWidth(60);
    EXPECT_TRUE(e.document.modified());
    e.document.history().undo();
    EXPECT_TRUE(e.document.modified());

    // A new start is a history of its own, unmodified, and one change.
    const int changes = e.changes;
    AnimeScript opened = runivo::test::TwoEvents();
    opened.fileName = "/tmp/two.rnv";
    e.document.start(opened);
    EXPECT_EQ(e.document.script(), opened);
    EXPECT_EQ(e.document.history().count(), 0);
    EXPECT_FALSE(e.document.modified());
    EXPECT_EQ(e.changes, changes + 1);
}

TEST(ScriptDocument, OldestStepsGoPastTheLimit) {
    Editor e;
    for (int i = 1; i <= ScriptDocument::kStepLimit + 5; ++i)
        e.setWidth(100 + i);
    EXPECT_EQ(e.document.history().count(), ScriptDocument::kStepLimit);
    while (e.document.history().canUndo()) {
        e.document.history().undo();
        EXPECT_TRUE(e.document.modified()); // the saved state went with the oldest steps
    }
    EXPECT_EQ(e.width(), 105); // the state before the oldest step kept
}

} // namespace
