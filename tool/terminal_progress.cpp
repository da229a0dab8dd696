// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_progress.h"

#include <algorithm>
#include <string>
#include <unistd.h>

namespace runivo::tool {

namespace {
// Draws a progress bar on standard error, rewriting it only when the whole percentage changes. The
// constructor checks once for a terminal; without one, calls return early and the destructor
// writes nothing.
constexpr int kBarWidth = 30;
} // namespace

TerminalProgress::TerminalProgress(int total)
    : m_total(std::max(1, total)), m_shown(isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
    if (m_shown && m_percent >= 0) {
        // Back to the line's start and clear it, for whatever is printed next.
        std::fputs("\r\x1B[K", stderr);
        std::fflush(stderr);
    }
}

bool TerminalProgress::operator()(int done) {
    if (!m_shown)
        return true;
    // 100LL keeps the product from overflowing int, and the clamp holds percent within 0 to 100,
    // so neither bar length below goes negative: 45 fills 13 of 30.
    const int percent = static_cast<int>(100LL * std::clamp(done, 0, m_total) / m_total);
    if (percent == m_percent)
        return true;
    m_percent = percent;
    const int filled = percent * kBarWidth / 100;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3d%%  %d / %d フレーム", bar.c_str(), percent, done, m_total);
    std::fflush(stderr);
    return true;
}

} // namespace runivo::tool
