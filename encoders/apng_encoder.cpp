// SPDX-License-Identifier: GPL-3.0-or-later
#include "apng_encoder.h"

#include "ffmpeg_encoder.h"

namespace runivo {

std::unique_ptr<AnimationEncoder> MakeApngEncoder(const EncoderSettings& settings, int fd) {
    // Each row predicted the way that suits it best: the pages are flat colour, where that
    // pays most. "plays" 0 loops forever.
    return std::make_unique<FfmpegEncoder>(
        settings,
        VideoFormat{.name = "APNG",
                    .muxer = "apng",
                    .codec = "apng",
                    .pixelFormat = settings.transparent ? "rgba" : "rgb24",
                    .codecOptions = {{"pred", "mixed"}},
                    .muxerOptions = {{"plays", "0"}},
                    // Else the last frame lasts as long as the one before it.
                    .lastDurationOption = "final_delay"},
        fd);
}

} // namespace runivo
