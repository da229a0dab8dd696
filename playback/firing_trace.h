// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <QString>
#include <QStringList>
#include <vector>

namespace runivo {

// What one frame did to the event chain: the event whose block ran (0: none) and every
// event's run counter as the frame left it.
struct FrameFiring {
    double fc = 0;
    int fired = 0;
    std::vector<int> counters;
};

// The firings of the last frames, oldest first, with each event's run limit (0: unlimited).
class FiringTrace {
  public:
    static constexpr std::size_t kCapacity = 200;

    void reset(std::vector<int> limits);
    void push(FrameFiring frame);

    const std::deque<FrameFiring>& frames() const { return m_frames; }
    // Frames pushed since the last reset, also those that dropped out.
    std::size_t total() const { return m_total; }
    const std::vector<int>& limits() const { return m_limits; }

    // "2/2" or "5/∞" for event k (1-based) in `frame`.
    QString counterText(const FrameFiring& frame, int k) const;
    // Every event's counter, one text each: "イベント1: 2/2", "イベント2: 0/∞".
    QStringList countersTexts(const FrameFiring& frame) const;
    // One line of the list: "fc 12: イベント3  [2/2 0/∞]" or "fc 13: —  [2/2 0/∞]".
    QString firingText(const FrameFiring& frame) const;

  private:
    std::deque<FrameFiring> m_frames;
    std::vector<int> m_limits;
    std::size_t m_total = 0;
};

} // namespace runivo
