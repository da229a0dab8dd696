// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_timing.h"

#include <algorithm>

namespace runivo {

namespace {

// Milliseconds to the nearest unit, halves up.
long long Units(long long ms, long long unit) {
    return (ms + unit / 2) / unit;
}

} // namespace

int FrameGroup(int frameTiming, int shortestKeptMs) {
    const int interval = std::max(1, frameTiming);
    // Rounds up: 15 ms frames that must last 20 ms give (20 + 14) / 15 = 2. A shortestKeptMs of 0
    // still gives one.
    return std::max(1, (shortestKeptMs + interval - 1) / interval);
}

int GroupDurationMs(int first, int count, int frameTiming, int unitMs) {
    const long long interval = std::max(1, frameTiming);
    const long long unit = std::max(1, unitMs);
    // Subtracts rounded end points, so rounding errors don't add up: single 15 ms frames in units
    // of 10 last 20, 10, 20, 10 ms.
    return static_cast<int>(
        unit * (Units((first + count) * interval, unit) - Units(first * interval, unit)));
}

} // namespace runivo
