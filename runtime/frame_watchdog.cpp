// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_watchdog.h"

#include <QJSEngine>

namespace runivo {

// Runs one thread that waits for the deadline set by arm() and interrupts the engine when it
// passes; disarm() withdraws the deadline and takes an interruption back. Both sides share the
// engine, the deadline and the fired flag under one mutex, and wake the thread after a change so
// that it looks again.
FrameWatchdog::~FrameWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FrameWatchdog::arm(QJSEngine& engine) {
    {
        const std::lock_guard lock(m_mutex);
        m_engine = &engine;
        m_fired = false;
        m_deadline = std::chrono::steady_clock::now() + m_budget;
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { watch(); });
    m_wake.notify_all();
}

bool FrameWatchdog::disarm() {
    std::unique_lock lock(m_mutex);
    const bool fired = m_fired;
    // The interruption sticks to the engine until taken back; once the work is over it
    // must not hit the next piece of work.
    if (fired && m_engine)
        m_engine->setInterrupted(false);
    m_engine = nullptr;
    m_deadline.reset();
    m_fired = false;
    lock.unlock();
    m_wake.notify_all();
    return fired;
}

bool FrameWatchdog::fired() {
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

void FrameWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_deadline) {
            m_wake.wait(lock);
            continue;
        }
        const auto deadline = *m_deadline;
        // The deadline is compared with the copy because disarm() and another arm() may have come
        // in before the wait got the lock back; an old deadline must not interrupt new work.
        if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_deadline &&
            *m_deadline == deadline && m_engine) {
            m_fired = true;
            m_engine->setInterrupted(true);
            m_deadline.reset();
        }
    }
}

} // namespace runivo
