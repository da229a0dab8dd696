// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_export.h"

#include <algorithm>

namespace runivo {

namespace {

constexpr int kShortestDelayMs = 20;

// Milliseconds to the nearest hundredth of a second, halves up.
long long Hundredths(long long ms) {
    return (ms + 5) / 10;
}

} // namespace

int GifFrameGroup(int frameTiming) {
    const int interval = std::max(1, frameTiming);
    return (kShortestDelayMs + interval - 1) / interval;
}

int GifFrameDelay(int first, int count, int frameTiming) {
    const long long interval = std::max(1, frameTiming);
    return static_cast<int>(Hundredths((first + count) * interval) - Hundredths(first * interval));
}

} // namespace runivo
