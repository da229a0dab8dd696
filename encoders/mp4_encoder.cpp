// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp4_encoder.h"

#include "ffmpeg_encoder.h"

namespace runivo {

std::unique_ptr<AnimationEncoder> MakeMp4Encoder(const EncoderSettings& settings, int fd) {
    // No B-frames: each frame is stored in the order it shows, so the file starts at its
    // first frame without an edit list that some players ignore. The index goes before the
    // frames, so that a browser plays the file while it is still arriving.
    return std::make_unique<FfmpegEncoder>(
        settings,
        VideoFormat{.name = "MP4",
                    .muxer = "mp4",
                    .codec = "libx264",
                    .pixelFormat = "yuv420p",
                    .codecOptions = {{"preset", "veryfast"}, {"crf", "18"}, {"bf", "0"}},
                    .muxerOptions = {{"movflags", "+faststart"}},
                    .evenSize = true,
                    .lastDurationOption = {}},
        fd);
}

} // namespace runivo
