// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_encoder.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace runivo {

enum class AnimationFormat { Gif, Webp, Apng, Webm, Mp4 };

struct AnimationFormatInfo {
    AnimationFormat format;
    const char* suffix;      // without the dot, as file names end
    const char* description; // for the save dialog's file types
    bool alpha;              // keeps a transparent background with every shade of alpha
};

// The five formats, in the order the save dialog offers them.
std::span<const AnimationFormatInfo> AnimationFormats();
const AnimationFormatInfo& FormatInfo(AnimationFormat format);

// The format that a file name's suffix names, whatever its case; none for another suffix.
std::optional<AnimationFormat> FormatForFile(std::string_view path);
// The refusal for a file name whose suffix names no format.
Status UnknownFormatStatus();

// The format's encoder for the settings, or the refusal of settings it cannot keep (a
// transparent background in MP4).
Status MakeAnimationEncoder(AnimationFormat format, const EncoderSettings& settings,
                            std::unique_ptr<AnimationEncoder>& encoder);

} // namespace runivo
