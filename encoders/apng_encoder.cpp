// SPDX-License-Identifier: GPL-3.0-or-later
#include "apng_encoder.h"

#include "ffmpeg_encoder.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runivo {

namespace {

// FFmpeg's APNG encoder takes two blocks of about a frame's size for every frame (the
// frame's difference from the one before, and a stream to try it in) and frees them again.
// glibc's malloc maps such a block on its own until the first is freed; then it raises its
// threshold to that size and serves the blocks from its heap, which the smaller blocks
// living between them keep from shrinking: an export of an 800 x 600 page grew from 54 to
// 97 MiB over its first thousand frames. Holding both thresholds at the values glibc starts
// with maps each of those blocks and unmaps it when it is freed, so the memory stays what
// the first frames take. The setting is the process's: the editor's large pictures are
// mapped in the same way, as they are until malloc first raises the threshold.
void MapFrameSizedBlocks() {
#if defined(__GLIBC__)
    constexpr int kGlibcStartingThreshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kGlibcStartingThreshold);
    mallopt(M_TRIM_THRESHOLD, kGlibcStartingThreshold);
#endif
}

} // namespace

std::unique_ptr<AnimationEncoder> MakeApngEncoder(const EncoderSettings& settings, int fd) {
    MapFrameSizedBlocks();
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
