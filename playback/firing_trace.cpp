// SPDX-License-Identifier: GPL-3.0-or-later
#include "firing_trace.h"

#include <QCoreApplication>
#include <QStringList>

namespace runivo {

// Keeps the results of the latest frames and turns them into text. reset() empties the trace and
// sets the run limits, push() adds frames, and the text methods set a frame's counters against
// those limits. The number of limits, not of counters, decides how many events are listed, so
// nothing is listed before reset() has given some.
void FiringTrace::reset(std::vector<int> limits) {
    m_limits = std::move(limits);
    m_frames.clear();
    m_total = 0;
}

void FiringTrace::push(FrameFiring frame) {
    // The oldest frame makes room, so the deque never outgrows kCapacity, while m_total counts on.
    if (m_frames.size() == kCapacity)
        m_frames.pop_front();
    m_frames.push_back(std::move(frame));
    ++m_total;
}

QString FiringTrace::counterText(const FrameFiring& frame, int k) const {
    // Events count from 1, the vectors from 0. A k of 0 wraps to a huge index and so, like one
    // past the end, reads as count 0 and limit 0.
    const auto index = static_cast<std::size_t>(k - 1);
    const int count = index < frame.counters.size() ? frame.counters[index] : 0;
    const int limit = index < m_limits.size() ? m_limits[index] : 0;
    return QString::number(count) + QLatin1Char('/') +
           (limit == 0 ? QStringLiteral("∞") : QString::number(limit));
}

QStringList FiringTrace::countersTexts(const FrameFiring& frame) const {
    // The colon keeps the event's number apart from its count: "イベント1 1/∞" reads as
    // "イベント11/∞".
    QStringList parts;
    for (int k = 1; k <= static_cast<int>(m_limits.size()); ++k)
        parts.append(QCoreApplication::translate("FiringTrace", "イベント%1: %2")
                         .arg(k)
                         .arg(counterText(frame, k)));
    return parts;
}

QString FiringTrace::firingText(const FrameFiring& frame) const {
    const QString event =
        frame.fired > 0 ? QCoreApplication::translate("FiringTrace", "イベント%1").arg(frame.fired)
                        : QStringLiteral("—");
    QStringList counters;
    for (int k = 1; k <= static_cast<int>(m_limits.size()); ++k)
        counters.append(counterText(frame, k));
    QString line = QStringLiteral("fc %1: %2").arg(frame.fc).arg(event);
    if (!counters.isEmpty())
        line += QStringLiteral("  [") + counters.join(QLatin1Char(' ')) + QLatin1Char(']');
    return line;
}

} // namespace runivo
