// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>

namespace runivo {

// A WebM video in VP9 from FFmpeg's libvpx encoder, at a constant quality high enough that
// every frame stays close to the painted page; transparent pages keep their alpha (VP9's
// second plane, which browsers show). Frame times are kept in milliseconds.
std::unique_ptr<AnimationEncoder> MakeWebmEncoder(const EncoderSettings& settings, int fd);

} // namespace runivo
