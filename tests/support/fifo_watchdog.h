// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace runivo::test {

// Watches over a FIFO that nothing should wait on: should a reader still be blocked on it
// after `patience`, the watchdog opens its other end, so that the reader (this program or
// a child) goes on instead of hanging the test run, and says so through released().
class FifoWatchdog {
  public:
    explicit FifoWatchdog(std::string fifo,
                          std::chrono::seconds patience = std::chrono::seconds(20))
        : m_fifo(std::move(fifo)), m_thread([this, patience] { watch(patience); }) {}
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    ~FifoWatchdog() { stop(); }

    // Ends the watch; true when a reader had to be let go.
    bool released() {
        stop();
        return m_released;
    }

  private:
    void watch(std::chrono::seconds patience) {
        std::unique_lock lock(m_lock);
        if (m_done.wait_for(lock, patience, [this] { return m_stopped; }))
            return;
        // Succeeds only while a reader waits; the reader then sees an empty file.
        const int fd = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_released = true;
            ::close(fd);
        }
    }
    void stop() {
        {
            const std::lock_guard lock(m_lock);
            m_stopped = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    std::string m_fifo;
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_stopped = false;
    bool m_released = false;
    std::thread m_thread;
};

} // namespace runivo::test
