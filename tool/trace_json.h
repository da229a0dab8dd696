// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/frame_trace.h"

#include <string>

namespace runivo::tool {

// One frame of a trace as a line of JSON (UTF-8, no line end), its fields in this order:
// fc, x and y (where the picture is shown), picture (the shown picture's src), shown, fl,
// evc (the run counters), and error (UTF-8) when the frame threw. Numbers
// are written in their shortest exact form; a value that is no number (a variable not yet
// set) is null.
std::string TraceLineJson(const TraceFrame& frame, const std::string& error = {});

} // namespace runivo::tool
