// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "encoders/animation_encoder.h"

#include <optional>
#include <span>
#include <string_view>

namespace runivo {

struct AnimationFormatInfo {
    AnimationFormat format;
    const char* suffix;      // without the dot, as file names end
    const char* description; // for the save dialog's file types
    bool alpha;              // keeps a transparent background with every shade of alpha
    // Browsers show a frame of 10 ms or less of a GIF, WebP or APNG for 100 ms, and fall
    // behind a video of more than a few hundred frames a second: the shortest time a frame
    // of the format keeps in them, and the unit the format counts in.
    int shortestKeptMs;
    int unitMs;
};

// The five formats, in the order the save dialog offers them.
std::span<const AnimationFormatInfo> AnimationFormats();
const AnimationFormatInfo& FormatInfo(AnimationFormat format);

// The format that a file name's suffix names, whatever its case; none for another suffix.
std::optional<AnimationFormat> FormatForFile(std::string_view path);
// The refusal for a file name whose suffix names no format.
Status UnknownFormatStatus();

// The refusal of settings the format cannot keep (a transparent background in MP4).
Status CheckAnimationSettings(AnimationFormat format, const EncoderSettings& settings);

} // namespace runivo
