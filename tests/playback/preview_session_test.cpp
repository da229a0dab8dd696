// SPDX-License-Identifier: GPL-3.0-or-later
// The preview session over a player that counts what it is asked to do.
#include "playback/preview_session.h"
#include "tests/support/script_fixtures.h"

#include <gtest/gtest.h>
#include <memory>

using namespace runivo;

namespace {

// Boots nothing, only counts the boots; every boot succeeds and no frame ever runs.
class CountingPlayer : public PagePlayer {
  public:
    explicit CountingPlayer(int& boots) : m_boots(boots) {}
    bool boot(const PlayerSettings&) override {
        ++m_boots;
        return true;
    }
    std::vector<PlayedFrame> stepFrames(int) override { return {}; }
    std::vector<PlayedFrame> advanceTo(qint64) override { return {}; }
    const PlayerState& state() const override { return m_state; }

  private:
    int& m_boots;
    PlayerState m_state;
};

// A preview opened before its script is loaded (the page size and seed are set first)
// starts no worker: there is no program to start.
TEST(PreviewSession, NothingBootsBeforeAScriptIsLoaded) {
    int boots = 0;
    PreviewSession session(std::make_unique<CountingPlayer>(boots));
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
