// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame_report.h"

#include <QtGlobal>
#include <vector>

namespace runivo {

// How a program is played for its trace: the page's client size, the seed of Math.random
// and how many frames at most.
struct TraceSettings {
    int frames = 300;
    quint32 seed = 1;
    int width = 640;
    int height = 480;
};

// One frame as the trace keeps it: the program's state and its run counters (evc). The
// trace's position is where the picture element stands (the report's left and top): the
// character's position as the page shows it, which differs from the program's x and y after
// a move in an event that also ends the animation, since that leaves the frame before the
// picture is moved.
struct TraceFrame {
    FrameReport report;
    std::vector<double> counters;
};

} // namespace runivo
