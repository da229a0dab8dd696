// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

namespace runivo::tool {

// A long export's progress on standard error when that is a terminal: the frames done of
// all, as a bar and a percentage, redrawn in place on one line each time the percentage
// changes, and wiped when done. Nothing at all when standard error is a file or a pipe.
class TerminalProgress {
  public:
    explicit TerminalProgress(int total);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Told the frames done; always goes on.
    bool operator()(int done);

  private:
    int m_total;
    bool m_shown;
    int m_percent = -1;
};

} // namespace runivo::tool
