// SPDX-License-Identifier: GPL-3.0-or-later
// The frame watchdog on its own, with a short budget: it sleeps while no frame runs, an
// interruption ends with its frame, and a frame's deadline is its own.
#include "qt_application.h"
#include "runtime/frame_watchdog.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <QJSEngine>
#include <thread>

namespace runivo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kBudget{100};

// The processor time this process uses while its test thread sleeps for `span`: what the
// watchdog's thread (and the engine's) burn in the meantime.
milliseconds ProcessorTimeWhileSleeping(milliseconds span) {
    const auto used = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto before = used();
    std::this_thread::sleep_for(span);
    return std::chrono::duration_cast<milliseconds>(used() - before);
}

class FrameWatchdogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::EnsureApplication();
        m_engine = std::make_unique<QJSEngine>();
    }
    std::unique_ptr<QJSEngine> m_engine;
};

// A watchdog that spins instead of sleeping takes a whole processor for as long as the
// editor runs, after every frame or once a budget has run out.
TEST_F(FrameWatchdogTest, SleepsWhileNoFrameRuns) {
    struct Case {
        const char* name;
        bool budgetRunsOut;
        bool disarmed;
    };
    for (const Case& c : {Case{"disarmed within the budget", false, true},
                          Case{"disarmed after the budget ran out", true, true},
                          Case{"still armed after the budget ran out", true, false}}) {
        SCOPED_TRACE(c.name);
        FrameWatchdog watchdog(kBudget);
        watchdog.arm(*m_engine);
        if (c.budgetRunsOut) {
            std::this_thread::sleep_for(3 * kBudget);
            ASSERT_TRUE(watchdog.fired());
        }
        if (c.disarmed) {
            EXPECT_EQ(watchdog.disarm(), c.budgetRunsOut);
        }
        EXPECT_LT(ProcessorTimeWhileSleeping(milliseconds(400)), milliseconds(100));
        watchdog.disarm();
    }
}

TEST_F(FrameWatchdogTest, AnInterruptionEndsWithItsFrame) {
    FrameWatchdog watchdog(kBudget);
    watchdog.arm(*m_engine);
    EXPECT_TRUE(m_engine->evaluate(QStringLiteral("while (1);")).isError());
    EXPECT_TRUE(watchdog.disarm());
    // The next frame runs whole, and its end reports no budget run out.
    watchdog.arm(*m_engine);
    const QJSValue next = m_engine->evaluate(QStringLiteral("6 * 7"));
    EXPECT_FALSE(next.isError()) << next.toString().toStdString();
    EXPECT_EQ(next.toInt(), 42);
    EXPECT_FALSE(watchdog.disarm());
}

// A frame armed shortly before the previous frame's deadline would have passed gets a
// whole budget of its own: the earlier deadline is no longer anyone's.
TEST_F(FrameWatchdogTest, AnEarlierFramesDeadlineNeverInterruptsALaterOne) {
    const milliseconds budget{500};
    FrameWatchdog watchdog(budget);
    const auto first = Clock::now();
    watchdog.arm(*m_engine);
    std::this_thread::sleep_for(budget * 3 / 5);
    EXPECT_FALSE(watchdog.disarm());
    const auto second = Clock::now();
    watchdog.arm(*m_engine);
    std::this_thread::sleep_until(first + budget * 13 / 10);
    // Past the first frame's deadline; whether before the second's, the clock says.
    if (Clock::now() < second + budget) {
        EXPECT_FALSE(watchdog.fired());
    }
    EXPECT_TRUE(m_engine->evaluate(QStringLiteral("while (1);")).isError());
    EXPECT_GE(Clock::now() - second, budget);
    EXPECT_TRUE(watchdog.disarm());
}

} // namespace
} // namespace runivo
