// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sample_pictures.h"

namespace runivo::samples {

// The characters' frames, each facing right.
extern const PixelGrid kCatStep1;
// A const at namespace scope is private to its source file by default; extern, seen by
// sample_drawings.cpp through this header, is what lets sample_files.cpp link to the grids.
extern const PixelGrid kCatStep2;
extern const PixelGrid kBirdWingUp;
extern const PixelGrid kBirdWingLevel;
extern const PixelGrid kBirdWingDown;
extern const PixelGrid kRabbitStanding;
extern const PixelGrid kRabbitRunning1;
extern const PixelGrid kRabbitRunning2;
extern const PixelGrid kRabbitJumping;
extern const PixelGrid kBalloonSwayLeft;
extern const PixelGrid kBalloonSwayRight;

} // namespace runivo::samples
