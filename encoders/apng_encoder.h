// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>

namespace runivo {

// An animated PNG from FFmpeg's APNG encoder and muxer: lossless, alpha included when
// transparent, looping forever, each frame's time a fraction of a second in milliseconds.
std::unique_ptr<AnimationEncoder> MakeApngEncoder(const EncoderSettings& settings, int fd);

} // namespace runivo
