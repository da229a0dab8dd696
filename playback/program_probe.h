// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/page_player.h"

#include <string>
#include <vector>

namespace runivo {

// Which part of the script a line of the generated program was written from, so that an
// error in the program can name the listing line the user has to fix.
struct LineOrigin {
    enum Kind {
        Other,           // a fixed line of the program
        StartPosition,   // boot: the x and y position lines
        StartSpeed,      // boot: vx, vy
        StartAccel,      // boot: ax, ay
        StartSize,       // boot: cImg.width, cImg.height
        StartAnimeSpeed, // boot: as
        StartPictures,   // boot: pc and the picture table
        Condition,       // doframe: event k's "  if(" line
        EventProgram,    // doframe: the lines of event k's block
        Motion,          // doframe: the motion lines after the chain
        PictureChange,   // doframe: the line that picks the next picture (as, pc, ps)
    };
    Kind kind = Other;
    int event = 0; // 1..10 for Condition and EventProgram

    friend bool operator==(const LineOrigin&, const LineOrigin&) = default;
};

// The name of an origin as the user sees it (UTF-8), e.g. "イベント3の実行条件"; empty for a
// fixed line.
std::string OriginText(const LineOrigin& origin);

// The global function the probe lines call with the number of the event whose block runs.
inline constexpr char kFiredProbe[] = "__runivoFired";

// The preview's copy of a generated program: one probe call at the head of each event's
// block, a marker line before the lines that run what the user typed, and the way back from
// its lines to the program's own.
struct ProbedProgram {
    std::vector<std::string> lines;
    // For each line of `lines`, the 1-based number of the program line it copies; 0 for a
    // probe line.
    std::vector<int> sourceLine;
    // For each program line (index = number - 1), where it came from.
    std::vector<LineOrigin> origins;
    int eventCount = 0;

    // The program line that line `probedLine` (1-based) of the copy stands for; a probe
    // line stands for the condition line before it. 0 when out of range.
    int programLine(int probedLine) const;
    LineOrigin originOf(int programLine) const;
};

// Builds the probed copy of `program` (lines as GenerateScript writes them). The events'
// "  if(...){" lines are found by their shape, after "function doframe(){".
ProbedProgram ProbeProgram(const std::vector<std::string>& program);

} // namespace runivo
