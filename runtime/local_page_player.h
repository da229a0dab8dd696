// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_player.h"
#include "page_runtime.h"

namespace runivo {

// Plays the program in this process's page runtime. The worker process runs one of these;
// the benchmarks compare it with the worker.
class LocalPagePlayer : public PagePlayer {
  public:
    LocalPagePlayer();

    bool boot(const PlayerSettings& settings) override;
    std::vector<PlayedFrame> stepFrames(int count) override;
    std::vector<PlayedFrame> advanceTo(qint64 time) override;
    const PlayerState& state() const override { return m_state; }

  private:
    std::optional<PlayedFrame> step(qint64 maxWait);
    PlayedFrame frameOf(const FrameReport& report);
    // The program's side of the state (its code may run: within a budget) and the
    // runtime's own (after it, once the budget's end is known).
    void readState();
    void readError();

    PageRuntime m_runtime;
    PlayerSettings m_settings;
    PlayerState m_state;
    int m_fired = 0;
};

} // namespace runivo
