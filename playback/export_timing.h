// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

// How many of the program's frames one frame of the file shows: as many as last at least
// `shortestKeptMs` (one when a frame timing does), since browsers play a GIF, WebP or APNG
// frame of 10 ms or less as 100 ms.
int FrameGroup(int frameTiming, int shortestKeptMs);

// How long the file's frame that shows the program's frames `first` .. `first + count - 1`
// (from 0) lasts, in milliseconds that are whole units of the format (10 for a GIF's
// hundredths). Each program frame lasts the frame timing; the rounding is spread over the
// frames so that the first n of them always last n frame timings to the nearest unit.
int GroupDurationMs(int first, int count, int frameTiming, int unitMs);

} // namespace runivo
