// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>

namespace runivo {

// An MP4 video in H.264 (yuv420p, the one every browser and phone plays) from FFmpeg's
// libx264 encoder, frame times in milliseconds. The format has no alpha; 4:2:0 pictures
// have even sides, so a page of an odd width or height gets one white column or row more.
std::unique_ptr<AnimationEncoder> MakeMp4Encoder(const EncoderSettings& settings, int fd);

} // namespace runivo
