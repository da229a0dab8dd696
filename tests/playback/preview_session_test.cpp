// SPDX-License-Identifier: GPL-3.0-or-later
// The preview session over a player that plays the frames it was given and counts its boots.
#include "playback/preview_session.h"
#include "scripted_player.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>
#include <memory>

using namespace runivo;

namespace {

// A preview opened before its script is loaded (the page size and seed are set first)
// starts no worker: there is no program to start.
TEST(PreviewSession, NothingBootsBeforeAScriptIsLoaded) {
    int boots = 0;
    PreviewSession session(
        std::make_unique<test::ScriptedPlayer>(boots, std::vector<PlayedFrame>{}));
    EXPECT_FALSE(session.restart());
    session.setPageSize(QSize(320, 240));
    session.setRandomSeed(7);
    EXPECT_FALSE(session.stepFrame());
    EXPECT_EQ(boots, 0);
    ASSERT_TRUE(session.load(runivo::test::NewScript()).ok());
    EXPECT_EQ(boots, 1);
    EXPECT_TRUE(session.restart());
    EXPECT_EQ(boots, 2);
}

} // namespace
