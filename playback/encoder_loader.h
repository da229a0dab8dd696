// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "encoders/animation_encoder.h"

#include <memory>

namespace runivo {

// The format's encoder writing to the file `fd`, from the encoders' module (kEncoderModuleName,
// where CompanionPath finds it), loaded at the first call and kept loaded; the failure to
// load it, naming the module and why.
Status OpenAnimationEncoder(AnimationFormat format, const EncoderSettings& settings, int fd,
                            std::unique_ptr<AnimationEncoder>& encoder);

} // namespace runivo
