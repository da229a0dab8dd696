// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/page_player.h"

#include <deque>
#include <vector>

namespace runivo::test {

// A player that runs no program: every boot succeeds (and is counted), and the frames it
// was given are handed out one a step, ten milliseconds apart, the character visible.
class ScriptedPlayer : public PagePlayer {
  public:
    ScriptedPlayer(int& boots, std::vector<PlayedFrame> frames)
        : m_boots(boots), m_frames(std::move(frames)) {}
    bool boot(const PlayerSettings&) override {
        ++m_boots;
        m_next = 0;
        m_state = PlayerState();
        m_state.hasTimers = !m_frames.empty();
        return true;
    }
    std::vector<PlayedFrame> stepFrames(int count) override {
        std::vector<PlayedFrame> out;
        while (count-- > 0 && m_next < m_frames.size()) {
            PlayedFrame frame = m_frames[m_next++];
            frame.report.fc = static_cast<int>(m_next);
            frame.report.time = 10 * static_cast<qint64>(m_next);
            frame.report.visible = true;
            out.push_back(std::move(frame));
        }
        m_state.hasTimers = m_next < m_frames.size();
        return out;
    }
    std::vector<PlayedFrame> advanceTo(qint64) override { return stepFrames(1); }
    const PlayerState& state() const override { return m_state; }

  private:
    int& m_boots;
    std::vector<PlayedFrame> m_frames;
    std::size_t m_next = 0;
    PlayerState m_state;
};

} // namespace runivo::test
