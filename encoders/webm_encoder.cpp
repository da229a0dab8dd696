// SPDX-License-Identifier: GPL-3.0-or-later
#include "webm_encoder.h"

#include "ffmpeg_encoder.h"

namespace runivo {

std::unique_ptr<AnimationEncoder> MakeWebmEncoder(const EncoderSettings& settings, int fd) {
    // Constant quality (no bit rate). libvpx's real-time speed: its "good" one makes files
    // a third smaller but takes about as long as playing 300 frames at 10 ms does.
    return std::make_unique<FfmpegEncoder>(
        settings,
        VideoFormat{.name = "WebM",
                    .muxer = "webm",
                    .codec = "libvpx-vp9",
                    .pixelFormat = settings.transparent ? "yuva420p" : "yuv420p",
                    .codecOptions = {{"crf", "20"},
                                     {"b", "0"},
                                     {"deadline", "realtime"},
                                     {"cpu-used", "6"},
                                     {"row-mt", "1"},
                                     {"threads", "4"}},
                    .muxerOptions = {},
                    .lastDurationOption = {}},
        fd);
}

} // namespace runivo
