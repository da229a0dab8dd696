// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QJSEngine;

namespace runivo {

// How long the program may take for its start or for one frame (wall-clock time). A page
// in a browser that runs longer than this is hung for its user; the runtime stops it and
// says where it was instead of hanging its own caller.
inline constexpr std::chrono::milliseconds kFrameBudget{2000};

// Interrupts an engine whose work runs past the budget: arm() before handing the engine
// work, disarm() after it. The watchdog's thread sleeps between; the interruption is the
// engine's own (QJSEngine::setInterrupted), which makes the running code throw.
class FrameWatchdog {
  public:
    // `budget` is kFrameBudget but where a test wants to see it run out sooner.
    explicit FrameWatchdog(std::chrono::milliseconds budget = kFrameBudget) : m_budget(budget) {}
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    void arm(QJSEngine& engine);
    // True when the budget ran out since arm(); the engine takes work again afterwards.
    bool disarm();
    bool armed() const { return m_engine != nullptr; }
    // Whether the budget has run out since arm().
    bool fired();

  private:
    void watch();

    const std::chrono::milliseconds m_budget;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QJSEngine* m_engine = nullptr;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_fired = false;
    bool m_quit = false;
    std::thread m_thread; // started at the first arm()
};

} // namespace runivo
