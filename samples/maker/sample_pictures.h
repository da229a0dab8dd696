// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace runivo::samples {

// A picture drawn as 16 rows of 16 letters, one letter a pixel: "." is transparent, every
// other letter a colour of the samples' palette (see sample_pictures.cpp).
using PixelGrid = std::array<const char*, 16>;

// Which way a picture is drawn: as its grid says, or mirrored left to right, so that one
// grid gives a character walking either way.
enum class Facing { AsDrawn, Mirrored };

// The grid as a PNG of 32 x 32 pixels, each letter two by two, with a dark outline around
// the figure and a transparent background.
std::string GridPicture(const PixelGrid& grid, Facing facing = Facing::AsDrawn);

// A ball of 32 x 32 pixels whose six coloured segments are turned by `step` twelfths of a
// turn, so that a few steps make it roll.
std::string BallPicture(int step);

} // namespace runivo::samples
