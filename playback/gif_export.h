// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runivo {

// How many of the program's frames one GIF frame shows. Browsers play a GIF delay under two
// hundredths of a second as ten, so at a frame timing under 20 ms each GIF frame holds as
// many of the program's frames as make at least 20 ms; otherwise one.
int GifFrameGroup(int frameTiming);

// How long the GIF frame that shows the program's frames `first` .. `first + count - 1`
// (from 0) stays, in the hundredths of a second a GIF counts in. Each program frame lasts
// the frame timing; the rounding is spread over the frames so that the first n of them
// always last n frame timings to the nearest hundredth.
int GifFrameDelay(int first, int count, int frameTiming);

} // namespace runivo
